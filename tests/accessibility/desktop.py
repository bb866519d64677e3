# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility tests share: a desktop of their own for the game, as a blind player
has it. Each test module runs in a private D-Bus session (it starts itself again under
dbus-run-session), with its own X server (Xvfb), its own AT-SPI bus, a window manager when
asked for (openbox), the game with Qt's accessibility bridge on, and Orca when asked for,
speaking through speech-dispatcher's dummy output and writing what it says to its debug file.

Keys are typed with xdotool into the window that has the focus, as a player types them.
Nothing here sleeps for a fixed time where it can poll for what it waits for."""

import ctypes
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

TIMEOUT = 30
POLL = 0.05

# Debian's own Python, which has python3-pyatspi.
PYTHON = "/usr/bin/python3"


# What a test gives ctest when what it needs is not installed.
SKIPPED = 77


def skip_without(*programs):
    """Ends the test as skipped, saying why, when one of the programs is not installed."""
    absent = missing(*programs)
    if absent:
        print("skipped: not installed: " + ", ".join(absent))
        sys.exit(SKIPPED)


def missing(*programs):
    """The programs of this list that are not installed."""
    return [p for p in programs if shutil.which(p) is None and not os.path.exists(p)]


BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# What every desktop here runs on.
DESKTOP_PROGRAMS = ("Xvfb", "xdotool", "xprop", "dbus-run-session", BUS_LAUNCHER)

PR_SET_PDEATHSIG = 1


def die_with_parent(signal_number=signal.SIGKILL):
    """Has this process get `signal_number` when the one that started it ends, however it
    ends: a test that ctest stops leaves no X server, bus or reader behind."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal_number)


def run_in_private_session():
    """Starts this test module again in a D-Bus session of its own, unless it runs in one."""
    if os.environ.get("KELVORAN_PRIVATE_SESSION") == str(os.getpid()):
        # Ended by a signal, the test still ends its desktop on the way out.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        die_with_parent(signal.SIGTERM)
        return
    if missing("dbus-run-session"):
        return
    env = dict(os.environ)
    # The session's own bus, and nothing of the caller's desktop.
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    command = ["dbus-run-session", "--", PYTHON, "-c",
               "import os, runpy, sys; os.environ['KELVORAN_PRIVATE_SESSION'] = str(os.getpid()); "
               "sys.argv = sys.argv[1:]; runpy.run_path(sys.argv[0], run_name='__main__')",
               *sys.argv]
    sys.exit(subprocess.call(command, env=env, preexec_fn=die_with_parent))


