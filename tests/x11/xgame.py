# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the real windows share: Xvfb on a display of its own, the game started
in a fresh folder that is its current folder and its home and the only place it may write,
its windows found with xdotool by the game's process and their names, and keys and clicks
given through xdotool as a player gives them.

A run of the game fails on any signal, any exit status but 0, and any report of
AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer on its standard error.

The buttons, their access keys, the windows' titles and sizes come from the program itself
(kelvoran-web-data writes both screens' layout tables and texts), so that nothing here names
a button or a caption a second time.

Run as a program, this module is the confinement of the game (see Folder.confinement):

    python3 xgame.py read-only-but FOLDER -- PROGRAM ARGUMENT...
"""

import dataclasses
import json
import os
import pathlib
import re
import select
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
SUPPRESSIONS = HERE.parent / "lsan-suppressions.txt"
PYTHON = "/usr/bin/python3"

# How long an access key takes to click its button (Qt's animated click), and so the time
# within which a second command overtakes the first.
CLICK_DELAY = 0.1


class Failure(Exception):
    """What the game did that it must not: the test fails with this text."""


# --- xdotool --------------------------------------------------------------------------


def xdotool(display, *arguments, timeout=30):
    """Runs xdotool on the display; its standard output, or None when it failed (a window
    may go between finding it and asking about it)."""
    try:
        result = subprocess.run(
            ["xdotool", *arguments],
            env={"DISPLAY": display, "PATH": os.environ.get("PATH", "/usr/bin:/bin")},
            capture_output=True,
            text=True,
            timeout=timeout,
        )
    except subprocess.TimeoutExpired as expired:
        raise Failure(f"xdotool {' '.join(arguments)} did not end") from expired
    return result.stdout if result.returncode == 0 else None


# --- Xvfb -----------------------------------------------------------------------------


class XServer:
    """Xvfb on the first free display, which it names itself (-displayfd), for as long as
    the `with` lasts. No window manager: windows are focused with xdotool."""

    def __init__(self, log_folder):
        self.log = open(pathlib.Path(log_folder) / "xvfb.log", "w")
        self.process = None
        self.display = None

    def __enter__(self):
        reading, writing = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(writing,),
            stdin=subprocess.DEVNULL,
            stdout=self.log,
            stderr=self.log,
        )
        os.close(writing)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([reading], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(reading, 16) if ready else b""
            if not chunk:
                os.close(reading)
                self.__exit__(None, None, None)
                raise Failure("Xvfb did not start (see xvfb.log)")
            number += chunk
        os.close(reading)
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exception):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        return False


class XConnection:
    """A plain X protocol connection, for what xdotool cannot do: ask a window to close as
    its close box does (WM_DELETE_WINDOW, with no window manager to do it), ask the game
    whether it has handled everything sent to it so far (_NET_WM_PING, which Qt answers from
    its event loop), and read which window a dialog belongs to (WM_TRANSIENT_FOR)."""

    WM_TRANSIENT_FOR = 68  # predefined atoms
    WINDOW = 33

    def __init__(self, display):
        number = int(display.lstrip(":").split(".")[0])
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            self.socket.connect(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            self.socket.connect(f"/tmp/.X11-unix/X{number}")
        self.socket.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self._receive(8))
        setup = self._receive(length * 4)
        if status != 1:
            raise Failure("the X server refused a connection")
        vendor, formats = struct.unpack("<H", setup[16:18])[0], setup[21]
        screens = 32 + vendor + (-vendor % 4) + 8 * formats
        (self.root,) = struct.unpack("<I", setup[screens:screens + 4])
        self.sequence = 0
        self.pings = 0
        self.protocols = self._atom("WM_PROTOCOLS")
        self.delete_window = self._atom("WM_DELETE_WINDOW")
        self.ping_atom = self._atom("_NET_WM_PING")
        # Qt answers a ping on the root window, to those who listen for its own changes there.
        self._request(struct.pack("<BxHIII", 2, 4, self.root, 0x800, 0x20000))

    def _receive(self, size):
        data = b""
        while len(data) < size:
            chunk = self.socket.recv(size - len(data))
            if not chunk:
                raise Failure("the X server closed the connection")
            data += chunk
        return data

    def _request(self, data):
        self.socket.sendall(data)
        self.sequence = (self.sequence + 1) & 0xFFFF
        return self.sequence

    def _packet(self):
        """The next error, reply or event; a reply whole."""
        head = self._receive(32)
        if head[0] == 1:
            (extra,) = struct.unpack("<I", head[4:8])
            return head + self._receive(extra * 4)
        return head

    def _reply(self, sequence):
        """The reply to a request, or None for an error (a window that has gone)."""
        while True:
            packet = self._packet()
            (number,) = struct.unpack("<H", packet[2:4])
            if packet[0] in (0, 1) and number == sequence:
                return packet if packet[0] == 1 else None

    def _atom(self, name):
        encoded = name.encode()
        padded = encoded + b"\0" * (-len(encoded) % 4)
        sequence = self._request(
            struct.pack("<BBHHxx", 16, 0, 2 + len(padded) // 4, len(encoded)) + padded)
        (atom,) = struct.unpack("<I", self._reply(sequence)[8:12])
        return atom

    def _sync(self):
        # GetInputFocus, whose answer says that every request before it has been handled.
        self._reply(self._request(struct.pack("<BxH", 43, 1)))

    def _send(self, window, *data):
        event = struct.pack("<BBHII5I", 33, 32, 0, window, self.protocols,
                            *data, *([0] * (5 - len(data))))
        return self._request(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)

    def close_window(self, window):
        self._send(window, self.delete_window, 0)
        self._sync()

    def ping(self, window, timeout=10.0):
        """Whether the program of the window answered, within `timeout`, a ping sent now:
        then it has handled every event the X server had for it before."""
        self.pings += 1
        token = self.pings
        sequence = self._send(window, self.ping_atom, token, window)
        deadline = time.monotonic() + timeout
        while True:
            ready, _, _ = select.select([self.socket], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                return False
            packet = self._packet()
            if packet[0] == 0 and struct.unpack("<H", packet[2:4])[0] == sequence:
                return False  # the window has gone
            # A client message: its type, then its data (the ping, the token, the window).
            if packet[0] & 0x7F == 33:
                kind, what, answer, about = struct.unpack("<IIII", packet[8:24])
                if (kind, what, answer, about) == (self.protocols, self.ping_atom, token, window):
                    return True

    def transient_for(self, window):
        """The window a dialog or box belongs to, or None."""
        sequence = self._request(struct.pack("<BBHIIIII", 20, 0, 6, window,
                                             self.WM_TRANSIENT_FOR, self.WINDOW, 0, 1))
        reply = self._reply(sequence)
        if reply is None or reply[1] != 32 or struct.unpack("<I", reply[16:20])[0] != 1:
            return None
        return struct.unpack("<I", reply[32:36])[0]

    def override_redirect(self, window):
        """Whether a window places itself, past any window manager: a pop-up (a list's, the
        completions of a file dialog's name box), never a dialog or a box."""
        sequence = self._request(struct.pack("<BBHI", 3, 0, 2, window))
        reply = self._reply(sequence)
        return reply is not None and reply[27] == 1

    def close(self):
        self.socket.close()


# --- What the program says about itself --------------------------------------------------


@dataclasses.dataclass(frozen=True)
class Control:
    name: str
    kind: str
    x: int
    y: int
    width: int
    height: int
    tab: int
    key: str  # the access key its caption marks, in lower case; "" when none

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2


@dataclasses.dataclass(frozen=True)
class ScreenLook:
    name: str  # "game" or "settings"
    title: str
    width: int
    height: int
    controls: tuple

    def buttons(self):
        return [control for control in self.controls if control.kind == "Button"]

    def control(self, name):
        return next(control for control in self.controls if control.name == name)

    def tab_chain(self):
        """The controls the Tab key goes through, in its order."""
        return sorted((control for control in self.controls if control.tab > 0),
                      key=lambda control: control.tab)


def access_key(caption):
    """The letter after the single & of a caption ("セーブ(&S)" marks s)."""
    match = re.search(r"(?<!&)&([^&])", caption)
    return match.group(1).lower() if match else ""


class ProgramData:
    """Both screens' layout tables and the titles of every window, as the program has them."""

    def __init__(self, web_data_tool, folder):
        # The tool writes the page's data into a folder: screens.json and the icons.
        out = pathlib.Path(folder) / "web-data"
        result = subprocess.run([str(web_data_tool), str(out)], capture_output=True, text=True,
                                env=tool_environment())
        if result.returncode != 0:
            raise Failure(f"{web_data_tool} failed: {result.stderr.strip()}")
        data = json.loads((out / "screens.json").read_text(encoding="utf-8"))
        self.screens = {}
        for name in ("game", "settings"):
            screen = data[name]
            controls = tuple(
                Control(c["name"], c["kind"], c["x"], c["y"], c["width"], c["height"],
                        c["tabOrder"], access_key(c["caption"]) if c["kind"] == "Button" else "")
                for c in screen["controls"])
            self.screens[name] = ScreenLook(name, screen["title"], screen["width"],
                                            screen["height"], controls)
        # The game screen's title while the computer plays blue (Ctrl+D).
        self.auto_title = data["autoTitle"]
        # The game screen's titles while a challenge or a replay is played: the code in the
        # place of %1.
        self.game_title_forms = [
            re.compile(re.escape(data[name]).replace(re.escape("%1"), "[0-9A-Z]+") + "$")
            for name in ("challengeTitle", "challengeAutoTitle", "replayTitle")]
        self.help_title = data["help"]["title"]
        self.chart_title = data["chart"]["title"]
        # The game's own boxes: the end of a match, and a file that could not be read or
        # written.
        self.box_titles = {box["title"] for box in data["endBoxes"].values()}
        self.box_titles.add(data["files"]["messageTitle"])
        self.end_box_titles = {box["title"] for box in data["endBoxes"].values()}

    def kind_of(self, title, width, height):
        """What a window of the game is, by its title and its size: "game", "settings",
        "help", "chart", "box" (one of the game's own message boxes), or "dialog" for
        anything else (the file dialogs, the boxes they open, a list's pop-up), which is
        given the fewest inputs."""
        for screen in self.screens.values():
            titles = (screen.title, self.auto_title) if screen.name == "game" else (screen.title,)
            named = title in titles or (screen.name == "game" and any(
                form.match(title) for form in self.game_title_forms))
            if named and (width, height) == (screen.width, screen.height):
                return screen.name
        if title == self.help_title:
            return "help"
        if title == self.chart_title:
            return "chart"
        if title in self.box_titles:
            return "box"
        return "dialog"


@dataclasses.dataclass(frozen=True)
class Window:
    id: int
    kind: str
    title: str
    x: int
    y: int
    width: int
    height: int

    def holds(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height


MODAL_KINDS = ("dialog", "box")


# --- The folder the game lives in ------------------------------------------------------------


class Folder:
    """A fresh folder for one test: home/ is the game's current folder and its home (and
    the XDG folders under it, hidden), where its file dialogs open and its saves go;
    logs/ holds Xvfb's output and each run's standard error."""

    def __init__(self, keep=False):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="kelvoran-x11-"))
        self.home = self.root / "home"
        self.logs = self.root / "logs"
        self.keep = keep
        self.home.mkdir(mode=0o700)
        self.logs.mkdir()
        for hidden in (".config", ".cache", ".local/share", ".run", ".tmp"):
            (self.home / hidden).mkdir(mode=0o700, parents=True)
        self._confinement = None

    def environment(self):
        return {
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_CACHE_HOME": str(self.home / ".cache"),
            "XDG_DATA_HOME": str(self.home / ".local/share"),
            "XDG_RUNTIME_DIR": str(self.home / ".run"),
            "TMPDIR": str(self.home / ".tmp"),
        }

    def confinement(self):
        """The command that runs a program so that it can write nowhere but in home/: in a
        mount namespace of its own (unshare; as an ordinary user in a user namespace too)
        where every other mount is read-only. None when this machine allows no such
        namespace; the reason is then in `confinement_problem`."""
        if self._confinement is None:
            command = ["unshare", "--mount"]
            if os.getuid() != 0:
                command.append("--map-root-user")
            command += [PYTHON, str(pathlib.Path(__file__).resolve()), "read-only-but",
                        str(self.home), "--"]
            outside = self.root / "written-from-inside"
            inside = self.home / ".tmp" / "written-from-inside"
            probe = subprocess.run(
                command + ["/bin/sh", "-c", f"touch '{inside}' && ! touch '{outside}' 2>/dev/null"],
                capture_output=True, text=True)
            if probe.returncode == 0 and inside.exists() and not outside.exists():
                self._confinement = command
                self.confinement_problem = None
            else:
                self._confinement = []
                self.confinement_problem = (probe.stderr.strip()
                                            or "a file could be written outside the folder")
            inside.unlink(missing_ok=True)
            outside.unlink(missing_ok=True)
        return self._confinement or None

    def remove(self):
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)


