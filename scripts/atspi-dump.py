#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads both programs as a screen reader does, through AT-SPI.

    atspi-dump.py [--check] [--bin FOLDER]

Starts klikan and klikbau one after the other on a display of their own (Xvfb)
and an accessibility bus of their own (dbus-run-session and at-spi2-core's bus
launcher), with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, opens every window of each
(the buttons through AT-SPI's own actions, the context menu's windows by the
menu key and their access keys; the menus' own popups are not part of the
tree AT-SPI offers), and prints every window's tree of roles and names, with the drawing's and the
chart's descriptions. With --check it also fails when a push button, spin
button, list, text field, slider or progress bar has no name, or when
klikan's drawing says nothing. Qt's offscreen platform offers no accessibility bridge,
hence the display.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

NAMED_ROLES = {"push button", "spin button", "list", "text", "slider", "progress bar"}
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "default", "bin"))
    args = parser.parse_args()
    if os.environ.get("ATSPI_DUMP_ON_BUS") != "1":
        sys.exit(OnOwnBus())
    sys.exit(DumpAll(os.path.abspath(args.bin), args.check))


def OnOwnBus():
    """Runs this script again inside a fresh session bus, on a display of its own."""
    runtime = tempfile.mkdtemp(prefix="atspi-dump-")
    os.chmod(runtime, 0o700)
    read_end, write_end = os.pipe()
    # Without -noreset the server starts afresh each time its last client leaves,
    # and drops a client that was connecting just then.
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        display = announced.readline().strip()
    # Settings and caches of the programs and their helpers go with the run.
    env = dict(os.environ, DISPLAY=":" + display, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(runtime, "config"),
               XDG_CACHE_HOME=os.path.join(runtime, "cache"),
               ATSPI_DUMP_ON_BUS="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    try:
        return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def DumpAll(folder, check):
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stderr=subprocess.DEVNULL)
    try:
        # Loading pyatspi while the launcher has not yet taken the bus's name
        # starts a second launcher; the two race for the name, and a program may
        # then take the bus of the one that lost.
        AwaitAccessibilityBus()
        import pyatspi
        problems = []
        for program, drive in (("klikan", OpenKlikanWindows), ("klikbau", lambda app: None)):
            problems += DumpProgram(pyatspi, os.path.join(folder, program), drive, check)
        for problem in problems:
            print("FEHLT:", problem, file=sys.stderr)
        return 1 if problems else 0
    finally:
        launcher.terminate()
        launcher.wait()


def DumpProgram(pyatspi, path, drive, check):
    process = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = Await(lambda: Application(pyatspi, process.pid), path)
        Await(lambda: Frames(app), "a window of " + path)
        drive(app)
        problems = []
        print("== " + os.path.basename(path))
        for window in Children(app):
            problems += Dump(window, 0, check, os.path.basename(path))
        if check and path.endswith("klikan") and not any("Knoten" in text for text in Descriptions(app)):
            problems.append(os.path.basename(path) + ": the drawing says nothing")
        return problems
    finally:
        process.terminate()
        process.wait()


def AwaitAccessibilityBus():
    """Returns once the accessibility bus and its registry are up."""
    from gi.repository import Gio
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    Await(lambda: NameHasOwner(session, "org.a11y.Bus"), "the accessibility bus org.a11y.Bus")
    address = Call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    Call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
         "StartServiceByName", ("org.a11y.atspi.Registry", 0), "(su)")
    Await(lambda: NameHasOwner(bus, "org.a11y.atspi.Registry"), "the AT-SPI registry")


def NameHasOwner(bus, name):
    return Call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", (name,), "(s)")[0]


def Call(bus, destination, path, interface, method, arguments=None, signature=None):
    from gi.repository import Gio, GLib
    parameters = GLib.Variant(signature, arguments) if signature else None
    reply = bus.call_sync(destination, path, interface, method, parameters, None,
                          Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()


def Await(find, what, seconds=120):
    """Gives up only after long enough for a loaded machine: nothing here is timed."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit("not found: " + what)


def Application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in Children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def Children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def Frames(app):
    """Every shown window: Qt puts each right below the application."""
    return [child for child in Children(app) if child is not None]


def Walk(node):
    yield node
    for child in Children(node):
        if child is not None:
            yield from Walk(child)


def Descriptions(app):
    return [node.description for node in Walk(app) if node.description]


def Find(app, role, name):
    for node in Walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def Press(app, name):
    button = Await(lambda: Find(app, "push button", name), "button " + name)
    button.queryAction().doAction(0)


def Title(node):
    """The window's title, which Qt gives the filler around its frame."""
    window = node
    while window.parent is not None and window.parent.getRoleName() != "application":
        window = window.parent
    return window.name


def Dump(node, depth, check, program):
    problems = []
    role = node.getRoleName()
    line = "  " * depth + role + " " + repr(node.name)
    if node.description:
        line += "  — " + node.description
    print(line)
    # A combo box's list of entries is Qt's own and takes the combo box's name.
    inside_combo = node.parent is not None and node.parent.getRoleName() == "combo box"
    if check and role in NAMED_ROLES and not node.name.strip() and not inside_combo:
        problems.append("%s: %s without a name in \"%s\"" % (program, role, Title(node)))
    for child in Children(node):
        if child is not None:
            problems += Dump(child, depth + 1, check, program)
    return problems


def Keys(window_title, *keys):
    """Types keys into the window with this title, as the keyboard would."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % window_title],
                            capture_output=True, text=True).stdout.split()
    if not window:
        raise SystemExit("no window " + window_title)
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(keys), check=True)


def Shown(app, title):
    return any(window.name == "Cliquen-Problem: " + title for window in Children(app))


def OpenKlikanWindows(app):
    """Opens one window after the other, each once the one before is shown."""
    Press(app, "Berechnen!")
    for button in ("Hilfe", "Version", "Heuristik"):
        Press(app, button)
        Await(lambda: Shown(app, button), "the window of " + button)
    # The context menu's windows, each by its access key.
    for key, title in (("e", "Exakte Lösung"), ("s", "Suche Schritt für Schritt"),
                       ("x", "Exakte Suche Schritt für Schritt"), ("c", "Clique prüfen"),
                       ("r", "Reduktion"), ("w", "Wie wächst der Aufwand?")):
        Keys("Cliquen-Problem", "Menu", key)
        Await(lambda: Shown(app, title), "the window " + title)


if __name__ == "__main__":
    main()
