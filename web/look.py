#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the window's look (web/look.json: the palettes, their colours, the text sizes) into the
page's sources, where each holds a marker in its place:

  palette.css  /* @PALETTE_ROWS@ */       the palettes' rows of roles, one rule a palette
  palette.js   /* @PALETTES@ */ []        the palettes' names, labels and bar colours, in order
  fit.js       /* @TEXT_TWELFTHS@ */ []   the text sizes tried, in twelfths

web/build.py makes the page from the filled sources, and the page's test server
(tests/web/server.js) serves them filled, from this module's output:
  look.py     prints {"palette.css": "...", "palette.js": "...", "fit.js": "..."} as JSON
"""
import json
import re
import sys
from pathlib import Path

WEB = Path(__file__).resolve().parent
LOOK = WEB / "look.json"


def load():
    """web/look.json as a dict."""
    return json.loads(LOOK.read_text(encoding="utf-8"))


def short_hex(color):
    """A colour in its shortest hex form: "#000000" -> "#000", "#1c1c1c" -> "#1c1c1c"."""
    digits = color[1:]
    if len(digits) == 6 and digits[0::2] == digits[1::2]:
        return "#" + digits[0::2]
    return color


def page_colors(look, palette):
    """The page's roles in palette, as palette.css gives them: {"--page": "#161616", ...}. A
    value that names a window role is that role's colour in the palette. Roles the palette
    leaves out are not in it."""
    window = {row["role"]: row for row in look["windowRoles"]["roles"]}
    colors = {}
    for row in look["pageRoles"]["roles"]:
        value = row.get(palette)
        if value is None:
            continue
        if value in window:
            value = short_hex(window[value][palette])
        colors[row["role"]] = value
    return colors


def css_rows(look):
    """The rule of each palette, day first (and the root's, without a palette chosen)."""
    notes = look["pageRoles"].get("notes", {})
    about = {row["role"]: row.get("about") for row in look["pageRoles"]["roles"]}
    rules = []
    for index, palette in enumerate(p["name"] for p in look["palettes"]):
        lines = [(":root,\n" if index == 0 else "") + f':root[data-palette="{palette}"] {{']
        for role, value in page_colors(look, palette).items():
            line = f"  {role}: {value};"
            # The first palette's rule says what each role is.
            lines.append(f"{line:<31} /* {about[role]} */" if index == 0 and about[role] else line)
        if palette in notes:
            lines.append(f"  /* {notes[palette]} */")
        rules.append("\n".join(lines) + "\n}")
    return "\n\n".join(rules)


def palettes_js(look):
    """The palettes as palette.js's list: [{ name: 'day', label: 'День', bar: '#f0f0f0' }, ...],
    bar the palette's --window, as palette.css has it."""
    rows = "".join(f"    {{ name: '{p['name']}', label: '{p['label']}', "
                   f"bar: '{page_colors(look, p['name'])['--window']}' }},\n"
                   for p in look["palettes"])
    return f"[\n{rows}  ]"


def twelfths_js(look):
    """The text sizes in twelfths, as fit.js's list: [12, 11, 10, 9, 8]."""
    twelfths = look["textSizes"]["twelfths"]
    steps = {a - b for a, b in zip(twelfths, twelfths[1:])}
    if twelfths[0] != 12 or len(steps) != 1 or steps.pop() <= 0:
        raise ValueError(f"look.json's textSizes.twelfths start at 12 and fall evenly: {twelfths}")
    return json.dumps(twelfths).replace(",", ", ").replace(",  ", ", ")


MARKERS = {
    "palette.css": ("/* @PALETTE_ROWS@ */", css_rows),
    "palette.js": ("/* @PALETTES@ */ []", palettes_js),
    "fit.js": ("/* @TEXT_TWELFTHS@ */ []", twelfths_js),
}


def filled(name, look=None):
    """The text of web/<name> with the look put in place of its marker; any other file as it is."""
    text = (WEB / name).read_text(encoding="utf-8")
    if name not in MARKERS:
        return text
    marker, make = MARKERS[name]
    if text.count(marker) != 1:
        raise ValueError(f"web/{name} does not hold {marker!r} once")
    return text.replace(marker, make(look or load()))


def main():
    look = load()
    json.dump({name: filled(name, look) for name in MARKERS}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
