#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""msi_tables.py MSIINFO MSI VERSION: reads the installer's own tables with msitools' msiinfo,
as Windows Installer reads them, and checks what the installer promises whatever the machine
that runs it (wine puts some of it elsewhere, see msi_under_wine.sh):
- the database is in code page 1251 and the Start-menu shortcut has its Russian name, in the
  Start menu of all users (ProgramMenuFolder with ALLUSERS=1), to the installed exe, with the
  icon;
- per machine, in Program Files\\passplot (64-bit), the version, the publisher, the icon of
  Apps (Add/Remove Programs);
- the upgrade rule: an older version with the same UpgradeCode is found and removed before
  the files are installed; a newer one is found and stops the install (a launch condition).
It prints each table it checks, then PASS, or each fault and FAIL.
"""

import subprocess
import sys

msiinfo, msi, version = sys.argv[1:4]
faults = []
UPGRADE_CODE = "{04519DB2-51F1-4FEF-BD0B-1BCD1C18D580}"


def table(name):
    """The rows of one table, each a dict of column to text (msiinfo's IDT export)."""
    lines = subprocess.run([msiinfo, "export", msi, name], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    print(f"{name}:\n" + "\n".join(f"  {line}" for line in lines[3:]))
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


def expect(what, seen, expected):
    if seen != expected:
        faults.append(f"{what}: {seen!r}, expected {expected!r}")


codepage = subprocess.run([msiinfo, "export", msi, "_ForceCodepage"], capture_output=True,
                          text=True, check=True).stdout.split()
expect("database code page", codepage[:1], ["1251"])

shortcuts = table("Shortcut")
expect("shortcuts", [(row["Name"], row["Directory_"], row["Target"], row["Icon_"],
                      row["WkDir"]) for row in shortcuts],
       [("Расхождение с целью в море", "ProgramMenuFolder", "[#passplot.exe]", "passplot.ico",
         "INSTALLDIR")])

properties = {row["Property"]: row["Value"] for row in table("Property")}
for name, expected in {
    "ALLUSERS": "1",
    "ProductName": "passplot",
    "ProductVersion": version,
    "Manufacturer": "passplot maintainers",
    "UpgradeCode": UPGRADE_CODE,
    "ARPPRODUCTICON": "passplot.ico",
}.items():
    expect(f"property {name}", properties.get(name), expected)

directories = {row["Directory"]: (row["Directory_Parent"], row["DefaultDir"])
               for row in table("Directory")}
expect("install folder", directories.get("INSTALLDIR"), ("ProgramFiles64Folder", "passplot"))
components = table("Component")
# Attributes 256: a 64-bit component, installed into the 64-bit Program Files and registry.
expect("components", [(row["Directory_"], int(row["Attributes"]) & 256) for row in components],
       [("INSTALLDIR", 256)])
expect("files", sorted(row["FileName"] for row in table("File")),
       ["LICENSE.txt", "passplot.exe"])
expect("icons", [row["Name"] for row in table("Icon")], ["passplot.ico"])

# Both bounds exclusive: only a strictly older version is upgraded (the same version has the
# same product code, and Windows Installer treats it as already installed), only a strictly
# newer one refuses the install. Attributes 1: the older version's features are carried
# over; 2: the newer version is only detected, never removed.
upgrades = [(row["UpgradeCode"], row["VersionMin"], row["VersionMax"], int(row["Attributes"]),
             row["ActionProperty"]) for row in table("Upgrade")]
expect("upgrade rows", sorted(upgrades, key=lambda row: row[4]), [
    (UPGRADE_CODE, version, "", 2, "WIX_DOWNGRADE_DETECTED"),
    (UPGRADE_CODE, "", version, 1, "WIX_UPGRADE_DETECTED"),
])
conditions = [row["Condition"] for row in table("LaunchCondition")]
expect("downgrade refused", "NOT WIX_DOWNGRADE_DETECTED" in conditions, True)
sequence = {row["Action"]: int(row["Sequence"]) for row in table("InstallExecuteSequence")}
expect("older version removed before the files are installed",
       0 < sequence.get("RemoveExistingProducts", 0) < sequence.get("InstallFiles", 0), True)

summary = subprocess.run([msiinfo, "suminfo", msi], capture_output=True, text=True,
                         check=True).stdout
print(summary)
expect("platform and language", "Template: x64;1049" in summary, True)

if faults:
    print("\n".join(f"FAIL: {fault}" for fault in faults))
    sys.exit(1)
print("PASS")
