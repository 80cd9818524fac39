#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints what the screen reader Orca says while both programs are used by keyboard.

    orca-speech.py [--bin FOLDER] [--only main]

Runs Orca, speech-dispatcher with its dummy output (nothing is heard) and a
window manager on a display and an accessibility bus of their own, starts
klikan, tabs through the main window, computes, answers for k, opens Hilfe,
Version, Heuristik and every window of the menu and tabs through each, then
klikbau, and prints every line
Orca speaks, as its debug log records it ("SPEECH OUTPUT"). With --only main it
stays in klikan's main window. Orca kills any other Orca of the same user, so
run one at a time. Needs orca, speech-dispatcher, openbox, xdotool and a build.
"""
import argparse
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{|$)")
# Orca opens its debug file block-buffered; this runs it with every line written at once.
ORCA_LINE_BUFFERED = (
    "import builtins, runpy, sys\n"
    "sys.argv = ['orca'] + sys.argv[1:]\n"
    "opened = lambda name, mode='r', *rest, **named: builtins.open(name, mode, 1)\n"
    "runpy.run_path('/usr/bin/orca', init_globals={'open': opened}, run_name='__main__')\n")
SPEECHD_CONF = ('AddModule "dummy" "sd_dummy" ""\n'
                'DefaultModule dummy\n'
                'AudioOutputMethod "libao"\n')


def Bus():
    found = importlib.util.spec_from_file_location("atspi_dump", os.path.join(ROOT, "scripts",
                                                                             "atspi-dump.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "default", "bin"))
    parser.add_argument("--only", choices=["main"])
    args = parser.parse_args()
    bus = Bus()
    if os.environ.get("ATSPI_DUMP_ON_BUS") != "1":
        home = tempfile.mkdtemp(prefix="orca-speech-")
        os.environ.update(HOME=home, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        try:
            sys.exit(bus.OnOwnBus())
        finally:
            shutil.rmtree(home, ignore_errors=True)
    sys.exit(Listen(bus, os.path.abspath(args.bin), args.only == "main"))


def Started(command, **options):
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            **options)


def Listen(bus, folder, main_only):
    runtime = os.environ["XDG_RUNTIME_DIR"]
    conf = os.path.join(os.environ["HOME"], "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write(SPEECHD_CONF)
    os.makedirs(os.path.join(runtime, "speech-dispatcher"), exist_ok=True)
    log = os.path.join(os.environ["HOME"], "orca.log")
    helpers = [
        Started(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]),
        Started(["openbox"]),
        Started(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket", "-S",
                 os.path.join(runtime, "speech-dispatcher", "speechd.sock")]),
    ]
    orca = None
    try:
        orca = Started([sys.executable, "-c", ORCA_LINE_BUFFERED, "--debug", "--debug-file", log])
        bus.Await(lambda: os.path.exists(log) and "Starting ATSPI registry" in open(log).read(),
                  "Orca", seconds=90)
        said = len(open(log).read().splitlines())
        import pyatspi
        Klikan(bus, pyatspi, os.path.join(folder, "klikan"), main_only)
        if not main_only:
            Klikbau(bus, pyatspi, os.path.join(folder, "klikbau"))
        time.sleep(1)  # what Orca still says of the last key; only printed, never checked
        for line in open(log).read().splitlines()[said:]:
            match = SPEECH.search(line)
            if match:
                print(match.group(1))
        return 0
    finally:
        if orca is not None:
            orca.send_signal(signal.SIGTERM)
            orca.wait()
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()


def Keys(*keys):
    subprocess.run(["xdotool", "key", "--delay", "300"] + list(keys), check=True)


def Running(bus, pyatspi, path):
    process = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = bus.Await(lambda: bus.Application(pyatspi, process.pid), path, seconds=90)
    bus.Await(lambda: bus.Frames(app), "a window of " + path, seconds=90)
    time.sleep(2)
    return process, app


def Klikan(bus, pyatspi, path, main_only):
    process, app = Running(bus, pyatspi, path)
    try:
        Keys(*["Tab"] * 12)
        for button in ("Berechnen!", "Beantworten!"):
            bus.Press(app, button)
            time.sleep(1)
        Keys("alt+h")
        Keys("Escape")
        if main_only:
            return
        for button in ("Version", "Heuristik"):
            bus.Press(app, button)
            time.sleep(1)
            Keys(*["Tab"] * 8, "Escape")
        for key in ("e", "s", "x", "c", "r", "w", "l", "a"):
            Keys("Menu", key)
            time.sleep(1)
            Keys(*["Tab"] * 8, "Escape")
    finally:
        process.terminate()
        process.wait()


def Klikbau(bus, pyatspi, path):
    process, _ = Running(bus, pyatspi, path)
    try:
        Keys(*["Tab"] * 12)
    finally:
        process.terminate()
        process.wait()


if __name__ == "__main__":
    main()