def _unescape(path):
    return re.sub(r"\\([0-7]{3})", lambda octal: chr(int(octal.group(1), 8)), path)


def _visible_mounts():
    """Each mount point's mount as it is seen (the last one mounted there): its id and its
    own options."""
    seen = {}
    with open("/proc/self/mountinfo", encoding="utf-8") as mountinfo:
        for line in mountinfo:
            fields = line.split()
            seen[_unescape(fields[4])] = (fields[0], fields[5].split(","))
    return seen


def read_only_but(folder, command):
    """Inside a new mount namespace: the folder stays writable through a mount of its own,
    every other mount is made read-only (keeping its other options, which a user namespace
    may not change), and each is checked before the program starts."""
    folder = os.path.realpath(folder)
    subprocess.run(["mount", "--bind", folder, folder], check=True)
    own = _visible_mounts()[folder][0]
    for point, (mount_id, options) in _visible_mounts().items():
        if mount_id == own or "ro" in options:
            continue
        read_only = ",".join("ro" if option == "rw" else option for option in options)
        subprocess.run(["mount", "-o", "remount,bind," + read_only, point], check=True)
    for point, (mount_id, options) in _visible_mounts().items():
        if mount_id != own and "ro" not in options:
            sys.exit(f"xgame: {point} is still writable")
    os.execvp(command[0], command)


