# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop accessibility stack for one test, started and ended by the test itself.

Inside a D-Bus session of its own (run the test under dbus-run-session), Session starts the
accessibility bus (at-spi-bus-launcher), the AT-SPI registry on it, switches accessibility on
(org.a11y.Status IsEnabled) and optionally a private X server (Xvfb). Every process it starts is
ended by its pid when the session closes. The pyatspi helpers below read what a screen reader
reads: the tree under the program's window, names, roles, relations and events.
"""

import os
import signal
import subprocess
import tempfile
import time

from gi.repository import Gio, GLib

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
TITLE = "Расхождение с целью в море"
# Accessibility switched on, as a desktop's settings switch it on.
SWITCHES = ["IsEnabled"]


def wait_for(condition, timeout, what):
    """Pumps the main loop until condition() is true; raises after timeout seconds."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(0.05)


def pump(seconds):
    """Lets events arrive for the given time."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


class Session:
    def __init__(self, xvfb=True):
        self.xvfb = xvfb
        self.processes = []  # (name, Popen), ended in reverse order
        # A runtime folder of the session's own (sockets, the accessibility bus's among them),
        # and settings kept in memory, so that nothing is shared with the machine's desktop.
        self.runtime = tempfile.TemporaryDirectory(prefix="passplot-a11y-")
        os.chmod(self.runtime.name, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name, GSETTINGS_BACKEND="memory")

    def start(self, name, argv, env=None, **kwargs):
        """Starts a process of the session; it is ended by its pid when the session closes."""
        process = subprocess.Popen(argv, env=env or self.env, **kwargs)
        self.processes.append((name, process))
        return process

    def end(self, process, grace=5.0):
        """Ends one process by its pid: SIGTERM, then SIGKILL after grace seconds. Returns its
        exit code, or None if it had to be killed."""
        if process.poll() is None:
            os.kill(process.pid, signal.SIGTERM)
            try:
                return process.wait(grace)
            except subprocess.TimeoutExpired:
                os.kill(process.pid, signal.SIGKILL)
                process.wait()
                return None
        return process.returncode

    def __enter__(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise RuntimeError("run under dbus-run-session: no D-Bus session bus")
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        for _, process in reversed(self.processes):
            self.end(process)
        self.processes.clear()
        self.runtime.cleanup()

    def _open(self):
        if self.xvfb:
            read_end, write_end = os.pipe()
            # -noreset: Xvfb otherwise resets when its last client goes, refusing connections.
            self.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                "-noreset", "-screen", "0", "1024x768x24"], pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as pipe:
                display = pipe.readline().strip()
            if not display:
                raise RuntimeError("Xvfb did not start")
            self.env["DISPLAY"] = ":" + display
            self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        # The launcher owns org.a11y.Bus on the session bus and runs the accessibility bus.
        launcher_env = dict(self.env)
        launcher_env.pop("DISPLAY", None)
        self.start("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"], env=launcher_env)
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        wait_for(lambda: self._has_owner(session, "org.a11y.Bus"), 20, "org.a11y.Bus")
        for switch in SWITCHES:
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                              "Set", GLib.Variant("(ssv)", ("org.a11y.Status", switch,
                                                            GLib.Variant("b", True))),
                              None, Gio.DBusCallFlags.NONE, 5000, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        # The registry, started here rather than on demand so that it is one of ours.
        self.start("at-spi2-registryd", [REGISTRY])
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        wait_for(lambda: self._has_owner(bus, "org.a11y.atspi.Registry"), 20,
                 "the AT-SPI registry")
        bus.close_sync(None)
        # Only for this process's client. A Qt program given the address this way connects
        # before its bridge listens, and never registers: it finds the bus through the launcher.
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        if self.xvfb:
            os.environ["DISPLAY"] = self.env["DISPLAY"]

    @staticmethod
    def _has_owner(connection, name):
        return connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "NameHasOwner",
                                    GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]

    def program_env(self, **extra):
        """The environment for the program: accessibility on, numbers with a decimal point."""
        env = dict(self.env)
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   LC_ALL="C", LANG="C")
        env.update(extra)
        return env


# --- What a screen reader reads (pyatspi; import it only once the session is open) ---------


def find_window(pid, timeout=30):
    """The program's top-level window with the program's title, found on the desktop."""
    import pyatspi

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for window in app:
                    if window is not None and window.name == TITLE:
                        return window
            except Exception:
                continue
        return None

    return wait_for(look, timeout, "the window titled %r" % TITLE)


def walk(node):
    """node and every object below it, in tree order."""
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def role(node):
    """node's role by its name, for messages; roles are compared by has_role."""
    return node.getRoleName()


# The members of Atspi.Role a role's name stands for, where the name has changed: AT-SPI 2.56
# calls the push button "button" (Atspi.Role.BUTTON), earlier versions "push button".
ROLE_MEMBERS = {"push button": ["PUSH_BUTTON", "BUTTON"]}


def has_role(node, *role_names):
    """Whether node's role is one of role_names ("label", "push button"), compared by the
    role's value in Atspi.Role, not by the name the installed AT-SPI gives it."""
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    roles = set()
    for role_name in role_names:
        for member in ROLE_MEMBERS.get(role_name, [role_name.upper().replace(" ", "_")]):
            if hasattr(Atspi.Role, member):
                roles.add(getattr(Atspi.Role, member))
    if not roles:
        raise AssertionError("no AT-SPI role named %s" % (role_names,))
    return node.getRole() in roles


def find(root, role_name, name):
    for node in walk(root):
        if node.name == name and has_role(node, role_name):
            return node
    raise AssertionError("no %s named %r under the window" % (role_name, name))


def press(node, action="Press"):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            actions.doAction(i)
            return
    raise AssertionError("%r has no action %r" % (node.name, action))


def labelled_by(node):
    """The names of the objects that label node (its labelled-by relations)."""
    import pyatspi

    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.extend(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return names
