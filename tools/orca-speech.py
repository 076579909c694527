#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""orca-speech.py PASSPLOT [DEBUG-FILE]: what the Orca screen reader speaks for the window.

Run under dbus-run-session (tools/orca-speech.sh does). Starts a private Xvfb, the
accessibility bus and registry, the program, presses «Расчёт» through its accessible action,
then starts Orca headless (no speech synthesiser; its debug file records every utterance) and
reviews the window with Orca's flat review keys, item by item from the top left, as a user of
the desktop keyboard layout does (Insert+KP_7 to the top, then KP_6 for each next item: a word
of a text, or a field). Prints each utterance.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

# a11y_session is read from the source tree, which a test run leaves as it found it: no
# __pycache__ beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "a11y"))
from a11y_session import Session, find, find_window, press, pump  # noqa: E402

ITEMS = 60  # more than the window has: the review stays on its last item


def utterances(debug_file):
    with open(debug_file, encoding="utf-8", errors="replace") as log:
        return re.findall(r"SPEECH OUTPUT: '(.*?)'", log.read())


def key(session, *keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], env=session.env, check=True)


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="passplot-orca-") as folder, Session() as session:
        debug_file = sys.argv[2] if len(sys.argv) > 2 else os.path.join(folder, "orca-debug.out")
        prefs = os.path.join(folder, "prefs")
        os.makedirs(prefs)
        # No speech synthesiser: the utterances go to the debug file only.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump({"general": {"speechServerFactory": "", "enableSpeech": True},
                       "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"]}}}, settings)

        # Orca writes its debug file through a block buffer, flushed only at a clean exit: a
        # line buffer lets the utterances be read while it runs.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.debug\n"
                                 "if orca.debug.debugFile:\n"
                                 "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")

        app = session.start("passplot", [program], env=session.program_env())
        window = find_window(app.pid)
        press(find(window, "push button", "Расчёт"))
        # No window manager activates the window under a bare X server: its accessible focus
        # action does, so that it is the active window Orca reviews.
        window.queryComponent().grabFocus()
        pump(1.0)

        orca = session.start("orca", ["orca", "--replace", "-u", prefs, "--debug-file", debug_file],
                             env=dict(session.env, HOME=folder), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and not os.path.exists(debug_file):
            time.sleep(0.2)
        time.sleep(5)  # Orca finds the desktop and the window with the focus
        before = len(utterances(debug_file))
        key(session, "Insert+KP_Home")
        for _ in range(ITEMS):
            key(session, "KP_Right")
        time.sleep(2)
        spoken = utterances(debug_file)[before:]
        session.end(orca)
        session.end(app)
    for line in spoken:
        print(line)
    return 0 if spoken else 1


if __name__ == "__main__":
    sys.exit(main())
