#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's two offline forms from web/ and the WebAssembly core of the web preset.

Usage: build.py [--core DIR] [--version VERSION] [--output DIR]
       build.py --source-page

  --core         the folder of passplot-core.js and passplot-core.wasm (build-web/web/core)
  --version      the release's version (the build's CMAKE_PROJECT_VERSION, from project(VERSION))
  --output       where the two files go (build-web/page)
  --source-page  prints web/index.html as the page's tests serve it from web/ (tests/web/
                 server.js): the window written in as below, every other file linked

Writes
  passplot-<version>.html      one self-contained file: the script (web/*.js bundled with the
                               core by esbuild, and web/palette.js, run first in the head),
                               the styles and the WebAssembly (gzip, in base64) inside, and
                               the window itself: its controls, their texts and places written
                               from web/layout.json into the HTML, so that the first frame
                               shows it whole before any script has run (the script, held
                               as text until that frame is drawn, then takes those elements
                               over). It works opened from disk; its
                               Content-Security-Policy allows those inline parts alone and no
                               connection, font, image or frame.
  passplot-<version>-web.zip   the same page as a folder to host, passplot-<version>-web/:
                               index.html (the page, with its web app manifest, icons and the
                               service worker's registration, and without the WebAssembly and
                               the script),
                               passplot-core-<hash>.wasm (named for its contents, fetched
                               while the page is drawn), passplot-<hash>.js (the page's
                               script, likewise),
                               manifest.webmanifest, service-worker.js (which keeps every file
                               for opening offline), passplot.svg and PNG icons rendered from it.
and passplot-<version>-web/ unpacked beside them.

The same sources give the same bytes: no time, path or order of the machine goes in (the zip's
entries are sorted and dated SOURCE_DATE_EPOCH, or 1980-01-01 without it).
Needs esbuild and rsvg-convert (Debian: esbuild, librsvg2-bin).
"""
import argparse
import base64
import gzip
import hashlib
import html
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

import look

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
    # The core's WebAssembly, fetched from the page's own folder.
    "connect-src": ["'self'"],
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


def run(*command, cwd=None, input=None):
    result = subprocess.run(command, cwd=cwd, input=input, capture_output=True, text=True)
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
    in place of web/passplot-core.js."""
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        for script in WEB.glob("*.js"):
            if script.name != "passplot-core.js":
                (work / script.name).write_text(look.filled(script.name), encoding="utf-8")
        shutil.copyfile(core / "passplot-core.js", work / "passplot-core.js")
        script = run("esbuild", "passplot.js", "--bundle", "--format=esm", "--minify",
                     "--charset=utf8", "--legal-comments=none", "--log-level=warning", cwd=work)
    if "</script" in script.lower():
        fail("the bundled script holds '</script', which would end it inside the page")
    return script.strip()


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def policy(scripts, styles, extra, own_files=False):
    """The Content-Security-Policy: the inline scripts and styles by their hashes; with
    own_files, scripts from the page's own folder too."""
    parts = {name: list(values) for name, values in POLICY.items()}
    for name, values in extra.items():
        parts[name] = list(values)
    parts["script-src"] = ([source_hash(s) for s in scripts] + (["'self'"] if own_files else [])
                           + parts["script-src"][1:])
    parts["style-src"] = [source_hash(s) for s in styles]
    return "; ".join(f"{name} {' '.join(values)}" for name, values in parts.items())


def classic_script(name, fill=None):
    """web/<name>, its look filled in (web/look.py) and each token of fill replaced by its
    value, minified: a classic script of the page's head, run before the body is read
    (palette.js sets the palette before the body is drawn)."""
    text = look.filled(name)
    for token, value in (fill or {}).items():
        if text.count(token) != 1:
            fail(f"web/{name} does not hold {token} once")
        text = text.replace(token, value)
    script = run("esbuild", "--minify", "--charset=utf8", "--legal-comments=none",
                 "--log-level=warning", input=text)
    if "</script" in script.lower():
        fail(f"web/{name} holds '</script'")
    return script.strip()


# The window's controls as HTML, by kind: the element, the attributes besides its id and class,
# and whether its text is kept in an inner box (.text), which fit.js sizes to the control.
# web/window.js takes these elements over as they are.
CONTROL_TAGS = {
    "panel": ("div", {}, False),
    "label": ("span", {}, True),
    "result": ("output", {}, True),
    # A full keyboard: a number here may have a sign, a separator, an exponent and spaces,
    # which no numeric or decimal keypad of a phone offers all of.
    "edit": ("input", {"type": "text", "inputmode": "text", "autocomplete": "off",
                       "spellcheck": "false", "autocapitalize": "off", "autocorrect": "off"},
             False),
    # Hours and minutes only.
    "time": ("input", {"type": "time", "step": "60", "required": ""}, False),
    "button": ("button", {"type": "button"}, False),
}


def control_html(control, children):
    """One control of web/layout.json as HTML, its children (the HTML of the controls inside
    it) in it. A caption with a buddy is a <label> for its field. A result is read as its name
    and its number ("Курс цели 16"): named by a hidden text before it and by its own text box
    (not by itself, which Firefox reads as no text), and it is no live region of its own (the
    page announces the changes of a click once)."""
    tag, attributes, boxed = CONTROL_TAGS[control["kind"]]
    name = control["name"]
    attributes = {"id": name, "class": f"control {control['kind']}", **attributes}
    before = ""
    if control.get("buddy"):
        tag = "label"
        attributes["for"] = control["buddy"]
    if "value" in control:
        attributes["value"] = control["value"]
    elif tag == "input":
        attributes["value"] = control["text"]
    spoken = control.get("accessibleName")
    if spoken and control["kind"] == "result":
        before = f'<span id="{name}-name" hidden>{html.escape(spoken)}</span>'
        attributes["aria-labelledby"] = f"{name}-name {name}-text"
        attributes["aria-live"] = "off"
    elif spoken:
        attributes["aria-label"] = spoken
    opening = tag + "".join(f' {key}="{html.escape(value)}"' if value else f" {key}"
                            for key, value in attributes.items())
    if tag == "input":
        return f"{before}<{opening}>"
    text = html.escape(control.get("text", ""))
    if boxed:
        text_id = f' id="{name}-text"' if before else ""
        text = f'<span class="text"{text_id}>{text}</span>'
    elif control["kind"] == "panel":
        text = children
    return f"{before}<{opening}>{text}</{tag}>"


def window_html(layout):
    """The window of web/layout.json as HTML: the form with every control inside its parent,
    in the table's order, the Tab order on the form (data-tab-order). The places go into the
    page's styles (window_css), which its Content-Security-Policy allows by their hash, as it
    would not allow a style attribute."""
    inside = {}
    for control in reversed(layout["controls"]):
        html_of = control_html(control, "".join(inside.pop(control["name"], [])))
        inside.setdefault(control["parent"], []).insert(0, html_of)
    tab_order = " ".join(layout["tabOrder"])
    return (f'<div id="{layout["name"]}" class="form" data-tab-order="{tab_order}">'
            + "".join(inside.pop(layout["name"])) + "</div>")


def window_css(layout):
    """The place of every control of web/layout.json, in the window's own pixels, as the custom
    properties that passplot.css lays the controls out by."""
    return "\n".join(
        f'#{c["name"]}{{--x:{c["x"]};--y:{c["y"]};--w:{c["width"]};--h:{c["height"]}}}'
        for c in layout["controls"])


def with_window(html_text, layout):
    """web/index.html with the title and the window of layout written into it."""
    for old, new in (("<title></title>", f"<title>{html.escape(layout['title'])}</title>"),
                     (f'<div id="{layout["name"]}" class="form"></div>', window_html(layout))):
        if html_text.count(old) != 1:
            fail(f"web/index.html does not hold {old!r} once")
        html_text = html_text.replace(old, new)
    return html_text


def read_layout():
    return json.loads((WEB / "layout.json").read_text(encoding="utf-8"))


def source_page():
    """web/index.html as the tests serve it from web/: the window written in, its places in a
    style of the head, every other file linked as it is."""
    layout = read_layout()
    text = with_window((WEB / "index.html").read_text(encoding="utf-8"), layout)
    link = '<link rel="stylesheet" href="passplot.css">'
    return text.replace(link, f"{link}\n  <style>{window_css(layout)}</style>")


def page(script, wasm, version, hosted_head="", hosted_scripts=(), head_scripts=(),
         script_file=None):
    """index.html with everything it loads put inside it, and the version it is. With wasm None
    (the hosted page) the WebAssembly is left out: the page fetches its file beside it and
    compiles it as it arrives. head_scripts: more of web/'s classic scripts for the head, run
    after first-frame.js, as (name, fill) for classic_script. With script_file (the hosted
    page) the page's script is that file beside it, which its policy allows by 'self'."""
    window = read_layout()
    html = with_window((WEB / "index.html").read_text(encoding="utf-8"), window)
    # The palettes' table first: the page's rules read its roles.
    css = "\n".join(look.filled(name) for name in STYLES)
    css += "\n" + window_css(window)  # the controls' places
    if "</style" in css.lower():
        fail("web/*.css holds '</style'")
    head_script = classic_script("palette.js")
    first_frame_script = classic_script("first-frame.js")
    early = [classic_script(name, fill) for name, fill in head_scripts]
    scripts = [*([] if script_file else [script]), *hosted_scripts]
    csp = policy([head_script, first_frame_script, *early, *scripts], [css],
                 HOSTED_POLICY if hosted_head else {}, script_file is not None)
    if script_file:
        script_tags = [f'  <script type="module" src="{script_file}"></script>']
        script_tags += [f'  <script type="module">{s}</script>' for s in scripts]
    else:
        # Held as text, neither compiled nor run before the first frame: first-frame.js puts
        # it in as the module it is once the frame is drawn (the policy allows it by its hash).
        script_tags = [f'  <script type="text/plain" id="passplot-script">{s}</script>'
                       for s in scripts]
    inline_wasm = "" if wasm is None else (
        '<script type="application/gzip" id="passplot-core-wasm">'
        f'{base64.b64encode(gzip.compress(wasm, 9, mtime=0)).decode("ascii")}</script>\n  ')
    replacements = [
        ('<meta charset="utf-8">',
         '<meta charset="utf-8">\n'
         f'  <meta http-equiv="Content-Security-Policy" content="{csp}">\n'
         f'  <meta name="version" content="{version}">'),
        ('<p class="version"></p>', f'<p class="version">passplot {version}</p>'),
        ('<link rel="stylesheet" href="palette.css">\n  ', ""),
        ('<link rel="stylesheet" href="passplot.css">', f"<style>{css}</style>{hosted_head}"),
        ('<script src="palette.js"></script>', f"<script>{head_script}</script>"),
        ('<script src="first-frame.js"></script>',
         f"<script>{first_frame_script}</script>" + "".join(f"\n  <script>{e}</script>" for e in early)),
        # After the window, which is drawn before they are read: the WebAssembly and the
        # scripts that take the window over.
        ('<script type="module" src="passplot.js"></script>',
         inline_wasm + "\n".join(script_tags).lstrip()),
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


def manifest(title):
    # What a phone draws before the page (its splash, its bar while the page loads): night's.
    # A manifest has one pair of colours, whatever opens the page (a shortcut has none of its
    # own), and a bright splash is what must never be seen at night; a dark one for a moment by
    # day harms no one. The page then draws itself in its own palette from its first frame.
    table = look.load()
    night = look.page_colors(table, "night")
    night_label = next(p["label"] for p in table["palettes"] if p["name"] == "night")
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
            "name": night_label,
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
    # The WebAssembly as a file of its own: a quarter of the page to read before it is drawn.
    # The page's head asks for it at once (offline/fetch-core.js); it is compiled after the
    # first frame, as it streams in, off the page's thread. Its name is its contents'.
    core_file = f"passplot-core-{hashlib.sha256(wasm).hexdigest()[:16]}.wasm"
    (folder / core_file).write_bytes(wasm)
    # The page's script as a file of its own too, named for its contents: the page is then
    # drawn without reading or compiling it, and the browser compiles it as it arrives, off the
    # page's thread (and keeps what it compiled with the service worker's copy).
    script_file = f"passplot-{hashlib.sha256(script.encode('utf-8')).hexdigest()[:16]}.js"
    (folder / script_file).write_text(script + "\n", encoding="utf-8")
    (folder / "index.html").write_bytes(page(
        script, None, version, head, [register],
        [("offline/fetch-core.js", {"'@CORE_FILE@'": json.dumps(core_file)})], script_file))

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
    parser.add_argument("--source-page", action="store_true",
                        help="print web/index.html with the window written in, and stop")
    args = parser.parse_args()
    if args.source_page:
        sys.stdout.buffer.write(source_page().encode("utf-8"))
        return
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
    single.write_bytes(page(script, wasm, version))

    folder = output / f"passplot-{version}-web"
    shutil.rmtree(folder, ignore_errors=True)
    hosted_folder(folder, script, wasm, version)
    zip_path = output / f"passplot-{version}-web.zip"
    write_zip(zip_path, folder)

    for path in (single, zip_path):
        print(f"{path}: {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