# --- The game ---------------------------------------------------------------------------

SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|UndefinedBehaviorSanitizer|"
    r"SUMMARY: \w*Sanitizer")


def sanitizer_environment():
    """Every finding is reported with its stack and ends the program with a status that is
    not 0; leaks in the libraries the game is built against are left out, as in the suite."""
    environment = {
        "ASAN_OPTIONS": "halt_on_error=1:detect_leaks=1:abort_on_error=0:exitcode=1",
        "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1",
        "LSAN_OPTIONS": f"suppressions={SUPPRESSIONS}:print_suppressions=0",
    }
    symbolizer = shutil.which("llvm-symbolizer-14") or shutil.which("llvm-symbolizer")
    if symbolizer:
        environment["ASAN_SYMBOLIZER_PATH"] = symbolizer
    return environment


def tool_environment():
    """For the game's other programs (built with the sanitizers too) that the tests run."""
    return {**os.environ, **sanitizer_environment()}


class Game:
    """One run of the game on the X server, from its start to its end."""

    def __init__(self, program, display, data, folder, number=1, confine=True):
        self.display = display
        self.data = data
        self.number = number
        self.stderr_path = folder.logs / f"run-{number}.stderr"
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": display,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            **folder.environment(),
            **sanitizer_environment(),
        }
        prefix = folder.confinement() if confine else None
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen(
                (prefix or []) + [str(program)],
                cwd=folder.home,
                env=environment,
                stdin=subprocess.DEVNULL,
                stdout=stderr,
                stderr=stderr,
            )

    # The windows.

    def windows(self):
        """The game's windows that are shown now."""
        for _ in range(5):
            out = xdotool(self.display, "search", "--all", "--pid", str(self.process.pid),
                          "--onlyvisible", "--name", "", "getwindowname", "%@",
                          "getwindowgeometry", "--shell", "%@")
            if out is None:
                if self.ended() or xdotool(self.display, "search", "--all", "--pid",
                                           str(self.process.pid), "--onlyvisible", "--name",
                                           "") is None:
                    return []
                continue  # a window went while it was being looked at
            lines = out.splitlines()
            count = len(lines) // 7
            if len(lines) != count * 7:
                continue
            names, shapes = lines[:count], lines[count:]
            windows = []
            for index, title in enumerate(names):
                values = dict(line.split("=", 1) for line in shapes[index * 6:index * 6 + 6])
                width, height = int(values["WIDTH"]), int(values["HEIGHT"])
                windows.append(Window(int(values["WINDOW"]), self.data.kind_of(title, width, height),
                                      title, int(values["X"]), int(values["Y"]), width, height))
            return windows
        return []

    def kinds(self):
        return sorted(window.kind for window in self.windows())

    def wait_for(self, condition, timeout=10.0, what="the windows to settle"):
        """Polls the windows until `condition(windows)` holds; the windows then."""
        deadline = time.monotonic() + timeout
        while True:
            windows = self.windows()
            if condition(windows):
                return windows
            if self.ended() is not None:
                self.check_report()
                raise Failure(f"the game ended with status {self.ended()} while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}; shown: "
                              f"{sorted(w.kind for w in windows)}")
            time.sleep(0.02)

    def wait_shown(self, timeout=20.0):
        return self.wait_for(lambda windows: any(w.kind in ("game", "settings") for w in windows),
                             timeout, "the first window")

    # The end.

    def ended(self):
        """The exit status once the game has ended (negative: the signal), else None."""
        return self.process.poll()

    def wait_end(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        return self.stderr_path.read_text(encoding="utf-8", errors="replace")

    def report(self):
        """The sanitizers' findings on standard error, with the lines around them."""
        text = self.stderr()
        match = SANITIZER_REPORT.search(text)
        if match is None:
            return None
        start = text.rfind("\n", 0, max(0, text.rfind("=====", 0, match.start()))) + 1
        return text[start:start + 12000]

    def check_report(self):
        report = self.report()
        if report is not None:
            raise Failure(f"run {self.number}: a sanitizer reported:\n{report}")

    def check_ended_well(self, timeout=30.0):
        """The game has ended, or ends within `timeout`, with status 0 and no finding."""
        status = self.wait_end(timeout)
        self.check_report()
        if status is None:
            raise Failure(f"run {self.number}: the game did not end")
        if status < 0:
            raise Failure(f"run {self.number}: the game ended by signal {-status}:\n"
                          f"{self.stderr()[-4000:]}")
        if status != 0:
            raise Failure(f"run {self.number}: the game ended with status {status}:\n"
                          f"{self.stderr()[-4000:]}")

    def stop(self):
        """Ends a game that a failed test leaves running."""
        if self.ended() is None:
            self.process.kill()
            self.process.wait()


# --- Keys and clicks ----------------------------------------------------------------------


class Player:
    """Keys and clicks on the display, as xdotool gives them through the X server."""

    def __init__(self, display):
        self.display = display
        self.x = XConnection(display)

    def focus(self, window):
        """Gives the window the keyboard. False when it has gone meanwhile."""
        return xdotool(self.display, "windowfocus", "--sync", str(window.id)) is not None

    def keys(self, *names, delay=20):
        xdotool(self.display, "key", "--delay", str(delay), *names)

    def type(self, text, delay=20):
        xdotool(self.display, "type", "--delay", str(delay), text)

    def run(self, *chain):
        """A chain of xdotool commands in one go, as close together as the X server takes
        them ("key alt+s sleep 0.02 mousemove ... click 1")."""
        xdotool(self.display, *chain)

    def pointer_window(self, x, y):
        """Moves the pointer to a place of the screen; the window under it then."""
        out = xdotool(self.display, "mousemove", "--sync", str(x), str(y), "getmouselocation",
                      "--shell")
        if out is None:
            return None
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values.get("WINDOW", 0))

    def click(self, window, x, y, button=1):
        """Clicks at a place of the window (in its own coordinates), only when the window is
        the one under the pointer there; answers whether it clicked."""
        if self.pointer_window(window.x + x, window.y + y) != window.id:
            return False
        xdotool(self.display, "click", str(button))
        return True

    def close(self, window):
        """What the window's close box does."""
        self.x.close_window(window.id)

    def finish(self):
        self.x.close()


