#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""sbom.py: the software bill of materials of a release, in SPDX 2.3 (JSON).

  python3 tools/sbom.py --version 1.0.0 --created EPOCH --source passplot-1.0.0.tar.gz
      [--deb passplot_1.0.0_amd64.deb [--deb passplot_1.0.0_arm64.deb]] [--exe passplot.exe --exe-map passplot.map
       --qt-prefix QT --qt-version 6.4.2+dfsg-10 [--msi passplot-1.0.0-x64.msi]]
      [--web-html passplot-1.0.0.html --web-zip passplot-1.0.0-web.zip --web-trace passplot-core.trace
       --web-mpfr-prefix MPFR]
      --output passplot-1.0.0.spdx.json

What each binary holds is read from the build, not written down here:
- each .deb: the program, and the packages its Depends field names, at the version installed
  here for the .deb's architecture (the one the program was built and linked against), each
  with the licence its Debian copyright file gives for the package as a whole;
- passplot.exe: the linker's map of its link (-Wl,-Map) names every archive member that went
  into it. Members of Qt's archives are Qt; among them, the third-party code Qt bundles is
  found by object name in QT/share/passplot/qt-third-party.json (tools/qt-third-party.py);
  members of the compiler's and MinGW-w64's archives are their run-time libraries, named by
  the Debian package that installed the archive. Import libraries of Windows' own DLLs
  carry no code of their own and are left out;
- the MSI: passplot.exe.
- the page's two files (the single .html and the hosted folder's .zip): the WebAssembly core
  inside them, whose link trace (wasm-ld --trace) names every archive member that went into it:
  MPFR and GMP, built for WebAssembly by tools/build-mpfr.sh, and emscripten's C and C++
  libraries, named by the Debian package emscripten that ships their sources.
