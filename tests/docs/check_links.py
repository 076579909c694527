#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_links.py SOURCE-DIR: every relative link of the project's Markdown resolves.

Reads README.md, docs/*.md and tests/README.md under SOURCE-DIR. Each link or image outside
code, [text](target) or [name]: target, whose target is not a URL with a scheme, must name a
file or folder of the tree; a #anchor, alone or after a Markdown file, must be a heading of
that file, spelled as GitHub spells a heading's anchor ("## Fields and results" is
#fields-and-results, a second heading of the same text #...-1). Prints each link that does
not resolve, with its file and line, and exits 1 if there is one.
"""

import glob
import os
import re
import sys

INLINE = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
DEFINITION = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
HEADING = re.compile(r"^\s{0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s{0,3}(```|~~~)")


def lines_outside_code(text):
    """(number, line) for each line outside fenced code, with `code spans` blanked."""
    fenced = None
    for number, line in enumerate(text.splitlines(), 1):
        fence = FENCE.match(line)
        if fence:
            if fenced is None:
                fenced = fence.group(1)
            elif fence.group(1) == fenced:
                fenced = None
            continue
        if fenced is None and not line.startswith("    "):
            yield number, re.sub(r"`[^`]*`", lambda m: " " * len(m.group(0)), line)


def slug(heading):
    """GitHub's anchor of a heading's text: markup dropped, lower case, punctuation out,
    spaces to hyphens ("The window on a desktop" -> "the-window-on-a-desktop")."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"[`*_]", "", text).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen = {}
        found = set()
        with open(path, encoding="utf-8") as markdown:
            for _, line in lines_outside_code(markdown.read()):
                heading = HEADING.match(line)
                if heading:
                    base = slug(heading.group(2))
                    count = seen.get(base, 0)
                    seen[base] = count + 1
                    found.add(base if count == 0 else f"{base}-{count}")
        cache[path] = found
    return cache[path]


def targets(text):
    for number, line in lines_outside_code(text):
        for match in INLINE.finditer(line):
            yield number, match.group(1)
        definition = DEFINITION.match(line)
        if definition:
            yield number, definition.group(1)


def main():
    root = os.path.abspath(sys.argv[1])
    files = [os.path.join(root, "README.md"), os.path.join(root, "tests", "README.md")]
    files += sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    broken = []
    links = 0
    for path in files:
        if not os.path.exists(path):
            broken.append(f"{os.path.relpath(path, root)}: missing")
            continue
        with open(path, encoding="utf-8") as markdown:
            text = markdown.read()
        for number, target in targets(text):
            if not target or SCHEME.match(target):
                continue
            links += 1
            where = f"{os.path.relpath(path, root)}:{number}: {target}"
            name, _, anchor = target.partition("#")
            resolved = os.path.normpath(os.path.join(os.path.dirname(path), name)) if name else path
            if not os.path.exists(resolved):
                broken.append(f"{where}: no such file")
            elif not resolved.startswith(root + os.sep):
                broken.append(f"{where}: outside the tree")
            elif anchor and not resolved.endswith(".md"):
                broken.append(f"{where}: an anchor in a file that is not Markdown")
            elif anchor and anchor not in anchors(resolved):
                broken.append(f"{where}: no heading with this anchor")
    for line in broken:
        print(line)
    print(f"{links} relative links in {len(files)} files, {len(broken)} that do not resolve")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
