#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's two offline forms from web/ and the WebAssembly core of the web preset.

Usage: build.py [--core DIR] [--version VERSION] [--output DIR]

  --core     the folder of passplot-core.js and passplot-core.wasm (build-web/web/core)
  --version  the release's version (the build's CMAKE_PROJECT_VERSION, from project(VERSION))
  --output   where the two files go (build-web/page)

Writes
  passplot-<version>.html      one self-contained file: the script (web/*.js bundled with the
                               core by esbuild, and web/palette.js, run first in the head),
                               the styles, the window's definition and the WebAssembly (gzip,
                               in base64) inside. It works opened from disk; its
                               Content-Security-Policy allows those inline parts alone and no
                               connection, font, image or frame.
  passplot-<version>-web.zip   the same page as a folder to host, passplot-<version>-web/:
                               index.html (the page, with its web app manifest, icons and the
                               service worker's registration), manifest.webmanifest,
                               service-worker.js (which keeps every file for opening offline),
                               passplot.svg and PNG icons rendered from it.
and passplot-<version>-web/ unpacked beside them.

The same sources give the same bytes: no time, path or order of the machine goes in (the zip's
entries are sorted and dated SOURCE_DATE_EPOCH, or 1980-01-01 without it).
Needs esbuild and rsvg-convert (Debian: esbuild, librsvg2-bin).
"""
import argparse
import base64
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

WEB = Path(__file__).resolve().parent
REPO = WEB.parent
ICON = REPO / "dist" / "passplot.svg"
# The PNG icons: 192 and 512 for the manifest (what Android's home screen asks for), 180 for
# iOS's home screen (apple-touch-icon).
ICON_SIZES = (180, 192, 512)
# The page's styles, put into it in this order.
STYLES = ("palette.css", "passplot.css")

# What the page may load: its own inline parts (by their SHA-256) and, compiled from them, the
# WebAssembly; nothing from anywhere else. The hosted page may also register its service worker
# and read its manifest and icons from its own folder.
POLICY = {
    "default-src": ["'none'"],
    "script-src": ["{scripts}", "'wasm-unsafe-eval'"],
    "style-src": ["{styles}"],
    "img-src": ["'none'"],
    "font-src": ["'none'"],
    "connect-src": ["'none'"],
    "base-uri": ["'none'"],
    "form-action": ["'none'"],
}
# The manifest has a directive of its own (manifest-src) only in some engines, and WebKit reports
# it as unrecognised; so the hosted page allows its own folder by default-src, which is where
# manifest-src falls back to, and names every other fetch directive: nothing else falls back.
HOSTED_POLICY = {
    "default-src": ["'self'"],
    "img-src": ["'self'"],
    "worker-src": ["'self'"],
    "child-src": ["'none'"],
    "frame-src": ["'none'"],
    "media-src": ["'none'"],
    "object-src": ["'none'"],
}


def fail(message):
    print(f"build.py: {message}", file=sys.stderr)
    sys.exit(1)


def run(*command, cwd=None):
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"{' '.join(map(str, command))} failed:\n{result.stderr}")
    return result.stdout


def project_version(build):
    cache = build / "CMakeCache.txt"
    if cache.exists():
        match = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$", cache.read_text(), re.M)
        if match:
            return match.group(1)
    fail(f"no project version in {cache}: give --version")


def bundle(core):
    """The page's script: web/passplot.js and what it imports, the WebAssembly core's loader
    in place of web/passplot-core.js; the JavaScript stand-in stays out (only a missing core
    would load it)."""
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        for script in WEB.glob("*.js"):
            if script.name != "passplot-core.js":
                shutil.copyfile(script, work / script.name)
        shutil.copyfile(core / "passplot-core.js", work / "passplot-core.js")
        script = run("esbuild", "passplot.js", "--bundle", "--format=esm", "--minify",
                     "--charset=utf8", "--legal-comments=none", "--log-level=warning",
                     "--external:./fake-core.js", cwd=work)
    if "</script" in script.lower():
        fail("the bundled script holds '</script', which would end it inside the page")
    return script.strip()


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def policy(scripts, styles, extra):
    parts = {name: list(values) for name, values in POLICY.items()}
    for name, values in extra.items():
        parts[name] = list(values)
    parts["script-src"] = [source_hash(s) for s in scripts] + parts["script-src"][1:]
    parts["style-src"] = [source_hash(s) for s in styles]
    return "; ".join(f"{name} {' '.join(values)}" for name, values in parts.items())


def palette_script():
    """web/palette.js, minified: the classic script of the page's head that sets the palette
    before the body is drawn."""
    script = run("esbuild", str(WEB / "palette.js"), "--minify", "--charset=utf8",
                 "--legal-comments=none", "--log-level=warning")
    if "</script" in script.lower():
        fail("web/palette.js holds '</script'")
    return script.strip()


def page(script, wasm, hosted_head="", hosted_scripts=()):
    """index.html with everything it loads put inside it."""
    html = (WEB / "index.html").read_text(encoding="utf-8")
    # The palettes' table first: the page's rules read its roles.
    css = "\n".join((WEB / name).read_text(encoding="utf-8") for name in STYLES)
    if "</style" in css.lower():
        fail("web/*.css holds '</style'")
    head_script = palette_script()
    # "</" cannot end the element inside JSON text written as "<\/".
    layout = json.dumps(json.loads((WEB / "layout.json").read_text(encoding="utf-8")),
                        ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")
    scripts = [script, *hosted_scripts]
    csp = policy([head_script, *scripts], [css], HOSTED_POLICY if hosted_head else {})
    replacements = [
        ('<meta charset="utf-8">',
         '<meta charset="utf-8">\n'
         f'  <meta http-equiv="Content-Security-Policy" content="{csp}">'),
        ('<link rel="stylesheet" href="palette.css">\n  ', ""),
        ('<link rel="stylesheet" href="passplot.css">', f"<style>{css}</style>{hosted_head}"),
        ('<script src="palette.js"></script>', f"<script>{head_script}</script>"),
        ('<script type="module" src="passplot.js"></script>',
         f'<script type="application/json" id="passplot-layout">{layout}</script>\n'
         f'  <script type="application/gzip" id="passplot-core-wasm">'
         f'{base64.b64encode(gzip.compress(wasm, 9, mtime=0)).decode("ascii")}</script>\n'
         + "\n".join(f'  <script type="module">{s}</script>' for s in scripts).lstrip()),
    ]
    for old, new in replacements:
        if html.count(old) != 1:
            fail(f"web/index.html does not hold {old!r} once")
        html = html.replace(old, new)
    return html.encode("utf-8")


def icons(folder):
    shutil.copyfile(ICON, folder / ICON.name)
    for size in ICON_SIZES:
        run("rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png",
            "--output", str(folder / f"passplot-{size}.png"), str(ICON))


def palette_colors(palette):
    """The roles of a palette, as web/palette.css gives them: {"--page": "#000", ...}."""
    css = (WEB / "palette.css").read_text(encoding="utf-8")
    row = re.search(rf':root\[data-palette="{palette}"\] \{{(.*?)\}}', css, re.S)
    if not row:
        fail(f'web/palette.css has no :root[data-palette="{palette}"] row')
    return dict(re.findall(r"(--[\w-]+):\s*([^;]+);", row.group(1)))


def manifest(title):
    # What a phone draws before the page (its splash, its bar while the page loads): night's.
    # A manifest has one pair of colours, whatever opens the page (a shortcut has none of its
    # own), and a bright splash is what must never be seen at night; a dark one for a moment by
    # day harms no one. The page then draws itself in its own palette from its first frame.
    night = palette_colors("night")
    icons_list = [{"src": "passplot.svg", "sizes": "any", "type": "image/svg+xml"}]
    icons_list += [{"src": f"passplot-{size}.png", "sizes": f"{size}x{size}", "type": "image/png"}
                   for size in ICON_SIZES if size != 180]
    return {
        "name": title,
        "short_name": "passplot",
        "description": "Passing a target vessel at sea: a navigator's calculator",
        "lang": "ru",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": night["--page"],
        "theme_color": night["--window"],
        "icons": icons_list,
        # A home screen's menu of the icon offers the page in the night palette.
        "shortcuts": [{
            "name": "Ночь",
            "url": "./?palette=night",
            "icons": [icon for icon in icons_list if icon["sizes"] == "192x192"],
        }],
    }


def hosted_folder(folder, script, wasm, version):
    folder.mkdir(parents=True)
    icons(folder)
    layout = json.loads((WEB / "layout.json").read_text(encoding="utf-8"))
    (folder / "manifest.webmanifest").write_text(
        json.dumps(manifest(layout["title"]), ensure_ascii=False, indent=2) + "\n",
        encoding="utf-8")
    head = ('\n  <link rel="manifest" href="manifest.webmanifest">'
            '\n  <link rel="icon" href="passplot.svg" type="image/svg+xml">'
            '\n  <link rel="apple-touch-icon" href="passplot-180.png">')
    register = (WEB / "offline" / "register.js").read_text(encoding="utf-8").strip()
    (folder / "index.html").write_bytes(page(script, wasm, head, [register]))

    # The worker keeps every other file; its cache is named for their contents.
    files = sorted(p.name for p in folder.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (folder / name).read_bytes())
    worker = (WEB / "offline" / "service-worker.js").read_text(encoding="utf-8")
    for token, value in (("'@CACHE_NAME@'", f"passplot-{version}-{digest.hexdigest()[:16]}"),
                         ("['@FILES@']", files)):
        if worker.count(token) != 1:
            fail(f"web/offline/service-worker.js does not hold {token} once")
        worker = worker.replace(token, json.dumps(value))
    (folder / "service-worker.js").write_text(worker, encoding="utf-8")


def write_zip(zip_path, folder):
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    stamp = time.gmtime(max(epoch, 315532800))[:6]  # a zip's dates begin in 1980
    with zipfile.ZipFile(zip_path, "w") as archive:
        entries = [folder] + sorted(folder.rglob("*"))
        for path in entries:
            name = path.relative_to(folder.parent).as_posix()
            info = zipfile.ZipInfo(name + ("/" if path.is_dir() else ""), date_time=stamp)
            info.create_system = 3  # Unix, so that the modes below are read
            if path.is_dir():
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(info, path.read_bytes(), compresslevel=9)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--core", type=Path, default=REPO / "build-web" / "web" / "core")
    parser.add_argument("--version")
    parser.add_argument("--output", type=Path, default=REPO / "build-web" / "page")
    args = parser.parse_args()
    for tool in ("esbuild", "rsvg-convert"):
        if not shutil.which(tool):
            fail(f"{tool} is missing (Debian: apt-get install esbuild librsvg2-bin)")
    for name in ("passplot-core.js", "passplot-core.wasm"):
        if not (args.core / name).exists():
            fail(f"no {name} in {args.core}: build the web preset first "
                 "(cmake --workflow --preset web)")
    version = args.version or project_version(args.core.parent.parent)

    script = bundle(args.core)
    wasm = (args.core / "passplot-core.wasm").read_bytes()
    output = args.output
    output.mkdir(parents=True, exist_ok=True)
    single = output / f"passplot-{version}.html"
    single.write_bytes(page(script, wasm))

    folder = output / f"passplot-{version}-web"
    shutil.rmtree(folder, ignore_errors=True)
    hosted_folder(folder, script, wasm, version)
    zip_path = output / f"passplot-{version}-web.zip"
    write_zip(zip_path, folder)

    for path in (single, zip_path):
        print(f"{path}: {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
