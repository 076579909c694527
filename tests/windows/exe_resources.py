#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""exe_resources.py WRESTOOL EXE VERSION ICO: reads the resources of the built passplot.exe
back with wrestool (icoutils), as Explorer's Properties and the shell see them, and checks
them:
- the version resource: the fixed file and product version VERSION.0, a window program, and
  each text of the Russian string table that its Translation names;
- the icon group Qt loads its windows' icon from (IDI_ICON1), the exe's only one, with every
  size, each image the same bytes as in ICO (dist/windows/passplot.ico);
- the application manifest: Windows 10/11, per-monitor v2 DPI awareness, common controls 6,
  the user's own rights, the version.
It prints the resource list and what it read, then PASS, or each fault and FAIL.
"""

import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

wrestool, exe, version, ico = sys.argv[1:5]
faults = []


def expect(what, seen, expected):
    status = "ok" if seen == expected else "WRONG"
    print(f"  {what}: {seen!r} ({status})")
    if seen != expected:
        faults.append(f"{what}: {seen!r}, expected {expected!r}")


def resource(type_, name):
    """The raw bytes of one resource of the exe, via wrestool; stops when there is none."""
    data = subprocess.run([wrestool, "--extract", "--raw", f"--type={type_}", f"--name={name}",
                           exe], capture_output=True, check=True).stdout
    if not data:
        print(f"FAIL: {exe} has no resource of type {type_} named {name}")
        sys.exit(1)
    return data


# The texts of the version's string table, as the file's Properties shows them.
EXPECTED_STRINGS = {
    "CompanyName": "passplot maintainers",
    "FileDescription": "Расхождение с целью в море",
    "FileVersion": version,
    "InternalName": "passplot",
    "LegalCopyright": "© 2026 passplot maintainers. Licence: GNU GPL 3.0 or later",
    "OriginalFilename": "passplot.exe",
    "ProductName": "passplot",
    "ProductVersion": version,
}
ICON_SIZES = [16, 24, 32, 48, 64, 256]
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

listing = subprocess.run([wrestool, "--list", exe], capture_output=True, text=True,
                         check=True).stdout
print(f"Resources of {exe}:\n{listing}")


def version_node(data, at):
    """One node of VS_VERSIONINFO at offset at: (key, value, children, end). A node is its
    length, its value's length, its type (1: text), its key in UTF-16, then the value and the
    child nodes, each aligned to 4 bytes."""
    length, value_length, text = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    if text:
        value = data[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
        value_end = value_at + 2 * value_length
    else:
        value = data[value_at:value_at + value_length]
        value_end = value_at + value_length
    children = []
    child = (value_end + 3) & ~3
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = (node[3] + 3) & ~3
    return key, value, children, end


print("Version resource:")
key, fixed, children, _ = version_node(resource(16, 1), 0)
expect("root", key, "VS_VERSION_INFO")
(signature, _, file_ms, file_ls, product_ms, product_ls, _, _, file_os, file_type, _, _, _) = \
    struct.unpack_from("<13I", fixed)
major, minor, patch = (int(part) for part in version.split("."))
four_part = ((major << 16) | minor, patch << 16)
expect("signature", hex(signature), hex(0xFEEF04BD))
expect("file version", (file_ms, file_ls), four_part)
expect("product version", (product_ms, product_ls), four_part)
expect("file OS (VOS_NT_WINDOWS32)", hex(file_os), hex(0x40004))
expect("file type (VFT_APP)", file_type, 1)
tables = {node[0]: node for node in children}
translation = struct.unpack("<HH", tables["VarFileInfo"][2][0][1])
expect("Translation", (hex(translation[0]), translation[1]), ("0x419", 1200))
string_tables = {table[0]: table for table in tables["StringFileInfo"][2]}
expect("string tables", list(string_tables), [f"{translation[0]:04X}{translation[1]:04X}"])
strings = {name: value for name, value, _, _ in next(iter(string_tables.values()))[2]}
for name, expected in EXPECTED_STRINGS.items():
    expect(name, strings.get(name), expected)

print("Icon:")
groups = [line for line in listing.splitlines() if "type=group_icon" in line]
expect("icon groups", [line.split()[1] for line in groups], ["--name='IDI_ICON1'"])
group = resource(14, "IDI_ICON1")
_, group_type, count = struct.unpack_from("<HHH", group)
ico_data = open(ico, "rb").read()
_, _, ico_count = struct.unpack_from("<HHH", ico_data)
ico_images = []
for i in range(ico_count):
    _, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", ico_data, 6 + 16 * i)
    ico_images.append(ico_data[offset:offset + size])
sizes = []
for i in range(count):
    width, height, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
    sizes.append((width or 256, height or 256, bits))
    image = resource(3, icon_id)
    if len(image) != size or image not in ico_images:
        faults.append(f"icon image {icon_id} ({width or 256} px) is not one of {ico}'s images")
expect("group type (icon)", group_type, 1)
expect("sizes (width, height, bits)", sizes, [(size, size, 32) for size in ICON_SIZES])

print("Manifest:")
manifest = ET.fromstring(resource(24, 1))
ns = {
    "asm": "urn:schemas-microsoft-com:asm.v1",
    "asm3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
}


def text(path):
    node = manifest.find(path, ns)
    return None if node is None else node.text


identity = manifest.find("asm:assemblyIdentity", ns)
expect("assembly version", identity.get("version") if identity is not None else None,
       f"{version}.0")
expect("supported OS", [node.get("Id") for node in
                        manifest.findall("compat:compatibility/compat:application/"
                                         "compat:supportedOS", ns)], [WINDOWS_10_AND_11])
settings = "asm3:application/asm3:windowsSettings/"
expect("dpiAwareness", text(settings + "ws2016:dpiAwareness"), "PerMonitorV2")
expect("dpiAware", text(settings + "ws2005:dpiAware"), "true/pm")
controls = manifest.find("asm:dependency/asm:dependentAssembly/asm:assemblyIdentity", ns)
expect("common controls", None if controls is None else
       (controls.get("name"), controls.get("version"), controls.get("publicKeyToken")),
       ("Microsoft.Windows.Common-Controls", "6.0.0.0", "6595b64144ccf1df"))
level = manifest.find("asm3:trustInfo/asm3:security/asm3:requestedPrivileges/"
                      "asm3:requestedExecutionLevel", ns)
expect("execution level", None if level is None else level.get("level"), "asInvoker")

if faults:
    print("\n".join(f"FAIL: {fault}" for fault in faults))
    sys.exit(1)
print("PASS")
