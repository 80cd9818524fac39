#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks what a screen reader hears of klikan and klikbau, through AT-SPI's events.

    atspi-heard.py [--bin FOLDER]

On a display, an accessibility bus and a window manager of its own (as
atspi-dump.py starts them), it tabs through every window of both programs and
fails where a focus event names an object without a role or a name, or one
whose window, as a screen reader finds it (the nearest frame, dialog or window
above it), is not the active one: a screen reader drops such an event and says
nothing. It brings about each window's result ("Berechnen!", "Beantworten!",
the walk, a step of each replay, the check, the reduction, a growth run) and
fails where the notification a screen reader speaks does not follow with the
words expected, or where the growth run sends more than 100 events and 40 a
second. Nothing here is timed: it waits for every event it expects, giving up
only after two minutes.
"""
import argparse
import importlib.util
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GIVE_UP_SECONDS = 120
# The roles a screen reader takes for a window of their own.
WINDOW_ROLES = {"frame", "dialog", "window", "alert"}
MENU_WINDOWS = (("e", "Exakte Lösung"), ("s", "Suche Schritt für Schritt"),
                ("x", "Exakte Suche Schritt für Schritt"), ("c", "Clique prüfen"),
                ("r", "Reduktion"), ("w", "Wie wächst der Aufwand?"), ("l", "Lehrpfad"),
                ("a", "Arbeitsblatt"))


def Dump():
    found = importlib.util.spec_from_file_location("atspi_dump",
                                                  os.path.join(ROOT, "scripts", "atspi-dump.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "default", "bin"))
    args = parser.parse_args()
    dump = Dump()
    if os.environ.get("ATSPI_DUMP_ON_BUS") != "1":
        sys.exit(dump.OnOwnBus())
    sys.exit(CheckAll(dump, os.path.abspath(args.bin)))


class Heard:
    """The events of the bus as they come, read at once: their objects change later."""

    def __init__(self, pyatspi, window_manager):
        from gi.repository import GLib
        self.window_manager = window_manager
        self.context = GLib.MainContext.default()
        self.focused = []
        self.announced = []
        self.events = 0
        pyatspi.Registry.registerEventListener(self.Counted, "object")
        pyatspi.Registry.registerEventListener(self.Focused, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.Shown, "object:state-changed:showing")

    def Focused(self, event):
        if not event.detail1:
            return
        node = event.source
        self.focused.append({"role": node.getRoleName(), "name": node.name,
                             "window": WindowOf(node), "active": WindowIsActive(node),
                             "path": Path(node)})

    def Counted(self, event):
        self.events += 1

    def Shown(self, event):
        """A notification shown: what a screen reader says at once, wherever the focus is."""
        if event.detail1 and event.source.getRoleName() == "notification":
            self.announced.append(event.source.name)

    def Until(self, done, what):
        end = time.monotonic() + GIVE_UP_SECONDS
        while time.monotonic() < end:
            while self.context.pending():
                self.context.iteration(False)
            if done():
                return
            time.sleep(0.02)
        raise SystemExit("waited in vain for " + what)


def Path(node):
    """The object and everything above it, as a screen reader's log names them."""
    names = []
    while node is not None:
        names.append("%s %r" % (node.getRoleName(), node.name))
        node = node.parent
    return " < ".join(names)


def WindowAbove(node):
    """The window a screen reader finds above an object: the nearest object of a
    window's role, or else the one right below the application."""
    while node is not None and node.parent is not None:
        if node.getRoleName() in WINDOW_ROLES or node.parent.getRoleName() == "application":
            return node
        node = node.parent
    return node


def WindowOf(node):
    top = node
    while top.parent is not None and top.parent.getRoleName() != "application":
        top = top.parent
    return top.name


def WindowIsActive(node):
    import pyatspi
    window = WindowAbove(node)
    return window is not None and window.getState().contains(pyatspi.STATE_ACTIVE)


def Key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "20"] + list(keys), check=True)


def XWindow(title):
    pattern = "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in title)
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % pattern],
                          capture_output=True, text=True).stdout.split()


