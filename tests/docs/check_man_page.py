#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_man_page.py SOURCE-DIR: the manual page and the user's guides tell the same window.

Reads the manual page's source (dist/man/passplot.1.scd.in), the user's guide in English
(docs/user-guide.md) and in Russian (docs/user-guide.ru.md), the README's example and the
window's table (web/layout.json), and holds them to one another:
- the fields, in the window's order (a time field, then «Пеленг1», «Дистанция1», ...), and
  the number each field holds at start;
- the results' captions («Курс цели», ..., «Изменить скорость»);
- the eight results on the defaults (16, 10, 9, 44, -36, 126, 11, 15), in the same order.
Prints each difference and exits 1 if there is one.
"""

import json
import os
import re
import sys

CAPTION = re.compile(r"«([^»]+)»")
INTEGER = re.compile(r"-?\d+")


def field_key(name):
    """«Пеленг1» (field) -> Пеленг1; a time field's name, in any language, -> (time)."""
    name = re.sub(r"\((row|строка) «[^»]+»\)", "", name)
    caption = CAPTION.search(name)
    return caption.group(1) if caption else "(time)"


def man_sections(path):
    """{section: [(entry, description)]} of the scdoc page's definition lists, and the text."""
    with open(path, encoding="utf-8") as page:
        text = page.read()
    sections = {}
    for section in re.split(r"^# ", text, flags=re.M)[1:]:
        title, _, body = section.partition("\n")
        lines = body.splitlines()
        entries = []
        for k, line in enumerate(lines):
            if line and not line.startswith("\t") and k + 1 < len(lines) and lines[k + 1].startswith("\t"):
                description = []
                for following in lines[k + 1:]:
                    if not following.startswith("\t"):
                        break
                    description.append(following.strip())
                entries.append((line.strip(), " ".join(description)))
        sections[title.strip()] = (entries, body)
    return sections


def table(path, header):
    """The rows of the Markdown table whose header row starts with `header`, as cell lists."""
    with open(path, encoding="utf-8") as markdown:
        lines = markdown.read().splitlines()
    for k, line in enumerate(lines):
        if line.startswith(header):
            rows = []
            for row in lines[k + 2:]:
                if not row.startswith("|"):
                    break
                rows.append([cell.strip() for cell in re.split(r"(?<!\\)\|", row)[1:-1]])
            return rows
    raise SystemExit(f"{path}: no table headed {header!r}")


def distinct(names):
    seen = []
    for name in names:
        if name not in seen:
            seen.append(name)
    return seen


def numbers(text):
    return [int(n) for n in INTEGER.findall(text)]


def main():
    root = sys.argv[1]
    source = lambda *parts: os.path.join(root, *parts)
    told = {}

    man = man_sections(source("dist", "man", "passplot.1.scd.in"))
    fields, _ = man["FIELDS"]
    results, results_text = man["RESULTS"]
    told["the manual page"] = {
        "fields": [field_key(name) for name, _ in fields],
        "values at start": [numbers(re.search(r"at start ([^;.]*)", d).group(1))
                            for name, d in fields if CAPTION.search(name)],
        "results": distinct(CAPTION.search(name).group(1) for name, _ in results),
        "results on the defaults": numbers(
            re.search(r"With the values at start the results are:(.*?)\n\n", results_text,
                      re.S).group(1)),
    }

    for language, path, field_header, result_header in [
            ("English", source("docs", "user-guide.md"), "| Field |", "| Result |"),
            ("Russian", source("docs", "user-guide.ru.md"), "| Поле |", "| Результат |")]:
        field_rows = table(path, field_header)
        result_rows = table(path, result_header)
        told[f"the user's guide in {language}"] = {
            "fields": [field_key(row[0]) for row in field_rows],
            "values at start": [numbers(row[2]) for row in field_rows if CAPTION.search(
                re.sub(r"\((row|строка) «[^»]+»\)", "", row[0]))],
            "results": distinct(CAPTION.search(row[0]).group(1) for row in result_rows),
            "results on the defaults": [n for row in result_rows for n in numbers(row[2])],
        }

    example = table(source("README.md"), "| «Курс цели» |")
    with open(source("README.md"), encoding="utf-8") as readme:
        header = next(line for line in readme if line.startswith("| «Курс цели» |"))
    told["the README's example"] = {
        "results": CAPTION.findall(header),
        "results on the defaults": [n for cell in example[0] for n in numbers(cell)],
    }

    with open(source("web", "layout.json"), encoding="utf-8") as layout_file:
        layout = json.load(layout_file)
    controls = {control["name"]: control for control in layout["controls"]}
    panels = sorted((c for c in layout["controls"] if c["kind"] == "panel"), key=lambda c: c["y"])
    window_fields, window_values, window_results = [], [], []
    for panel in panels:
        for control in sorted((c for c in layout["controls"] if c.get("parent") == panel["name"]),
                              key=lambda c: c["x"]):
            if control["kind"] == "time":
                window_fields.append("(time)")
            elif control["kind"] == "label" and "buddy" in control:
                window_fields.append(control["text"])
                window_values.append(numbers(controls[control["buddy"]]["text"]))
            elif control["kind"] == "label" and not re.fullmatch(r"Label\d+", control["text"]):
                window_results.append(control["text"])
    told["the window (web/layout.json)"] = {
        "fields": window_fields,
        "values at start": window_values,
        "results": sorted(window_results),
    }

    differences = []
    for what in ["fields", "values at start", "results", "results on the defaults"]:
        holders = [(who, said[what]) for who, said in told.items() if what in said]
        first_who, first = holders[0]
        differing = []
        for who, said in holders[1:]:
            # The window's table has the results' captions in its rows' order, not the pages'.
            same = sorted(said) == sorted(first) if who.startswith("the window") else said == first
            if not same:
                differing.append(f"{what}: {first_who} says {first}, {who} says {said}")
        if not differing:
            print(f"{what}: {first}, the same in {len(holders)}: " + ", ".join(w for w, _ in holders))
        differences += differing
    for difference in differences:
        print(difference)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