The document depends only on its inputs: its time is --created (SOURCE_DATE_EPOCH), its
lists are sorted.
"""
import argparse
import datetime
import hashlib
import json
import os
import re
import subprocess
import sys

# Debian's short licence names as SPDX identifiers, for the packages' copyright files.
DEBIAN_LICENCES = {
    "GPL-2": "GPL-2.0-only", "GPL-2+": "GPL-2.0-or-later",
    "GPL-3": "GPL-3.0-only", "GPL-3+": "GPL-3.0-or-later",
    "LGPL-2.1": "LGPL-2.1-only", "LGPL-2.1+": "LGPL-2.1-or-later",
    "LGPL-3": "LGPL-3.0-only", "LGPL-3+": "LGPL-3.0-or-later",
    "BSD-3-clause": "BSD-3-Clause", "BSD-2-clause": "BSD-2-Clause",
    "Expat": "MIT", "MIT": "MIT", "Zlib": "Zlib", "zlib": "Zlib", "public-domain": None,
}
# The compiler's and MinGW-w64's run-time libraries, as their Debian copyright files give them.
RUNTIME_LICENCES = {
    "libstdc++": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libgcc": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libgcc_eh": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libwinpthread": "MIT AND BSD-3-Clause",
    "libpthread": "MIT AND BSD-3-Clause",
    "libmingw32": "ZPL-2.1",
    "libmingwex": "ZPL-2.1",
    "libmsvcrt": "ZPL-2.1",
}
# Packages whose copyright files are not machine-readable, as those files state their licence.
DEBIAN_PACKAGE_LICENCES = {
    "libc6": "LGPL-2.1-or-later",
    "libgcc-s1": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "libstdc++6": "GPL-3.0-or-later WITH GCC-exception-3.1",
}
SPDX_ID = re.compile(r"^[A-Za-z0-9][A-Za-z0-9.+-]*$")
OPERATORS = {"AND", "OR", "WITH"}


class Document:
    def __init__(self, name, namespace, created):
        self.packages = []
        self.relationships = []
        self.extracted = {}
        self.doc = {
            "spdxVersion": "SPDX-2.3",
            "dataLicense": "CC0-1.0",
            "SPDXID": "SPDXRef-DOCUMENT",
            "name": name,
            "documentNamespace": namespace,
            "creationInfo": {
                "created": created,
                "creators": ["Organization: passplot maintainers", "Tool: passplot-sbom.py"],
            },
        }

    def licence(self, expression):
        """An SPDX licence expression; a licence SPDX has no identifier for becomes a
        LicenseRef- with its name, and an empty one NOASSERTION."""
        if not expression:
            return "NOASSERTION"
        tokens = re.findall(r"\(|\)|[^\s()]+", expression.replace(" or ", " OR ").replace(" and ", " AND "))
        words = [t for t in tokens if t not in OPERATORS and t not in "()"]
        if all(SPDX_ID.match(w) for w in words):
            return " ".join(tokens).replace("( ", "(").replace(" )", ")")
        ref = "LicenseRef-" + re.sub(r"[^A-Za-z0-9.-]+", "-", expression).strip("-")
        self.extracted[ref] = {"licenseId": ref, "name": expression,
                               "extractedText": "The licence named \"%s\"." % expression}
        return ref

    def package(self, spdx_id, name, version, licence, **extra):
        entry = {
            "SPDXID": spdx_id, "name": name, "versionInfo": version or "NOASSERTION",
            "downloadLocation": extra.pop("download", "NOASSERTION"),
            "filesAnalyzed": False,
            "licenseConcluded": "NOASSERTION",
            "licenseDeclared": self.licence(licence),
            "copyrightText": extra.pop("copyright", None) or "NOASSERTION",
        }
        entry.update({k: v for k, v in extra.items() if v is not None})
        self.packages.append(entry)
        return spdx_id

    def relate(self, a, kind, b):
        self.relationships.append(
            {"spdxElementId": a, "relationshipType": kind, "relatedSpdxElement": b})

    def write(self, path):
        self.doc["packages"] = sorted(self.packages, key=lambda p: p["SPDXID"])
        self.doc["relationships"] = sorted(
            self.relationships,
            key=lambda r: (r["spdxElementId"], r["relationshipType"], r["relatedSpdxElement"]))
        if self.extracted:
            self.doc["hasExtractedLicensingInfos"] = [self.extracted[k] for k in sorted(self.extracted)]
        with open(path, "w", encoding="utf-8") as file:
            json.dump(self.doc, file, ensure_ascii=False, indent=2)
            file.write("\n")


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def file_package(doc, spdx_id, path, purpose, version):
    return doc.package(spdx_id, os.path.basename(path), version, None,
                       packageFileName=os.path.basename(path), primaryPackagePurpose=purpose,
                       checksums=[{"algorithm": "SHA256", "checksumValue": sha256(path)}])


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def run_status(*command):
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


def debian_licence(package):
    """The licence a Debian package's machine-readable copyright file gives for "Files: *"."""
    path = "/usr/share/doc/%s/copyright" % package
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            text = file.read()
    except OSError:
        return None
    if not text.startswith("Format:"):
        return DEBIAN_PACKAGE_LICENCES.get(package)
    for paragraph in text.split("\n\n"):
        if re.search(r"^Files:\s*\*\s*$", paragraph, re.MULTILINE):
            found = re.search(r"^License:\s*(.+)$", paragraph, re.MULTILINE)
            if not found:
                return None
            names = re.split(r"\s+(or|and)\s+", found.group(1).strip(), flags=re.IGNORECASE)
            parts = []
            for word in names:
                if word.lower() in ("or", "and"):
                    parts.append(word.upper())
                elif DEBIAN_LICENCES.get(word):
                    parts.append(DEBIAN_LICENCES[word])
                else:
                    return None
            return " ".join(parts)
    return None


def add_deb(doc, deb, version, several):
    """The .deb and the packages it depends on. With several .debs (one per architecture),
    each one's SPDX ids end in its architecture, since the same package of two architectures
    is two packages of the document."""
    deb_arch = run("dpkg-deb", "--field", deb, "Architecture").strip()
    suffix = "-" + deb_arch if several else ""
    deb_id = file_package(doc, "SPDXRef-Package-deb" + suffix, deb, "INSTALL", version)
    doc.relate("SPDXRef-DOCUMENT", "DESCRIBES", deb_id)
    doc.relate(deb_id, "CONTAINS", "SPDXRef-Package-passplot")
    depends = run("dpkg-deb", "--field", deb, "Depends").strip()
    for clause in depends.split(","):
        name = clause.split("|")[0].split("(")[0].strip()
        # Asked at the package's own architecture: on a machine with libraries of two, dpkg
        # would answer for both at once. An architecture-independent package answers as "all".
        arch = deb_arch
        if run_status("dpkg-query", "-W", "-f=${Version}", "%s:%s" % (name, arch)) != 0:
            arch = "all"
        version = run("dpkg-query", "-W", "-f=${Version}", "%s:%s" % (name, arch)).strip()
        package_id = doc.package(
            "SPDXRef-Debian-" + re.sub(r"[^A-Za-z0-9.-]", "-", name) + suffix, name, version,
            debian_licence(name), supplier="Organization: Debian",
            externalRefs=[{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                           "referenceLocator": "pkg:deb/debian/%s@%s?arch=%s" % (name, version, arch)}])
        doc.relate(deb_id, "DEPENDS_ON", package_id)