def Activate(heard, title):
    """Until the window manager, which may still be starting, has made the window active."""
    why = ["no window of that title on the display"]

    def Activated():
        heard.window_manager.Ensure()
        windows = XWindow(title)
        if not windows:
            return False
        done = subprocess.run(["xdotool", "windowactivate", "--sync", windows[0]],
                              capture_output=True, text=True)
        why[0] = done.stderr.strip()
        return done.returncode == 0
    try:
        heard.Until(Activated, "the window " + title + " made active")
    except SystemExit as failure:
        raise SystemExit("%s (%s)" % (failure, why[0]))


def TabThrough(heard, title, problems):
    """Tabs until the focus is back where it was first, each Tab awaited."""
    Activate(heard, title)
    seen = []
    for _ in range(40):
        before = len(heard.focused)
        Key("Tab")
        heard.Until(lambda: len(heard.focused) > before, "the focus after Tab in " + title)
        event = heard.focused[-1]
        key = (event["role"], event["name"])
        if seen and key == seen[0]:
            break
        seen.append(key)
        if not event["role"] or event["role"] in ("unknown", "filler") or not event["name"].strip():
            problems.append("%s: the focus on a %s without a name: %s"
                            % (title, event["role"], event["path"]))
        if not event["active"] or event["window"] != title:
            problems.append("%s: the focus on %s %r outside the active window"
                            % (title, event["role"], event["name"]))
    return problems


def AnnouncedAfter(heard, act, expected, problems, where, starts=False):
    """Acts, then waits for the announcement that ends the action: the one expected, or one
    that starts so."""
    before = len(heard.announced)
    act()
    heard.Until(lambda: len(heard.announced) > before, "an announcement in " + where)
    said = heard.announced[-1]
    if not (said.startswith(expected) if starts else said == expected):
        problems.append("%s: announced %r, not %r" % (where, said, expected))


def Window(dump, app, title):
    return next((w for w in dump.Children(app) if w.name == title), None)


def Within(dump, app, title, role, name):
    for node in dump.Walk(Window(dump, app, title)):
        if node.getRoleName() == role and node.name == name:
            return node
    raise SystemExit("no %s %r in %s" % (role, name, title))


def PressIn(dump, app, title, name):
    return lambda: Within(dump, app, title, "push button", name).queryAction().doAction(0)


def ResultsOfTheMenuWindows(dump, heard, app, title, problems):
    """Each window's result, as its window's button or field brings it."""
    name = title[len("Cliquen-Problem: "):]
    if name in ("Suche Schritt für Schritt", "Exakte Suche Schritt für Schritt"):
        AnnouncedAfter(heard, PressIn(dump, app, title, "Schritt"), "Schritt 1 von ", problems,
                       title, starts=True)
    elif name == "Clique prüfen":
        field = Within(dump, app, title, "text",
                       "Knoten auf der Zeichnung anklicken oder hier eingeben:")
        field.queryComponent().grabFocus()
        heard.Until(lambda: heard.focused and heard.focused[-1]["role"] == "text",
                    "the focus on the field of " + title)
        AnnouncedAfter(heard, lambda: Key("0", "space", "1", "space", "3", "space", "4"),
                       "Eine Clique: je zwei der Knoten sind verbunden. Maximal: lässt sich nicht "
                       "erweitern. Eine größte Clique: keine hat mehr Knoten.", problems, title)
    elif name == "Reduktion":
        AnnouncedAfter(heard, PressIn(dump, app, title, "Graph bauen"),
                       "Gebaut: 7 Knoten, 12 Kanten. Die Formel ist genau dann erfüllbar, wenn der "
                       "Graph eine Clique aus 3 Knoten hat.", problems, title)
        AnnouncedAfter(heard, PressIn(dump, app, title, "Größte Clique exakt"), "Clique (",
                       problems, title, starts=True)
    elif name == "Wie wächst der Aufwand?":
        GrowthRun(dump, heard, app, title, problems)


def GrowthRun(dump, heard, app, title, problems):
    """A short run; the window must not send much more than a few tens of events a second.
    Up to n = 16 checking every subset stays cheap, so the run is short in a sanitizer build on
    a loaded machine too, while its 240 graphs still come far faster than the window may speak."""
    for spin, value in (("Knoten n von", 5), ("Knoten n bis", 16), ("Graphen je n", 20)):
        Within(dump, app, title, "spin button", spin).queryValue().currentValue = value
    before = heard.events
    begun = time.monotonic()
    AnnouncedAfter(heard, PressIn(dump, app, title, "Start"), "Fertig: 12 Punkte, n = 5 bis 16.",
                   problems, title)
    seconds = time.monotonic() - begun
    sent = heard.events - before
    allowed = 100 + 40 * seconds
    print("%s: a run of %.1f s sent %d events" % (title, seconds, sent))
    if sent > allowed:
        problems.append("%s: a run of %.1f s sent %d events, more than %d"
                        % (title, seconds, sent, allowed))


