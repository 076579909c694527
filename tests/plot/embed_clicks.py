#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the first COUNT of the cross-build check's seeded clicks as a C++ string literal.

Usage: embed_clicks.py OUTPUT COUNT

The clicks are make_clicks.py's, with its seed: the first lines of the cross-build check's
file, one a line, tab-separated. The output defines `seeded_clicks`, the lines in one raw
string, for tests that must run where no file can be read.
"""
import os
import sys

# Importing make_clicks from the source tree must not write its bytecode there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "crossbuild"))
import make_clicks  # noqa: E402


def main():
    output, count = sys.argv[1], int(sys.argv[2])
    text = "".join(line + "\n" for line in make_clicks.lines(count))
    if ")clicks\"" in text:
        sys.exit("a click holds the literal's end")
    with open(output, "w", encoding="utf-8", newline="\n") as file:
        file.write("// Made by tests/plot/embed_clicks.py: the cross-build check's first "
                   f"{count} clicks.\n")
        file.write(f'inline constexpr const char seeded_clicks[] = R"clicks({text})clicks";\n')


if __name__ == "__main__":
    main()
