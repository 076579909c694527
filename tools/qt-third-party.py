#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""qt-third-party.py QT-SOURCE OUTPUT.json: the third-party code in a Qt source tree, and the
object files that carry it.

Qt lists each piece of third-party code it holds in a qt_attribution.json beside it (name,
version, licence, copyright). This writes those entries into one file, each with the names of
the object files its code ends up in, as a static library names its members
("zutil.c.obj"): the source files it covers (its folder under src/3rdparty, or the files its
entry names), the Qt sources that #include one of those (Qt compiles some third-party code,
such as SHA-3, inside its own sources), and, for an entry beside Qt's own code that names no
files, the sources of its folder that mention it by its id or name. Against the linker's
map of a program, that tells which third-party code the program really contains
(tools/sbom.py). Run by tools/build-qt-windows.sh on the source it builds.
"""
import json
import os
import re
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".cxx")
HEADER_SUFFIXES = (".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.MULTILINE)


def attribution_entries(path):
    with open(path, encoding="utf-8") as file:
        data = json.loads(file.read(), strict=False)
    return data if isinstance(data, list) else [data]


def files_of(entry, folder):
    """The files an entry covers: its "Files" (relative to its folder), else the whole folder."""
    listed = entry.get("Files")
    if isinstance(listed, str):
        listed = listed.split()
    if listed:
        return [os.path.normpath(os.path.join(folder, name)) for name in listed]
    covered = []
    for root, _, names in os.walk(folder):
        covered += [os.path.join(root, name) for name in names]
    return covered


def main(source, output):
    src = os.path.join(source, "src")
    sources = []
    for root, _, names in os.walk(src):
        sources += [os.path.join(root, n) for n in names if n.endswith(SOURCE_SUFFIXES)]
    # What each source or header includes by a path relative to itself, and, through those,
    # all it includes.
    headers = []
    for root, _, names in os.walk(src):
        headers += [os.path.join(root, n) for n in names if n.endswith(HEADER_SUFFIXES)]
    direct = {}
    texts = {}
    for path in sources + headers:
        with open(path, encoding="utf-8", errors="replace") as file:
            texts[path] = file.read()
        folder = os.path.dirname(path)
        direct[path] = {os.path.normpath(os.path.join(folder, name))
                        for name in INCLUDE.findall(texts[path])}
    closure = {}

    def included_by(path):
        if path not in closure:
            closure[path] = set()
            found = set()
            for name in direct.get(path, ()):
                found |= {name} | included_by(name)
            closure[path] = found
        return closure[path]

    entries = []
    for root, _, names in os.walk(src):
        if "qt_attribution.json" not in names:
            continue
        third_party = os.path.relpath(root, src).split(os.sep)[0] == "3rdparty"
        for entry in attribution_entries(os.path.join(root, "qt_attribution.json")):
            if entry.get("Files"):
                # Files named one by one are the third-party code itself, headers included.
                covered = set(files_of(entry, root))
            elif third_party:
                # A whole folder: its sources; its headers are mostly its interface.
                covered = {f for f in files_of(entry, root) if f.endswith(SOURCE_SUFFIXES)}
            else:
                words = [w.lower() for w in (entry.get("Id"), entry.get("Name")) if w]
                covered = {p for p in sources if os.path.dirname(p) == root and any(
                    w in INCLUDE.sub("", texts[p]).lower() for w in words)}
            objects = {os.path.basename(f) + ".obj" for f in covered if f.endswith(SOURCE_SUFFIXES)}
            objects |= {os.path.basename(p) + ".obj" for p in sources if included_by(p) & covered}
            entries.append({
                "Id": entry.get("Id", ""),
                "Name": entry.get("Name", ""),
                "Version": entry.get("Version", ""),
                "LicenseId": entry.get("LicenseId", ""),
                "Copyright": entry.get("Copyright", ""),
                "Homepage": entry.get("Homepage", ""),
                "Path": os.path.relpath(root, source),
                "Objects": sorted(objects),
            })
    entries.sort(key=lambda e: (e["Path"], e["Id"]))
    with open(output, "w", encoding="utf-8") as file:
        json.dump(entries, file, ensure_ascii=False, indent=1, sort_keys=True)
        file.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    main(sys.argv[1], sys.argv[2])