def wait_for(condition, timeout=TIMEOUT, what="the condition"):
    """Polls `condition` until it gives something true, and gives that; fails after `timeout`."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"waited {timeout} s for {what}")
        time.sleep(POLL)


class Desktop:
    """An X server, the AT-SPI bus, perhaps a window manager, and the game started on them."""

    def __init__(self, game, window_manager=False, language="ja", arguments=()):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kelvoran-a11y-"))
        self.processes = []
        self.env = dict(os.environ)
        home = self.folder / "home"
        for name in ("config", "data", "cache", "runtime"):
            (self.folder / name).mkdir(mode=0o700)
        home.mkdir()
        self.env.update(
            HOME=str(home),
            XDG_CONFIG_HOME=str(self.folder / "config"),
            XDG_DATA_HOME=str(self.folder / "data"),
            XDG_CACHE_HOME=str(self.folder / "cache"),
            XDG_RUNTIME_DIR=str(self.folder / "runtime"),
            NO_AT_BRIDGE="0",
        )
        self.env.pop("QT_QPA_PLATFORM", None)
        self.start_x()
        self.start(BUS_LAUNCHER, "--launch-immediately")
        if window_manager:
            self.start_window_manager()
        self.game_command = [os.path.abspath(game), *arguments]
        self.language = language

    def start_window_manager(self):
        # Openbox once did not come up in a loaded CI run, saying nothing: it is started a
        # second time if the first one ended, and what both said is shown if neither did.
        log_path = self.folder / "openbox.log"
        for attempt in (1, 2):
            with open(log_path, "a") as log:
                openbox = self.start("openbox", "--sm-disable", output=log)
            try:
                wait_for(lambda: self.x_property("_NET_SUPPORTING_WM_CHECK") or
                         openbox.poll() is not None, what="openbox")
            except AssertionError:
                break
            if self.x_property("_NET_SUPPORTING_WM_CHECK"):
                return
            if attempt == 1:
                print(f"openbox ended with status {openbox.returncode} before it took the "
                      "display; starting it again")
        said = log_path.read_text(errors="replace").strip() or "nothing"
        raise AssertionError(f"openbox did not take the display; it said: {said}")

    def start_x(self):
        read, write = os.pipe()
        self.start("Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def start(self, *command, pass_fds=(), env=None, output=None, cwd=None):
        process = subprocess.Popen(command, env=env or self.env, pass_fds=pass_fds, cwd=cwd,
                                   stdin=subprocess.DEVNULL,
                                   stdout=output or subprocess.DEVNULL,
                                   stderr=subprocess.STDOUT if output else subprocess.DEVNULL,
                                   start_new_session=True, preexec_fn=die_with_parent)
        self.processes.append(process)
        return process

    def start_game(self):
        env = dict(self.env)
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        if self.language == "en":
            env.update(LANGUAGE="en_US", LC_ALL="en_US.UTF-8")
        else:
            env.update(LANGUAGE="ja_JP", LC_ALL="C.UTF-8")
        log = open(self.folder / "game.log", "w")
        # The game runs in the desktop's own folder: its dialogs open there.
        self.game = self.start(*self.game_command, env=env, output=log, cwd=self.folder)
        return self.game

    def x_property(self, name):
        result = subprocess.run(["xprop", "-root", name], env=self.env, capture_output=True,
                                text=True)
        return result.returncode == 0 and "not found" not in result.stdout and "no such" not in result.stdout

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True,
                              text=True, check=False).stdout

    def keys(self, *keys):
        """Types each key as a player does, one after the other."""
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)

    def type(self, text):
        """Types a text as a player does, a key at a time."""
        self.xdotool("type", "--delay", "20", text)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        # Speech-dispatcher, started by Orca, runs as a daemon of its own.
        pid_file = self.folder / "runtime" / "speech-dispatcher" / "pid" / "speech-dispatcher.pid"
        try:
            os.kill(int(pid_file.read_text().split()[0]), signal.SIGTERM)
        except (FileNotFoundError, ValueError, IndexError, ProcessLookupError):
            pass
        # KELVORAN_KEEP_DESKTOP=1 keeps the folder, with the game's and Orca's logs, to look into.
        if os.environ.get("KELVORAN_KEEP_DESKTOP"):
            print(f"the desktop's folder, kept: {self.folder}")
        else:
            shutil.rmtree(self.folder, ignore_errors=True)


# One red cell at column 31, row 26 (counted from 1), alone: the next generation wins the
# match. The board's cursor starts at column 26, row 26.
ONE_RED = "x = 1, y = 1, rule = Kelvoran\nB!\n"


def saved_game(cli, folder):
    """A saved game of the first settings with ONE_RED on its board, made by kelvoran-cli in
    `folder`."""
    pattern = folder / "one-red.rle"
    pattern.write_text(ONE_RED)
    game = folder / "one-red.dat"
    subprocess.run([cli, "import", str(pattern), "-o", str(game), "--at", "30,25"],
                   check=True, capture_output=True)
    return game


# The board of the saved game played by keys: a key, and how the place under the cursor is
# named then, with what a press there did. The first arrow brings the cursor out where it
# stands.
BOARD_KEYS = (
    ("Right", "26 列 26 行、空き"),
    ("Right", "27 列 26 行、空き"),
    ("space", "置きました。手持ちセル残り 29、27 列 26 行、緑"),
    ("space", "取り消しました。手持ちセル残り 30、27 列 26 行、空き"),
    ("Return", "置きました。手持ちセル残り 29、27 列 26 行、緑"),
    ("Down", "27 列 27 行、空き"),
    ("Up", "27 列 26 行、緑"),
    ("Right", "28 列 26 行、空き"),
    ("Right", "29 列 26 行、空き"),
    ("Right", "30 列 26 行、空き"),
    ("space", "赤の隣には置けません、30 列 26 行、空き"),
)


# Speech-dispatcher's dummy output, on libao's null driver: no sound device is needed.
SPEECHD_CONF = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
Timeout 5
"""


