#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""atspi_test.py PASSPLOT: what a screen reader gets from the real program, through the real
accessibility bus (run under dbus-run-session).

The program runs under a private Xvfb with accessibility on; a pyatspi client finds its window,
presses the button through its action and checks, as a screen reader reads them: every result's
caption and number in its name, one change event per changed result and none for the others,
captions linked to their fields, the time fields' value and range, and rows that are plain
groupings, in reading order, with no window-like container inside the window. Then it changes
the passing distance through EditableText, presses again and checks the four results that
depend on it, and only them, changed. Last, the palettes' menu as it is heard: opened with the
menu key (by X key events through xdotool), each item named and the one in force checked as the
focus moves onto it, and after «Ночь» is chosen, «Ночь» checked alone. Exit code 0 when
everything holds; every failure is printed.
"""

import re
import subprocess
import sys

from gi.repository import GLib

# a11y_session is read from the source tree, which a test run leaves as it found it: no
# __pycache__ beside it.
sys.dont_write_bytecode = True
from a11y_session import (  # noqa: E402
    Session, find, find_window, has_role, labelled_by, press, pump, role, walk, wait_for)

# The results of the defaults, by the accessible name each is read by: its caption (the second
# of a pair says so), then its number.
DEFAULTS = [
    ("Курс цели", "16"),
    ("Скорость цели", "10"),
    ("Дистанция расхождения", "9"),
    ("По пеленгу", "44"),
    ("Изменить курс, первый вариант", "-36"),
    ("Изменить курс, второй вариант", "126"),
    ("Изменить скорость, первый вариант", "11"),
    ("Изменить скорость, второй вариант", "15"),
]
# With the passing distance 30 instead of 20: the four alternatives change, the rest stay.
WIDER = dict(DEFAULTS)
WIDER.update({
    "Изменить курс, первый вариант": "-32",
    "Изменить курс, второй вариант": "122",
    "Изменить скорость, первый вариант": "10",
    "Изменить скорость, второй вариант": "16",
})
FIELDS = ["Пеленг1", "Дистанция1", "Пеленг2", "Дистанция2", "Курс мой", "Скорость",
          "Дистанция расхождения"]
WINDOW_ROLES = {"frame", "window", "dialog"}
CHANGE_EVENTS = ["object:property-change:accessible-name", "object:text-changed",
                 "object:property-change:accessible-value"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def results_under(window):
    """The result labels, by caption: the labels whose name begins with a result's caption and
    goes on with more text."""
    found = {}
    for node in walk(window):
        if not has_role(node, "label"):
            continue
        for caption, _ in DEFAULTS:
            if node.name.startswith(caption + " ") and not any(
                    other != caption and other.startswith(caption)
                    and node.name.startswith(other) for other, _ in DEFAULTS):
                found[caption] = node
    return found


def extents(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.y, box.x


def check_tree(window):
    for node in walk(window):
        if node is not window:
            check(not has_role(node, *WINDOW_ROLES),
                  "a %s inside the window (%r): read as a window of its own" % (role(node), node.name))
    rows = [child for child in window]
    check(all(has_role(row, "panel") for row in rows),
          "rows should be plain groupings (panel): %s" % [role(row) for row in rows])
    for container in [window] + rows:
        places = [extents(child) for child in container if child is not None]
        check(places == sorted(places),
              "children of %s %r not in reading order: %s" % (role(container), container.name, places))


def check_fields(window):
    for caption in FIELDS:
        field = find(window, "text", caption)
        check(labelled_by(field) == [caption],
              "%r should be labelled by its caption, is by %s" % (caption, labelled_by(field)))
    for name in ["Время1", "Время2"]:
        field = find(window, "spin button", name)
        text = field.queryText().getText(0, -1)
        match = re.fullmatch(r"(\d{1,2}):(\d\d)", text)
        if check(match is not None, "%s reads %r, not a time" % (name, text)):
            value = field.queryValue()
            minute = int(match.group(1)) * 60 + int(match.group(2))
            check((value.currentValue, value.minimumValue, value.maximumValue) == (minute, 0, 1439),
                  "%s at %s: value %s in [%s, %s], wanted %d in [0, 1439]" % (
                      name, text, value.currentValue, value.minimumValue, value.maximumValue, minute))


# The captions, by the text they are read as: the field each labels ("" for none). Two captions
# read «Дистанция расхождения»: the passing distance's field's and the result's.
CAPTIONS = {caption: [caption] for caption in FIELDS}
CAPTIONS["Дистанция расхождения"] = ["", "Дистанция расхождения"]
for caption in ["Курс цели", "Скорость цели", "По пеленгу", "Изменить курс", "Изменить скорость"]:
    CAPTIONS[caption] = [""]


def check_captions(window):
    """Each caption as a screen reader has it: no value, and no relation but label-for its own
    field (every relation listed, its kind too)."""
    import pyatspi

    seen = {}
    for node in walk(window):
        if has_role(node, "label") and node.name in CAPTIONS:
            kinds = []
            for relation in node.getRelationSet():
                targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
                kinds.append((relation.getRelationType(), targets))
            labelled = [targets[0] for kind, targets in kinds
                        if kind == pyatspi.RELATION_LABEL_FOR and len(targets) == 1]
            check(len(kinds) == len(labelled),
                  "caption %r has relations %s, wanted label-for alone" % (node.name, kinds))
            seen.setdefault(node.name, []).append(labelled[0] if labelled else "")
            try:
                value = node.queryValue().currentValue
                check(False, "caption %r has a value, %r" % (node.name, value))
            except NotImplementedError:
                pass
    for caption, fields in CAPTIONS.items():
        check(sorted(seen.get(caption, [])) == sorted(fields),
              "caption %r labels %s, wanted %s" % (caption, seen.get(caption), fields))


def click_and_check(window, button, expected, changed, events):
    events.clear()
    press(button)
    results = {}

    def all_shown():
        results.update(results_under(window))
        return all(caption in results and results[caption].name == "%s %s" % (caption, number)
                   for caption, number in expected.items())

    try:
        wait_for(all_shown, 10, "the results")
    except AssertionError:
        pass
    pump(0.5)  # any late or repeated event
    for caption, number in expected.items():
        node = results.get(caption)
        if not check(node is not None, "no result read as %r followed by its number" % caption):
            continue
        check(node.name == "%s %s" % (caption, number),
              "result read as %r, wanted %r" % (node.name, "%s %s" % (caption, number)))
        count = sum(1 for source in events if source == node)
        wanted = 1 if caption in changed else 0
        check(count == wanted, "%r: %d change events, wanted %d" % (caption, count, wanted))


PALETTES = ["День", "Сумерки", "Ночь"]
MENU_ITEM_ROLES = ("menu item", "check menu item", "radio menu item")


def keys(*names):
    """Presses keys as X key events, to the window under the pointer."""
    subprocess.run(["xdotool", "key", *names], check=True, timeout=10)


def heard_menu(focused, opening_keys, checked):
    """Opens the window's menu with opening_keys, moves onto its first item, and checks the menu
    as the focus events make a screen reader read it: a popup menu named «Палитра» holding the
    three palettes as menu items, only checked (a name) marked checked. Closes it with Escape."""
    import pyatspi

    focused.clear()
    keys(*opening_keys)
    keys("Down")
    try:
        item = wait_for(lambda: focused[-1] if focused else None, 10, "a menu item focused")
    except AssertionError:
        check(False, "%s then Down: no menu item took the focus" % "+".join(opening_keys))
        return
    menu = item.parent
    check(menu is not None and has_role(menu, "popup menu") and menu.name == "Палитра",
          "the focused %s %r is not in a popup menu named 'Палитра' (%s %r)" % (
              role(item), item.name, menu and role(menu), menu and menu.name))
    items = [child for child in menu] if menu is not None else []
    check([child.name for child in items] == PALETTES,
          "the menu's items read %s, wanted %s" % ([child.name for child in items], PALETTES))
    for child in items:
        check(has_role(child, *MENU_ITEM_ROLES), "%r read as a %s" % (child.name, role(child)))
    marked = [child.name for child in items if child.getState().contains(pyatspi.STATE_CHECKED)]
    check(marked == [checked], "checked in the menu: %s, wanted [%r]" % (marked, checked))
    check(item.name == PALETTES[0], "the first item focused is %r" % item.name)
    keys("Escape")


def check_palette_menu(window):
    import pyatspi

    focused = []

    def on_focus(event):
        try:
            if event.detail1 and has_role(event.source, *MENU_ITEM_ROLES):
                focused.append(event.source)
        except GLib.Error:
            pass  # an object gone by the time its event is read: a menu closed since

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pump(1.0)
    # The pointer in the window (on no field, which has its own menu): without a window manager
    # the keyboard's events go to the window under the pointer.
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + 330), str(box.y + 230)], check=True,
                   timeout=10)
    heard_menu(focused, ["Menu"], "День")
    keys("Menu")
    keys("Up", "Return")  # «Ночь», the last item
    pump(0.5)
    heard_menu(focused, ["shift+F10"], "Ночь")
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


def main():
    program = sys.argv[1]
    with Session() as session:
        import pyatspi

        app = session.start("passplot", [program], env=session.program_env())
        window = find_window(app.pid)
        check_tree(window)
        check_fields(window)
        check_captions(window)

        events = []
        listener = lambda event: events.append(event.source)
        pyatspi.Registry.registerEventListener(listener, *CHANGE_EVENTS)
        pump(1.0)  # the program learns of the listener from the registry

        button = find(window, "push button", "Расчёт")
        click_and_check(window, button, dict(DEFAULTS), {c for c, _ in DEFAULTS}, events)

        distance = find(window, "text", "Дистанция расхождения")
        distance.queryEditableText().setTextContents("30")
        wait_for(lambda: distance.queryText().getText(0, -1) == "30", 5, "the field to read 30")
        changed = {c for c, n in WIDER.items() if dict(DEFAULTS)[c] != n}
        click_and_check(window, button, WIDER, changed, events)

        pyatspi.Registry.deregisterEventListener(listener, *CHANGE_EVENTS)
        check_palette_menu(window)
        code = session.end(app)
        check(code is not None, "the program did not end on SIGTERM")
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("every result read with its caption and number; events once per changed result; "
          "the palettes' menu read with the one in force checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
