#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""wayland_test.py PASSPLOT [CLICK-DRIVER]: the program natively on Wayland (run under
dbus-run-session).

Starts weston headless with a private runtime folder, the accessibility bus and registry, and
the program with QT_QPA_PLATFORM=wayland and no X display. Through AT-SPI it finds the window by
its title, presses «Расчёт» and reads the eight results of the defaults. Then, given the
preloaded click driver (tests/hardening), it runs the program again and lets the driver click
and close the window: the process must end with 0 within 20 s. Every process is ended by its
pid.
"""

import os
import subprocess
import sys

# a11y_session is read from the source tree, which a test run leaves as it found it: no
# __pycache__ beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from a11y_session import Session, find, find_window, has_role, press, walk, wait_for  # noqa: E402

RESULTS = ["Курс цели 16", "Скорость цели 10", "Дистанция расхождения 9", "По пеленгу 44",
           "Изменить курс, первый вариант -36", "Изменить курс, второй вариант 126",
           "Изменить скорость, первый вариант 11", "Изменить скорость, второй вариант 15"]
SOCKET = "wayland-passplot"


def main():
    program = sys.argv[1]
    driver = sys.argv[2] if len(sys.argv) > 2 else None
    with Session(xvfb=False) as session:
        runtime = session.env["XDG_RUNTIME_DIR"]
        session.start("weston", ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET,
                                 "--idle-time=0"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(os.path.join(runtime, SOCKET)), 20, "weston's socket")
        env = session.program_env(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET)
        env.pop("DISPLAY", None)

        app = session.start("passplot", [program], env=env)
        window = find_window(app.pid)  # by its title
        press(find(window, "push button", "Расчёт"))
        names = lambda: {node.name for node in walk(window) if has_role(node, "label")}
        try:
            wait_for(lambda: set(RESULTS) <= names(), 10, "the eight results")
        except AssertionError:
            print("FAIL: results read:", sorted(names()))
            return 1
        session.end(app)

        if driver:
            closed = session.start("passplot", [program], env=dict(env, LD_PRELOAD=driver),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                code = closed.wait(20)
            except subprocess.TimeoutExpired:
                print("FAIL: still running 20 s after start: its window was closed by then")
                return 1
            if code != 0:
                print("FAIL: exit code %d after its window was closed" % code)
                return 1
    print("on Wayland: the title, the eight results after a click%s" %
          (", and exit code 0 once closed" if driver else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