def Ended(process):
    """Says so when the program ended before the test ended it: it crashed."""
    if process.poll() is not None:
        print("%s ended by itself, with %d" % (process.args[0], process.returncode),
              file=sys.stderr)


def Started(command):
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class WindowManager:
    """Openbox on the test's display. Started while the display is busy, it can
    end at once, and then no window can be made active: it is started again."""

    def __init__(self):
        self.process = Started(["openbox"])

    def Ensure(self):
        if self.process.poll() is not None:
            self.process = Started(["openbox"])

    def Ready(self):
        """Whether it has come up far enough to tell the desktops: a program
        that maps its window earlier, while it is still starting, can have
        that request dropped, and its window never appears."""
        self.Ensure()
        return subprocess.run(["xdotool", "get_desktop"], capture_output=True).returncode == 0

    def terminate(self):
        self.process.terminate()

    def wait(self):
        self.process.wait()


def Shown(dump, app, title):
    return lambda: any(window.name == title for window in dump.Children(app))


def CheckKlikan(dump, heard, pyatspi, path):
    process = Started([path])
    try:
        app = dump.Await(lambda: dump.Application(pyatspi, process.pid), path, GIVE_UP_SECONDS)
        heard.Until(Shown(dump, app, "Cliquen-Problem"), "klikan's main window")
        problems = TabThrough(heard, "Cliquen-Problem", [])
        AnnouncedAfter(heard, lambda: dump.Press(app, "Berechnen!"), "19 Cliquen gefunden.",
                       problems, "Berechnen!")
        AnnouncedAfter(heard, lambda: dump.Press(app, "Beantworten!"),
                       "Existenz: Ja, maximale Clique 4", problems, "Beantworten!")
        for button in ("Hilfe", "Version", "Heuristik"):
            dump.Press(app, button)
            title = "Cliquen-Problem: " + button
            heard.Until(Shown(dump, app, title), "the window " + title)
            TabThrough(heard, title, problems)
        AnnouncedAfter(heard, PressIn(dump, app, "Cliquen-Problem: Heuristik", "Ausführen"),
                       "Fertig: 100 Iterationen, am häufigsten besucht: Knoten ", problems,
                       "Heuristik", starts=True)
        for key, name in MENU_WINDOWS:
            Activate(heard, "Cliquen-Problem")
            Key("Menu", key)
            title = "Cliquen-Problem: " + name
            heard.Until(Shown(dump, app, title), "the window " + title)
            TabThrough(heard, title, problems)
            ResultsOfTheMenuWindows(dump, heard, app, title, problems)
        return problems
    finally:
        Ended(process)
        process.terminate()
        process.wait()


def CheckKlikbau(dump, heard, pyatspi, path):
    process = Started([path])
    try:
        app = dump.Await(lambda: dump.Application(pyatspi, process.pid), path, GIVE_UP_SECONDS)
        title = "Cliquen-Problem: Graphen erstellen"
        heard.Until(Shown(dump, app, title), "klikbau's window")
        return TabThrough(heard, title, [])
    finally:
        Ended(process)
        process.terminate()
        process.wait()


def CheckAll(dump, folder):
    window_manager = WindowManager()
    helpers = [Started(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]),
               window_manager]
    try:
        dump.AwaitAccessibilityBus()
        import pyatspi
        heard = Heard(pyatspi, window_manager)
        heard.Until(window_manager.Ready, "the window manager")
        problems = CheckKlikan(dump, heard, pyatspi, os.path.join(folder, "klikan"))
        problems += CheckKlikbau(dump, heard, pyatspi, os.path.join(folder, "klikbau"))
        for problem in problems:
            print("UNGEHÖRT:", problem, file=sys.stderr)
        return 1 if problems else 0
    finally:
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()


if __name__ == "__main__":
    main()
