#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Windows Installer package of passplot from passplot.exe with msitools (wixl,
msibuild, msiinfo; Debian packages wixl and msitools):

  tools/build-msi.py --version 1.0.0 --exe build-windows/app/passplot.exe \\
      --output build-windows/app/passplot-1.0.0-x64.msi

The build runs it (cmake/WindowsPackage.cmake, target passplot_msi); the installer tests run it
again with a higher version. The package's bytes depend only on its inputs and on
SOURCE_DATE_EPOCH (by default the time of the last commit):
- the product code is derived from the version, and the package code from the inputs' bytes,
  where wixl would draw random ones; the same version thus always has the same product code,
  and Windows Installer refuses a second copy of it;
- the files go into the cabinet with SOURCE_DATE_EPOCH as their time, and the summary's
  Created and Last Saved times, which wixl takes from the clock, are set to it.

wixl stores the tables' strings in the ANSI code page that libgsf guesses from the builder's
locale (1252 in a C or English locale, where every Cyrillic letter is lost: the Russian
shortcut had an empty name, so no shortcut was made) and marks the database as being in
"the installing machine's code page". Here the strings are written in code page 1251, the
one the WiX source names, and the database is marked 1251, so that they read back the same
on any Windows. The result is checked before it is written.
"""

import argparse
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import uuid

# The code page of the tables and the language libgsf maps to it (WINDOWS_LANGUAGE).
CODEPAGE = 1251
CODEPAGE_LANGUAGE = "ru"

# What the package holds, under the names the WiX source gives them.
STAGED_NAMES = {"exe": "passplot.exe", "icon": "passplot.ico", "license": "LICENSE.txt"}

# Windows' FILETIME counts 100 ns steps since 1601-01-01 UTC.
FILETIME_UNIX_EPOCH = 116444736000000000
VT_FILETIME = struct.pack("<I", 0x40)


def fail(message):
    sys.exit(f"build-msi.py: {message}")


def run(command, cwd, env=None):
    """Runs command in cwd; stops with its output when it fails. Returns its stdout."""
    result = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def source_date_epoch(repository):
    """SOURCE_DATE_EPOCH when set, else the time of the repository's last commit, else now."""
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        out = subprocess.run(["git", "-C", repository, "log", "-1", "--format=%ct"],
                             capture_output=True, text=True, check=True).stdout.strip()
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        return int(time.time())


def wxs_attribute(wxs_text, element, attribute):
    """The value of attribute on the first element of that name in the WiX source."""
    match = re.search(rf"<{element}\b[^>]*?\s{attribute}=\"([^\"]*)\"", wxs_text, re.S)
    if not match:
        fail(f"the WiX source has no {element} {attribute}")
    return match.group(1)


def filetime(unix_seconds):
    return unix_seconds * 10_000_000 + FILETIME_UNIX_EPOCH


def set_summary_times(msi, started, finished, epoch):
    """Replaces the clock times wixl wrote into the summary (Created, Last Saved) by epoch.

    They are the only FILETIME properties of the package: each is the property type
    VT_FILETIME followed by 8 bytes. A time zone apart, they lie between started and
    finished."""
    data = bytearray(open(msi, "rb").read())
    low = filetime(started - 86400)
    high = filetime(finished + 86400)
    found = []
    at = data.find(VT_FILETIME)
    while at != -1:
        (value,) = struct.unpack_from("<Q", data, at + 4)
        if low <= value <= high:
            found.append(at + 4)
        at = data.find(VT_FILETIME, at + 1)
    if len(found) != 2:
        fail(f"expected the 2 summary times of wixl in {msi}, found {len(found)}")
    for offset in found:
        struct.pack_into("<Q", data, offset, filetime(epoch))
    open(msi, "wb").write(data)