def linked_members(map_path):
    """(archive, member) of every archive member the link took, from ld's map."""
    members = set()
    with open(map_path, encoding="utf-8", errors="replace") as file:
        for line in file:
            found = re.match(r"^(\S+\.a)\(([^)]+)\)", line)
            if found:
                members.add((os.path.realpath(found.group(1)), found.group(2)))
    return members


def add_mpfr(doc, exe_id, members, mpfr_prefix, suffix=""):
    """GNU MPFR and GNU MP, built from Debian's sources by tools/build-mpfr.sh into mpfr_prefix
    (a folder named mpfr-<version>-gmp-<version>-<target>), as packages that exe_id (when given)
    contains; their SPDX ids end in suffix. Returns the ids."""
    mpfr_prefix = os.path.realpath(mpfr_prefix)
    found = re.match(r"^mpfr-(.+)-gmp-(.+)-[a-z0-9]+$", os.path.basename(mpfr_prefix))
    if not found:
        sys.exit("sbom.py: %s is not a folder of tools/build-mpfr.sh" % mpfr_prefix)
    versions = {"libmpfr.a": found.group(1), "libgmp.a": found.group(2)}
    about = {
        "libmpfr.a": ("SPDXRef-MPFR" + suffix, "GNU MPFR", "LGPL-3.0-or-later", "https://www.mpfr.org/",
                      "mpfr4"),
        "libgmp.a": ("SPDXRef-GMP" + suffix, "GNU MP", "LGPL-3.0-or-later OR GPL-2.0-or-later",
                     "https://gmplib.org/", "gmp"),
    }
    ids = []
    for archive in sorted({a for a, _ in members if a.startswith(mpfr_prefix + os.sep)}):
        name = os.path.basename(archive)
        if name not in about:
            continue
        spdx_id, title, licence, homepage, source = about[name]
        count = len({m for a, m in members if a == archive})
        package_id = doc.package(
            spdx_id, title, versions[name], licence, homepage=homepage,
            supplier="Organization: Debian",
            comment="Built from Debian's %s source, statically linked: %d objects of %s." % (
                source, count, name),
            externalRefs=[{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                           "referenceLocator": "pkg:deb/debian/%s@%s?arch=source" % (
                               source, versions[name])}])
        if exe_id:
            doc.relate(exe_id, "CONTAINS", package_id)
        ids.append(package_id)
    return ids


# emscripten's libraries (its sysroot's archives, by name without "lib", variant suffixes such
# as -mt or -noexcept and ".a"), grouped as they are licensed: the C library is musl's with
# emscripten's additions, whose math functions come from Sun's fdlibm; the C++ library, its ABI
# library and the compiler's run-time are LLVM's; the rest is emscripten's own.
EMSCRIPTEN_LIBRARIES = [
    ("SPDXRef-emscripten-libc", "musl libc (emscripten's libc)", "MIT AND SunPro",
     "https://musl.libc.org/", ("c", "printf-long-double", "sockets")),
    ("SPDXRef-emscripten-libcxx", "LLVM libc++, libc++abi and compiler-rt (emscripten's)",
     "Apache-2.0 WITH LLVM-exception", "https://libcxx.llvm.org/",
     ("c++", "c++abi", "compiler_rt", "unwind")),
    ("SPDXRef-emscripten-runtime", "emscripten's run-time libraries",
     "MIT OR NCSA", "https://emscripten.org/", None),
]


def emscripten_library(archive):
    """The group of EMSCRIPTEN_LIBRARIES an archive of emscripten's sysroot belongs to."""
    name = re.sub(r"^lib|\.a$", "", os.path.basename(archive))
    name = re.sub(r"(-(mt|noexcept|except|debug|optz|legacysjlj|ww|emu|asan|nocatch))+$", "", name)
    for group in EMSCRIPTEN_LIBRARIES[:-1]:
        if name in group[4]:
            return group, name
    return EMSCRIPTEN_LIBRARIES[-1], name


