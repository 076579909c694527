#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""sbom_test.py SBOM_PY WORK_DIR [DEB...]: the release's SBOM (tools/sbom.py) names each Debian
package a .deb depends on once, at one version: the version installed for the .deb's own
architecture, as its purl says, on a machine with libraries of several architectures
(dpkg --add-architecture), where dpkg asked for a bare name answers for all of them.

Without DEB, it makes a small .deb for each architecture dpkg has here (the machine's and
each foreign one), whose Depends name libraries installed for that architecture and an
architecture-independent package; each DEB given (the build's own package) is checked the
same way. Each .deb's SBOM is made alone, then one of all of them together, as a release
holds its packages of two architectures. With a single architecture installed, the foreign
rows are skipped.
"""
import json
import os
import re
import subprocess
import sys

# Libraries the program links, and an architecture-independent package ("all"). Debian 13
# names its Qt packages for the 64-bit time_t ABI: libqt6core6t64 where Debian 12 has libqt6core6.
LIBRARIES = ["libc6", "libstdc++6", "libgcc-s1", "libmpfr6", "libgmp10", "libqt6core6"]
INDEPENDENT = ["fonts-dejavu-core"]
DEBIAN_VERSION = re.compile(r"^[0-9][A-Za-z0-9.+~:-]*$")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def installed_version(name):
    """The version dpkg has for NAME (NAME:ARCH), or None when not installed."""
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}\t${Version}\n", name],
                            capture_output=True, text=True)
    lines = [line for line in result.stdout.splitlines() if "install ok installed" in line]
    if result.returncode != 0 or len(lines) != 1:
        return None
    return lines[0].split("\t")[1]


def make_deb(work, arch, depends):
    root = os.path.join(work, "fake-" + arch)
    os.makedirs(os.path.join(root, "DEBIAN"), exist_ok=True)
    with open(os.path.join(root, "DEBIAN", "control"), "w", encoding="utf-8") as file:
        file.write("Package: passplot\nVersion: 1.0.0\nArchitecture: %s\n"
                   "Maintainer: passplot maintainers <maintainers@example.org>\n"
                   "Depends: %s\nDescription: SBOM test package\n" % (arch, ", ".join(depends)))
    deb = os.path.join(work, "passplot_1.0.0_%s.deb" % arch)
    run("dpkg-deb", "--root-owner-group", "-Zgzip", "--build", root, deb)
    return deb


def check(sbom_py, work, debs):
    """Runs sbom.py on DEBS together; prints a line per .deb, and returns the failed ones."""
    source = os.path.join(work, "source.tar.gz")
    if not os.path.exists(source):
        run("tar", "-czf", source, "--files-from", "/dev/null")
    output = os.path.join(work, "-".join(os.path.basename(d) for d in debs) + ".spdx.json")
    command = [sys.executable, sbom_py, "--version", "1.0.0", "--created", "0", "--source", source,
               "--output", output]
    for deb in debs:
        command += ["--deb", deb]
    run(*command)
    with open(output, encoding="utf-8") as file:
        document = json.load(file)
    by_id = {p["SPDXID"]: p for p in document["packages"]}

    failed = []
    for deb in debs:
        arch = run("dpkg-deb", "--field", deb, "Architecture").strip()
        depends = [clause.split("|")[0].split("(")[0].strip()
                   for clause in run("dpkg-deb", "--field", deb, "Depends").split(",")]
        deb_ids = [i for i, p in by_id.items() if p.get("packageFileName") == os.path.basename(deb)]
        related = [by_id[r["relatedSpdxElement"]] for r in document["relationships"]
                   if r["spdxElementId"] in deb_ids and r["relationshipType"] == "DEPENDS_ON"]
        problems = [] if len(deb_ids) == 1 else ["%d entries for the .deb" % len(deb_ids)]
        for name in depends:
            entries = [p for p in related if p["name"] == name]
            if len(entries) != 1:
                problems.append("%s: %d entries" % (name, len(entries)))
                continue
            own = installed_version("%s:%s" % (name, arch))
            want_arch = arch if own is not None else "all"
            want = own if own is not None else installed_version("%s:all" % name)
            got = entries[0]["versionInfo"]
            purl = entries[0]["externalRefs"][0]["referenceLocator"]
            if not DEBIAN_VERSION.match(got) or got != want:
                problems.append("%s: versionInfo %r, installed %r" % (name, got, want))
            if purl != "pkg:deb/debian/%s@%s?arch=%s" % (name, want, want_arch):
                problems.append("%s: purl %s, not at %s for %s" % (name, purl, want, want_arch))
        print("%s %s (SBOM of %d .deb): %d packages, each once at one version%s" % (
            "FAIL" if problems else "ok  ", os.path.basename(deb), len(debs), len(depends),
            "" if not problems else ":\n  " + "\n  ".join(problems)))
        if problems:
            failed.append(deb)
    return failed


def main():
    sbom_py, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    native = run("dpkg", "--print-architecture").strip()
    foreign = run("dpkg", "--print-foreign-architectures").split()
    debs = list(sys.argv[3:])
    for arch in [native] + foreign:
        libraries = []
        for name in LIBRARIES:
            for spelling in [name, name + "t64"]:
                if installed_version("%s:%s" % (spelling, arch)):
                    libraries.append(spelling)
        independent = [name for name in INDEPENDENT if installed_version(name)]
        if len(libraries) < 2:
            print("skip %s: fewer than two of %s installed for it" % (arch, ", ".join(LIBRARIES)))
            continue
        debs.append(make_deb(work, arch, libraries + independent))
    if not foreign:
        print("note: no foreign architecture in dpkg; the SBOM is checked for %s alone" % native)
    # Each .deb alone, then one of each architecture together (the build's own package before
    # the small one), as the release's SBOM holds them.
    failed = [deb for deb in debs if check(sbom_py, work, [deb])]
    release = {}
    for deb in debs:
        release.setdefault(run("dpkg-deb", "--field", deb, "Architecture").strip(), deb)
    if len(release) > 1:
        failed += check(sbom_py, work, list(release.values()))
    sys.exit(1 if failed else 0)

if __name__ == "__main__":
    main()