def write_saved_games(folder, cli):
    """Files for the file dialogs to be given by name: "won", a match whose next generation
    wins it (one red cell, no red gain); "bad", the same with a counter too large for any;
    "game", a match as a new one begins; "text", a file that is no saved game."""
    pattern = folder.logs / "one-red-cell.rle"
    pattern.write_text("x = 1, y = 1, rule = Kelvoran\nB!\n")
    won = folder.home / "won"
    for command in (["import", str(pattern), "-o", str(won), "--settings", "0,0,0,1,0,0,0",
                     "--at", "25,25"],
                    ["new", "-o", str(folder.home / "game"), "--seed", "1"]):
        subprocess.run([str(cli), *command], check=True, env=tool_environment())
    lines = won.read_bytes().split(b"\r\n")
    counters = [index for index, line in enumerate(lines) if line and not line.startswith(b'"')]
    lines[counters[-1]] = b"1e10" + lines[counters[-1]][1:]
    (folder.home / "bad").write_bytes(b"\r\n".join(lines))
    (folder.home / "text").write_text("not a saved game\n")


class Session:
    """A folder, an X server and one game at a time on it, started again whenever it has
    ended; each run's end is checked by whoever saw it end."""

    def __init__(self, program, web_data_tool, keep=False, need_confinement=False):
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                raise Failure(f"{tool} is not installed (./dev deps installs it)")
        self.program = program
        self.folder = Folder(keep)
        self.data = ProgramData(web_data_tool, self.folder.root)
        self.confined = self.folder.confinement() is not None
        if need_confinement and not self.confined:
            self.folder.remove()
            raise Failure("the game cannot be kept from writing outside its folder here "
                          f"({self.folder.confinement_problem}), so it is not run")
        self.server = XServer(self.folder.logs)
        self.game = None
        self.anchor = None
        self.runs = 0
        # True from a start until the game screen has been left once: the first match runs
        # on settings that are all 0, until the settings screen has been opened.
        self.first_match = False
        # Runs that are ending (LeakSanitizer looks at the whole heap as a program ends),
        # each with what ended it, while the next one starts.
        self.ending = []
        # The windows last seen, when nothing has been given to the game since.
        self.seen = None

    def __enter__(self):
        self.server.__enter__()
        self.player = Player(self.server.display)
        return self

    def __exit__(self, *exception):
        for game in [self.game] + [game for game, _ in self.ending]:
            if game is not None:
                game.stop()
        self.player.finish()
        self.server.__exit__(*exception)
        self.folder.remove()
        return False

    def start(self):
        self.runs += 1
        self.game = Game(self.program, self.server.display, self.data, self.folder, self.runs)
        self.anchor = self.game.wait_shown()[0].id
        self.first_match = True
        return self.game

    def running(self):
        """The game, started when none runs."""
        if self.game is not None and self.game.ended() is not None:
            self.retire("its end")
        if self.game is None:
            self.start()
        return self.game

    def retire(self, cause):
        """The game is ending: its end is checked later, with `cause` named if it fails."""
        self.ending.append((self.game, cause))
        self.game = None

    def reap(self, wait=False):
        """The failures of the runs that have ended (all of them, with `wait`): each
        (cause, what went wrong)."""
        failures, still = [], []
        for game, cause in self.ending:
            if not wait and game.ended() is None:
                still.append((game, cause))
                continue
            try:
                game.check_ended_well()
            except Failure as failure:
                failures.append((cause, str(failure)))
                game.stop()
        self.ending = still
        return failures

    def windows(self):
        windows = self.game.windows()
        # Any window of the game will do to ask it whether it has caught up.
        self.anchor = windows[0].id if windows else None
        return windows

    def shown(self, kind, windows=None):
        found = [w for w in (windows if windows is not None else self.windows()) if w.kind == kind]
        return found[0] if found else None

    def screen(self, windows=None):
        """The screen that is shown (the game screen or the settings screen)."""
        windows = windows if windows is not None else self.windows()
        return self.shown("game", windows) or self.shown("settings", windows)

    def sync(self, clicks=True):
        """Waits until the game has handled everything given to it so far: every event the X
        server had for it, and with `clicks`, the clicks that access keys started too."""
        for step in range(3 if clicks else 2):
            if not self._ping():
                return
            if clicks and step == 0:
                time.sleep(CLICK_DELAY + 0.02)

    def _ping(self, patience=10.0):
        """Pings a window of the game until it answers; False when it shows none any more
        (it is ending, and a program that is ending answers no ping)."""
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            if self.anchor is not None and self.player.x.ping(self.anchor, timeout=0.25):
                return True
            if not self.windows():
                return False
        raise Failure(f"the game has not answered for {patience:.0f} s")

    def focus(self, kind):
        window = self.shown(kind)
        if window is None:
            raise Failure(f"no {kind} window to focus; shown: {self.game.kinds()}")
        self.player.focus(window)
        return window

    def press(self, kind, *keys):
        """Keys on a window of the kind, and waits for what they do."""
        self.focus(kind)
        self.player.keys(*keys)
        self.sync()

    def close_modals(self, windows=None):
        """Cancels every modal box and dialog (Escape), newest first; the windows then."""
        windows = windows if windows is not None else self.windows()
        for _ in range(10):
            modals = [w for w in windows if w.kind in MODAL_KINDS]
            if not modals:
                return windows
            self.player.focus(modals[-1])
            self.player.keys("Escape")
            self.sync(clicks=False)
            windows = self.windows()
        raise Failure(f"a box does not close: {sorted(w.kind for w in windows)}")

    def access(self, screen, button):
        """The key that presses a button of a screen ("alt+s")."""
        return "alt+" + self.data.screens[screen].control(button).key

    def go_to(self, wanted, offered_settings=False, focus=True):
        """Brings up the screen, nothing open over it, and focuses it (unless told not to);
        with `offered_settings`, the game screen with a match on the settings the settings
        screen offers, not the first match."""
        windows, self.seen = self.seen, None
        for _ in range(6):
            if self.game is None or self.game.ended() is not None:
                self.running()
                windows = None
            windows = self.close_modals(windows)
            screen = self.screen(windows)
            if screen is None:
                raise Failure(f"no screen is shown: {sorted(w.kind for w in windows)}")
            if screen.kind == wanted and not (offered_settings and self.first_match):
                companions = [other for other in windows if other.kind in ("help", "chart")]
                for other in companions:
                    self.player.close(other)
                if companions:
                    self.sync(clicks=False)
                if focus:
                    self.player.focus(screen)
                return screen
            self.player.focus(screen)
            if screen.kind == "game":
                self.player.keys(self.access("game", "cmdBack"))
                self.first_match = False
            else:
                self.player.keys(self.access("settings", "cmdStart"))
            self.sync()
            windows = None
        raise Failure(f"the {wanted} screen does not come up")

    def problem(self, windows):
        """What is wrong with the windows shown, or None: one screen is shown, and whatever
        box or dialog is up belongs to it, or to a dialog that belongs to it."""
        screens = [w for w in windows if w.kind in ("game", "settings")]
        if len(screens) != 1:
            return f"{len(screens)} screens are shown: {sorted(w.kind for w in windows)}"
        modals = [w for w in windows if w.kind in MODAL_KINDS]
        owners = {screens[0].id} | {w.id for w in modals}
        for window in modals:
            owner = self.player.x.transient_for(window.id)
            # A pop-up: a list's, or the completions of a file dialog's name box, which Qt
            # titles with the program's name and may hand to a window of its own.
            if (owner is None and not window.title) or self.player.x.override_redirect(window.id):
                continue
            if owner not in owners or owner == window.id:
                return (f"a {window.kind} ({window.title}) is open over a window that is not "
                        f"the shown {screens[0].kind} screen")
        return None

    def check_sound(self, windows):
        problem = self.problem(windows)
        if problem is not None:
            raise Failure(problem)


def main():
    if len(sys.argv) > 3 and sys.argv[1] == "read-only-but" and sys.argv[3] == "--":
        read_only_but(sys.argv[2], sys.argv[4:])
    sys.exit("usage: xgame.py read-only-but FOLDER -- PROGRAM ARGUMENT...")


if __name__ == "__main__":
    main()