def add_web(doc, files, version, trace_path, mpfr_prefix):
    """The page's files, each holding the WebAssembly core: passplot, MPFR and GMP, and the
    emscripten libraries its link trace names (one input a line, ARCHIVE(MEMBER) for an
    archive's member, relative to the folder of the trace)."""
    members = set()
    folder = os.path.dirname(os.path.abspath(trace_path))
    with open(trace_path, encoding="utf-8", errors="replace") as file:
        for line in file:
            found = re.match(r"^(\S+\.a)\(([^)]+)\)$", line.strip())
            if found:
                members.add((os.path.realpath(os.path.join(folder, found.group(1))), found.group(2)))
    if not members:
        sys.exit("sbom.py: the link trace %s names no archive member" % trace_path)
    ids = ["SPDXRef-Package-passplot"]
    if mpfr_prefix:
        ids += add_mpfr(doc, None, members, mpfr_prefix, "-wasm")
    emscripten_version = run("dpkg-query", "-W", "-f=${Version}", "emscripten").strip()
    sysroot = os.path.realpath("/usr/share/emscripten/cache/sysroot")
    groups = {}
    for archive, member in members:
        if archive.startswith(sysroot + os.sep):
            group, name = emscripten_library(archive)
            groups.setdefault(group, {}).setdefault(name, set()).add(member)
    for group, libraries in sorted(groups.items()):
        spdx_id, title, licence, homepage, _ = group
        doc.package(
            spdx_id, title, emscripten_version, licence, homepage=homepage,
            supplier="Organization: Debian",
            comment="From Debian's emscripten, statically linked into the WebAssembly: "
            + ", ".join("%s (%d objects)" % (n, len(m)) for n, m in sorted(libraries.items())) + ".",
            externalRefs=[{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                           "referenceLocator": "pkg:deb/debian/emscripten@%s?arch=all" % emscripten_version}])
        ids.append(spdx_id)
    for index, path in enumerate(files):
        file_id = file_package(doc, "SPDXRef-Package-web-" + ("html", "zip")[index], path,
                               ("APPLICATION", "ARCHIVE")[index], version)
        doc.relate("SPDXRef-DOCUMENT", "DESCRIBES", file_id)
        for package_id in ids:
            doc.relate(file_id, "CONTAINS", package_id)