# Orca run with everything it does written to its standard error, line by line as it goes:
# its own debug file is written through a buffer that keeps the last few kilobytes back,
# which may be the very utterance a test waits for.
ORCA = ("import runpy, sys; from orca import debug; "
        "debug.debugLevel = debug.LEVEL_ALL; debug.eventDebugLevel = debug.LEVEL_OFF; "
        "sys.argv[0] = '/usr/bin/orca'; runpy.run_path(sys.argv[0], run_name='__main__')")

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?:\{|$)", re.M)


class Reader:
    """Orca on the desktop, with what it says read from its debug output."""

    def __init__(self, desktop):
        self.desktop = desktop
        prefs = desktop.folder / "orca-prefs"
        prefs.mkdir()
        speechd = desktop.folder / "config" / "speech-dispatcher"
        speechd.mkdir()
        (speechd / "speechd.conf").write_text(SPEECHD_CONF)
        (desktop.folder / "home" / ".libao").write_text("default_driver=null\n")
        self.log = desktop.folder / "orca.log"
        # Orca will not start while another Orca of the same user runs anywhere on the
        # machine; one that is being ended goes within a moment.
        wait_for(lambda: subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                        capture_output=True).returncode != 0,
                 timeout=60, what="no other Orca to run")
        self.process = desktop.start(PYTHON, "-c", ORCA, "-u", str(prefs),
                                     output=open(self.log, "w"))
        # Where in Orca's output the next expectation starts.
        self.read_from = 0
        wait_for(self.started, timeout=60, what="Orca to start")

    def started(self):
        if self.process.poll() is not None:
            raise AssertionError("Orca ended as it started: " + self.text()[-2000:])
        return "Screen reader on" in self.text()

    def text(self):
        return self.log.read_text(errors="replace")

    def said(self, since=0):
        """Everything Orca has said from `since` in its output, one utterance after the
        other."""
        return UTTERANCE.findall(self.text(), since)

    def focused(self, role, name):
        """Waits until Orca has been told, since the last expectation met, that the focus is on
        the control of `role` and `name`: it has the keys then."""
        event = f"object:state-changed:focused for [{role} | {name}]"

        def told():
            at = self.text().find(event, self.read_from)
            if at >= 0:
                self.read_from = at + len(event)
            return at >= 0
        wait_for(told, what=f"the focus on {role} {name}")

    def expect(self, *texts, timeout=TIMEOUT):
        """Waits until Orca has said each text, in this order, since the last expectation met,
        and gives what it said meanwhile."""
        def heard():
            utterances = list(UTTERANCE.finditer(self.text(), self.read_from))
            at = 0
            for text in texts:
                while at < len(utterances) and text not in utterances[at].group(1):
                    at += 1
                if at == len(utterances):
                    return None
                at += 1
            self.read_from = utterances[at - 1].end()
            return [utterance.group(1) for utterance in utterances[:at]]
        try:
            return wait_for(heard, timeout=timeout, what=f"Orca to say {texts}")
        except AssertionError:
            raise AssertionError(
                f"Orca did not say {texts}; it said {self.said(self.read_from)}") from None