def check(msi, shortcut_name, version, epoch, stage):
    """Reads the package back as Windows Installer would and stops on what is wrong."""
    codepage = run(["msiinfo", "export", msi, "_ForceCodepage"], stage).split()
    if str(CODEPAGE) not in codepage:
        fail(f"{msi} is not marked as code page {CODEPAGE}: {codepage}")
    shortcuts = run(["msiinfo", "export", msi, "Shortcut"], stage).splitlines()[3:]
    names = [row.split("\t")[2] for row in shortcuts]
    if names != [shortcut_name]:
        fail(f"{msi}: the Shortcut table names {names}, not [{shortcut_name!r}]")
    properties = dict(row.split("\t", 1) for row in
                      run(["msiinfo", "export", msi, "Property"], stage).splitlines()[3:])
    if properties.get("ProductVersion") != version:
        fail(f"{msi}: ProductVersion {properties.get('ProductVersion')}, not {version}")
    summary = run(["msiinfo", "suminfo", msi], stage)
    created = re.search(r"^Created: (.*)$", summary, re.M)
    expected = {time.asctime(time.gmtime(epoch)), time.asctime(time.localtime(epoch))}
    if not created or " ".join(created.group(1).split()) not in \
            {" ".join(text.split()) for text in expected}:
        fail(f"{msi}: the summary's time is not SOURCE_DATE_EPOCH ({expected}):\n{summary}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repository = os.path.dirname(here)
    parser = argparse.ArgumentParser(description="Builds passplot-<version>-x64.msi.")
    parser.add_argument("--version", required=True, help="MAJOR.MINOR.PATCH")
    parser.add_argument("--exe", required=True, help="passplot.exe to install")
    parser.add_argument("--output", required=True, help="the .msi to write")
    parser.add_argument("--wxs", default=os.path.join(repository, "dist/windows/passplot.wxs"))
    parser.add_argument("--icon", default=os.path.join(repository, "dist/windows/passplot.ico"))
    parser.add_argument("--license", default=os.path.join(repository, "LICENSE"))
    args = parser.parse_args()

    # Windows Installer compares the first three fields, at most 255.255.65535.
    if not re.fullmatch(r"\d{1,3}\.\d{1,3}\.\d{1,5}", args.version):
        fail(f"the version must be MAJOR.MINOR.PATCH, not {args.version!r}")
    wxs_text = open(args.wxs, encoding="utf-8").read()
    upgrade_code = uuid.UUID(wxs_attribute(wxs_text, "Product", "UpgradeCode"))
    shortcut_name = wxs_attribute(wxs_text, "Shortcut", "Name")
    if wxs_attribute(wxs_text, "Product", "Codepage") != str(CODEPAGE):
        fail(f"the WiX source's Codepage must be {CODEPAGE}, which this script writes")
    epoch = source_date_epoch(repository)

    inputs = {"exe": args.exe, "icon": args.icon, "license": args.license}
    digest = hashlib.sha256(args.version.encode())
    for path in [args.wxs, *inputs.values()]:
        digest.update(open(path, "rb").read())
    product_code = uuid.uuid5(upgrade_code, f"ProductCode {args.version}")
    package_code = uuid.uuid5(upgrade_code, f"PackageCode {digest.hexdigest()}")

    with tempfile.TemporaryDirectory(prefix="passplot-msi-") as stage:
        # wixl finds the sources relative to its folder; the cabinet takes their times.
        for key, path in inputs.items():
            staged = os.path.join(stage, STAGED_NAMES[key])
            shutil.copyfile(path, staged)
            os.utime(staged, (epoch, epoch))
        env = dict(os.environ, WINDOWS_LANGUAGE=CODEPAGE_LANGUAGE)
        msi = os.path.join(stage, "passplot.msi")
        started = int(time.time())
        run(["wixl", "--arch", "x64",
             "-D", f"Version={args.version}",
             "-D", f"ProductCode={str(product_code).upper()}",
             "-D", f"PackageCode={str(package_code).upper()}",
             "-D", f"Exe={STAGED_NAMES['exe']}",
             "-D", f"Icon={STAGED_NAMES['icon']}",
             "-D", f"License={STAGED_NAMES['license']}",
             "-o", msi, os.path.abspath(args.wxs)], stage, env)

        # The database's code page (the _ForceCodepage pseudo-table), and the summary's
        # language and package code, which wixl leaves at 1033 and a random GUID.
        with open(os.path.join(stage, "_ForceCodepage.idt"), "w", newline="") as idt:
            idt.write(f"\r\n\r\n{CODEPAGE}\t_ForceCodepage\r\n")
        summary = run(["msiinfo", "suminfo", msi], stage, env)
        subject = re.search(r"^Subject: (.*)$", summary, re.M).group(1)
        author = re.search(r"^Author: (.*)$", summary, re.M).group(1)
        language = wxs_attribute(wxs_text, "Product", "Language")
        run(["msibuild", msi, "-i", "_ForceCodepage.idt",
             "-s", subject, author, f"x64;{language}", "{" + str(package_code).upper() + "}"],
            stage, env)
        set_summary_times(msi, started, int(time.time()), epoch)

        check(msi, shortcut_name, args.version, epoch, stage)
        os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
        shutil.move(msi, args.output)
    print(f"{args.output}: version {args.version}, product code {{{str(product_code).upper()}}}, "
          f"{os.path.getsize(args.output)} bytes")


if __name__ == "__main__":
    main()