def add_exe(doc, exe, version, map_path, qt_prefix, qt_version, mpfr_prefix):
    exe_id = file_package(doc, "SPDXRef-Package-exe", exe, "APPLICATION", version)
    doc.relate("SPDXRef-DOCUMENT", "DESCRIBES", exe_id)
    doc.relate(exe_id, "CONTAINS", "SPDXRef-Package-passplot")
    qt_prefix = os.path.realpath(qt_prefix)
    members = linked_members(map_path)
    qt_members = {(a, m) for a, m in members if a.startswith(qt_prefix + os.sep)}
    if not qt_members:
        sys.exit("sbom.py: the map %s names no archive of Qt under %s" % (map_path, qt_prefix))

    modules = sorted({re.sub(r"^lib(Qt6)?|\.a$", "", os.path.basename(a)) for a, _ in qt_members})
    qt_id = doc.package(
        "SPDXRef-Qt", "Qt (qtbase)", qt_version, "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only",
        supplier="Organization: The Qt Company", homepage="https://www.qt.io/",
        comment="Built from Debian's qt6-base source, statically linked. Archives linked: "
        + ", ".join(modules) + ".",
        copyright="Copyright (C) The Qt Company Ltd. and other contributors")
    doc.relate(exe_id, "CONTAINS", qt_id)

    with open(os.path.join(qt_prefix, "share", "passplot", "qt-third-party.json"), encoding="utf-8") as file:
        third_party = json.load(file)
    # A bundled library's own archive (libQt6BundledFreetype.a) holds its objects; code that
    # Qt compiles into its modules is found in the other archives.
    bundled = {os.path.basename(a): a for a, _ in qt_members if "Bundled" in os.path.basename(a)}
    for entry in third_party:
        folder = os.path.basename(entry["Path"]).lower().replace("-ng", "")
        own = [a for name, a in bundled.items() if folder and folder in name.lower()]
        archives = own if own else [a for a, _ in qt_members if "Bundled" not in os.path.basename(a)]
        objects = set(entry["Objects"])
        found = sorted({m for a, m in qt_members if a in archives and m in objects})
        if not found:
            continue
        package_id = doc.package(
            "SPDXRef-Qt-" + re.sub(r"[^A-Za-z0-9.-]", "-", entry["Id"]), entry["Name"] or entry["Id"],
            entry["Version"], entry["LicenseId"], copyright=entry["Copyright"],
            homepage=entry["Homepage"] or None,
            comment="Bundled with Qt (%s); in the program through %s." % (
                entry["Path"], ", ".join(found[:5]) + (", ..." if len(found) > 5 else "")))
        doc.relate(qt_id, "CONTAINS", package_id)

    # The compiler's and MinGW-w64's libraries, by the package that installed each archive.
    runtime = {}
    for archive in sorted({a for a, _ in members - qt_members}):
        name = re.sub(r"\.a$", "", os.path.basename(archive))
        if name not in RUNTIME_LICENCES:
            continue
        owner = run("dpkg", "-S", archive).split(":")[0].strip()
        runtime.setdefault(owner, {})[name] = RUNTIME_LICENCES[name]
    for owner, libraries in sorted(runtime.items()):
        version = run("dpkg-query", "-W", "-f=${Version}", owner).strip()
        licences = sorted(set(libraries.values()))
        licence = " AND ".join("(%s)" % l if len(licences) > 1 and " " in l else l for l in licences)
        package_id = doc.package(
            "SPDXRef-Debian-" + re.sub(r"[^A-Za-z0-9.-]", "-", owner), owner, version, licence,
            supplier="Organization: Debian",
            comment="Statically linked: " + ", ".join(sorted(libraries)) + ".",
            externalRefs=[{"referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                           "referenceLocator": "pkg:deb/debian/%s@%s" % (owner, version)}])
        doc.relate(exe_id, "CONTAINS", package_id)

    if mpfr_prefix:
        add_mpfr(doc, exe_id, members, mpfr_prefix)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", required=True)
    parser.add_argument("--created", required=True, type=int, help="SOURCE_DATE_EPOCH")
    parser.add_argument("--source", required=True, help="the source archive")
    parser.add_argument("--deb", action="append", default=[],
                        help="a Debian package; given once per architecture")
    parser.add_argument("--exe")
    parser.add_argument("--exe-map")
    parser.add_argument("--msi", help="the installer, which holds the exe")
    parser.add_argument("--qt-prefix")
    parser.add_argument("--qt-version")
    parser.add_argument("--mpfr-prefix", help="the MPFR and GMP the exe links (tools/build-mpfr.sh)")
    parser.add_argument("--web-html", help="the page, one self-contained file")
    parser.add_argument("--web-zip", help="the page as a folder to host")
    parser.add_argument("--web-trace", help="the WebAssembly core's link trace (wasm-ld --trace)")
    parser.add_argument("--web-mpfr-prefix", help="the MPFR and GMP the WebAssembly links")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    created = datetime.datetime.fromtimestamp(args.created, datetime.timezone.utc)
    source_sha = sha256(args.source)
    doc = Document("passplot-" + args.version,
                   "https://example.org/passplot/spdx/passplot-%s-%s" % (args.version, source_sha[:16]),
                   created.strftime("%Y-%m-%dT%H:%M:%SZ"))
    doc.package("SPDXRef-Package-passplot", "passplot", args.version, "GPL-3.0-or-later",
                supplier="Organization: passplot maintainers", homepage="https://example.org/passplot/",
                copyright="2026 passplot maintainers", primaryPackagePurpose="APPLICATION")
    source_id = file_package(doc, "SPDXRef-Package-source", args.source, "SOURCE", args.version)
    doc.relate("SPDXRef-DOCUMENT", "DESCRIBES", source_id)
    doc.relate("SPDXRef-Package-passplot", "GENERATED_FROM", source_id)
    for deb in args.deb:
        add_deb(doc, deb, args.version, len(args.deb) > 1)
    if args.exe:
        if not (args.exe_map and args.qt_prefix and args.qt_version):
            parser.error("--exe needs --exe-map, --qt-prefix and --qt-version")
        add_exe(doc, args.exe, args.version, args.exe_map, args.qt_prefix, args.qt_version,
                args.mpfr_prefix)
    if args.msi:
        msi_id = file_package(doc, "SPDXRef-Package-msi", args.msi, "INSTALL", args.version)
        doc.relate("SPDXRef-DOCUMENT", "DESCRIBES", msi_id)
        doc.relate(msi_id, "CONTAINS", "SPDXRef-Package-exe")
    if args.web_html or args.web_zip:
        if not (args.web_html and args.web_zip and args.web_trace):
            parser.error("--web-html and --web-zip go together, with --web-trace")
        add_web(doc, [args.web_html, args.web_zip], args.version, args.web_trace,
                args.web_mpfr_prefix)
    doc.write(args.output)


if __name__ == "__main__":
    main()
