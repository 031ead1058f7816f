#!/usr/bin/env python3
"""Two machines keeping one diary in Syncthing.

Usage: python3 sync_stories.py <path to the quillary program>

Each story gets two "machines", A and B, in a temporary folder: each has its
own Syncthing (listening on 127.0.0.1 only, no discovery, relays, NAT,
upgrades or usage reports), its own copy of the shared diary folder and its
own XDG state, config and runtime folders and HOME.  The program runs
headless and is driven through its test seam (QUILLARY_TEST_SEAM=stdin), its
messages printed on stdout (QUILLARY_MESSAGES=stdout).

The stories are what users of a synced diary do: change the encryption or
the password on one machine while the other has the diary open, crash with
writing not saved, start again after a crash, run ordinary sessions, make the
day's snapshot.  After each, the entries must be whole on both machines, no
sync conflict copy of QY.INI may have appeared, and nothing a machine keeps
for itself (recovery files, locks, temporaries, journals, snapshots) may lie
in the shared folder.

One line per story, PASS or FAIL with the reasons; the exit status is 0 when
every story passed, 1 otherwise, and 77 when Syncthing is not installed.
Set QUILLARY_SYNC_KEEP=1 to keep the machines' folders after a passing run
(a failing run always keeps them and says where: each machine's folder holds
its Syncthing log and, per start of the program, a transcript of the commands
sent and the lines answered), and QUILLARY_SYNC_STORIES=1,3 to run only some.
"""

import copy
import ctypes
import datetime
import fnmatch
import json
import os
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import urllib.error
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET

FOLDER_ID = "quillary-diary"
PASSPHRASE = "sync stories passphrase"
PASSPHRASE2 = "sync stories second passphrase"
RUN_BUDGET_S = 570           # CTest gives the test 600 s
STORY_BUDGET_S = 120         # a story that takes longer is stuck somewhere
ANSWER_TIMEOUT_S = 30        # one seam command
SYNC_TIMEOUT_S = 60          # both folders idle and equal
CONNECT_TIMEOUT_S = 45       # the two Syncthings (re)connected

STARTED = time.monotonic()


class Broken(Exception):
    """A step the story cannot go on without did not happen."""


_story_deadline = None


def bounded(timeout):
    """timeout, cut to what is left of the story's time; Broken when none is."""
    if _story_deadline is None:
        return timeout
    left = _story_deadline - time.monotonic()
    if left <= 0:
        raise Broken(f"the story took more than {STORY_BUDGET_S} s")
    return min(timeout, left)


# ---------------------------------------------------------------------------
# Processes: every one is killed at the end, and with this script if it dies.

_processes = []
_libc = None


def _die_with_parent():
    # The kernel sends SIGKILL to the child when this script ends, however it
    # ends (a CTest timeout included).
    if _libc is not None:
        _libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def spawn(args, **kwargs):
    global _libc
    if _libc is None:
        try:
            _libc = ctypes.CDLL("libc.so.6", use_errno=True)
        except OSError:
            _libc = None
    process = subprocess.Popen(args, preexec_fn=_die_with_parent, **kwargs)
    _processes.append(process)
    return process


def kill_everything():
    for process in _processes:
        if process.poll() is None:
            try:
                process.kill()
            except OSError:
                pass
    for process in _processes:
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass


def on_signal(number, _frame):
    kill_everything()
    sys.exit(128 + number)


_ports_given = set()


def free_port():
    """A port on 127.0.0.1 that nothing listens on and no other machine got."""
    while True:
        with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        if port not in _ports_given:
            _ports_given.add(port)
            return port


def wait_until(what, predicate, timeout, interval=0.25):
    """Polls predicate until it returns something true; Broken after timeout."""
    deadline = time.monotonic() + bounded(timeout)
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Broken(f"{what} (waited {timeout:.0f} s)")
        time.sleep(interval)


# ---------------------------------------------------------------------------
# One machine: its folders, its Syncthing, the copies of the program it ran.

class Machine:
    def __init__(self, root, name):
        self.name = name
        self.root = os.path.join(root, name)
        self.sthome = os.path.join(self.root, "syncthing")
        self.diary = os.path.join(self.root, "Quillary")
        self.home = os.path.join(self.root, "home")
        self.state = os.path.join(self.root, "state")
        self.config = os.path.join(self.root, "config")
        self.runtime = os.path.join(self.root, "runtime")
        for folder in (self.diary, self.home, self.state, self.config, self.runtime):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        # Syncthing's folder marker, so both sides share the folder at once.
        os.makedirs(os.path.join(self.diary, ".stfolder"), exist_ok=True)
        self.gui_port = free_port()
        self.listen_port = free_port()
        self.apikey = secrets.token_hex(16)
        self.device_id = None
        self.syncthing = None
        self.copies = []

    def program_environment(self):
        env = dict(os.environ)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(key, None)
        env.update({
            "QUILLARY_HOME": self.diary,
            "QUILLARY_MACHINE_NAME": self.name,
            "XDG_STATE_HOME": self.state,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "HOME": self.home,
            "QT_QPA_PLATFORM": "offscreen",
            "QUILLARY_TEST_SEAM": "stdin",
            "QUILLARY_MESSAGES": "stdout",
        })
        return env

    def syncthing_environment(self):
        env = dict(os.environ)
        # STMONITORED: Syncthing runs as this one process, without the monitor
        # process that would start it as a child (which would outlive a kill).
        env.update({"HOME": self.home, "STNOUPGRADE": "1", "STNORESTART": "1", "STMONITORED": "1",
                    "STNODEFAULTFOLDER": "1", "XDG_CONFIG_HOME": self.config,
                    "XDG_STATE_HOME": self.state})
        return env

    # -- Syncthing ---------------------------------------------------------

    def generate(self):
        log = os.path.join(self.root, "syncthing-generate.log")
        with open(log, "wb") as out:
            process = spawn(["syncthing", "generate", f"--home={self.sthome}", "--no-default-folder"],
                            stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                            env=self.syncthing_environment())
            try:
                status = process.wait(timeout=60)
            except subprocess.TimeoutExpired:
                process.kill()
                raise Broken(f"{self.name}: 'syncthing generate' did not finish in 60 s")
        tree = ET.parse(os.path.join(self.sthome, "config.xml"))
        device = tree.getroot().find("device")
        if status != 0 or device is None:
            raise Broken(f"{self.name}: 'syncthing generate' failed (status {status}): {tail_of(log)}")
        self.device_id = device.get("id")

    def configure(self, peer):
        path = os.path.join(self.sthome, "config.xml")
        tree = ET.parse(path)
        root = tree.getroot()
        for folder in root.findall("folder"):
            root.remove(folder)
        own = root.find("device")
        own.set("name", self.name)

        gui = root.find("gui")
        gui.set("enabled", "true")
        gui.set("tls", "false")
        gui.find("address").text = f"127.0.0.1:{self.gui_port}"
        gui.find("apikey").text = self.apikey

        options = root.find("options")
        for key, value in {
            "listenAddress": f"tcp://127.0.0.1:{self.listen_port}",
            "globalAnnounceEnabled": "false",
            "localAnnounceEnabled": "false",
            "relaysEnabled": "false",
            "natEnabled": "false",
            "autoUpgradeIntervalH": "0",
            "urAccepted": "-1",
            "startBrowser": "false",
            "crashReportingEnabled": "false",
            "reconnectionIntervalS": "2",
            "restartOnWakeup": "false",
        }.items():
            element = options.find(key)
            if element is None:
                element = ET.SubElement(options, key)
            element.text = value

        defaults = root.find("defaults")
        other = copy.deepcopy(defaults.find("device"))
        other.set("id", peer.device_id)
        other.set("name", peer.name)
        other.find("address").text = f"tcp://127.0.0.1:{peer.listen_port}"
        root.insert(list(root).index(own) + 1, other)

        folder = copy.deepcopy(defaults.find("folder"))
        folder.set("id", FOLDER_ID)
        folder.set("label", "Quillary")
        folder.set("path", self.diary)
        folder.set("type", "sendreceive")
        folder.set("rescanIntervalS", "5")
        folder.set("fsWatcherEnabled", "true")
        folder.set("fsWatcherDelayS", "1")
        for device in folder.findall("device"):
            folder.remove(device)
        for device_id in (self.device_id, peer.device_id):
            device = ET.Element("device", {"id": device_id, "introducedBy": ""})
            ET.SubElement(device, "encryptionPassword").text = ""
            folder.insert(1, device)
        root.insert(0, folder)
        tree.write(path, encoding="utf-8", xml_declaration=False)

    def start_syncthing(self):
        self.syncthing_log = os.path.join(self.root, "syncthing.log")
        out = open(self.syncthing_log, "ab")
        self.syncthing = spawn(["syncthing", "serve", f"--home={self.sthome}", "--no-browser",
                                "--no-restart", "--no-upgrade", "--no-default-folder"],
                               stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                               env=self.syncthing_environment())
        out.close()

        def answers():
            if self.syncthing.poll() is not None:
                raise Broken(f"{self.name}: Syncthing ended at start (status {self.syncthing.returncode}): "
                             f"{tail_of(self.syncthing_log)}")
            try:
                return self.rest("GET", "/rest/system/ping", timeout=2).get("ping") == "pong"
            except Broken:
                return False
        wait_until(f"{self.name}: Syncthing's REST interface did not answer on 127.0.0.1:{self.gui_port}",
                   answers, 30)

    def stop_syncthing(self):
        if self.syncthing is None or self.syncthing.poll() is not None:
            return
        try:
            self.rest("POST", "/rest/system/shutdown", timeout=5)
            self.syncthing.wait(timeout=15)
        except (Broken, subprocess.TimeoutExpired):
            self.syncthing.kill()
            self.syncthing.wait(timeout=10)

    def rest(self, method, path, params=None, timeout=15):
        url = f"http://127.0.0.1:{self.gui_port}{path}"
        if params:
            url += "?" + urllib.parse.urlencode(params)
        request = urllib.request.Request(url, method=method, headers={"X-API-Key": self.apikey})
        if method == "POST":
            request.data = b""
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                body = response.read()
        except urllib.error.HTTPError as error:
            raise Broken(f"{self.name}: Syncthing answered {method} {path} with {error.code}: "
                         f"{error.read()[:200].decode(errors='replace')}")
        except OSError as error:  # refused, reset, timed out
            ended = self.syncthing is not None and self.syncthing.poll() is not None
            raise Broken(f"{self.name}: Syncthing did not answer {method} {path}: {error}"
                         + (f"; it ended: {tail_of(self.syncthing_log, 3)}" if ended else ""))
        try:
            return json.loads(body) if body.strip() else {}
        except ValueError:
            raise Broken(f"{self.name}: Syncthing answered {method} {path} with {body[:200]!r}")

    def connected_to(self, peer):
        connections = self.rest("GET", "/rest/system/connections").get("connections", {})
        return bool(connections.get(peer.device_id, {}).get("connected"))

    def folder_status(self):
        return self.rest("GET", "/rest/db/status", {"folder": FOLDER_ID})

    def completion_of(self, peer):
        return self.rest("GET", "/rest/db/completion", {"folder": FOLDER_ID, "device": peer.device_id})

    def scan(self):
        self.rest("POST", "/rest/db/scan", {"folder": FOLDER_ID}, timeout=30)

    # -- Folders -------------------------------------------------------------

    def diary_path(self, relative):
        return os.path.join(self.diary, relative)

    def read_diary_file(self, relative):
        try:
            with open(self.diary_path(relative), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def outputs(self):
        return "\n".join(c.output() for c in self.copies)


def tail_of(path, lines=8):
    try:
        with open(path, "rb") as f:
            text = f.read().decode(errors="replace")
    except OSError:
        return "(no log)"
    return " | ".join(text.strip().splitlines()[-lines:])


# ---------------------------------------------------------------------------
# The pair of machines with the diary folder shared between them.

SYNC_IGNORED = (".stfolder", ".stversions", ".stignore")


def folder_tree(root):
    """{relative path: bytes, or None for a folder} of a diary folder."""
    tree = {}
    for folder, folders, files in os.walk(root):
        relative_folder = os.path.relpath(folder, root)
        if relative_folder == ".":
            folders[:] = [f for f in folders if f not in SYNC_IGNORED]
            relative_folder = ""
        for name in folders:
            tree[os.path.join(relative_folder, name)] = None
        for name in files:
            if name in SYNC_IGNORED or (name.startswith(".syncthing.") and name.endswith(".tmp")):
                continue
            try:
                with open(os.path.join(folder, name), "rb") as f:
                    tree[os.path.join(relative_folder, name)] = f.read()
            except OSError:
                tree[os.path.join(relative_folder, name)] = b"(unreadable)"
    return tree


def tree_differences(a, b):
    differences = []
    for path in sorted(set(a) | set(b)):
        if path not in a:
            differences.append(f"{path} only on B")
        elif path not in b:
            differences.append(f"{path} only on A")
        elif a[path] != b[path]:
            differences.append(f"{path} differs")
    return differences


class Pair:
    def __init__(self, root):
        self.root = root
        self.a = Machine(root, "A")
        self.b = Machine(root, "B")
        self.paused = False

    def machines(self):
        return (self.a, self.b)

    def start(self):
        for machine in self.machines():
            machine.generate()
        self.a.configure(self.b)
        self.b.configure(self.a)
        for machine in self.machines():
            machine.start_syncthing()
        self.wait_connected()

    def stop(self):
        for machine in self.machines():
            for program in machine.copies:
                program.kill()
        for machine in self.machines():
            machine.stop_syncthing()

    def wait_connected(self):
        wait_until("A's and B's Syncthing did not connect to each other",
                   lambda: self.a.connected_to(self.b) and self.b.connected_to(self.a),
                   CONNECT_TIMEOUT_S, 0.5)

    def pause(self):
        """Cuts the connection: each side pauses the other device."""
        self.a.rest("POST", "/rest/system/pause", {"device": self.b.device_id})
        self.b.rest("POST", "/rest/system/pause", {"device": self.a.device_id})
        wait_until("A and B still connected after pausing each other",
                   lambda: not self.a.connected_to(self.b) and not self.b.connected_to(self.a),
                   CONNECT_TIMEOUT_S, 0.5)
        self.paused = True

    def resume(self):
        self.a.rest("POST", "/rest/system/resume", {"device": self.b.device_id})
        self.b.rest("POST", "/rest/system/resume", {"device": self.a.device_id})
        self.paused = False
        self.wait_connected()

    def wait_synced(self, timeout=SYNC_TIMEOUT_S):
        """Until both folders are idle, need nothing, and hold the same files."""
        if self.paused:
            raise Broken("waiting for sync while the connection is paused")
        for machine in self.machines():
            machine.scan()
        deadline = time.monotonic() + bounded(timeout)
        good_rounds = 0
        why = "not checked"
        while True:
            why = self._out_of_sync()
            good_rounds = good_rounds + 1 if not why else 0
            if good_rounds >= 2:
                return
            if time.monotonic() >= deadline:
                raise Broken(f"A and B not in sync after {timeout} s: {why}")
            time.sleep(0.5)

    def _out_of_sync(self):
        for machine, peer in ((self.a, self.b), (self.b, self.a)):
            if not machine.connected_to(peer):
                return f"{machine.name} not connected to {peer.name}"
            status = machine.folder_status()
            if status.get("state") != "idle":
                return f"{machine.name}'s folder is {status.get('state')!r}"
            if status.get("needTotalItems", 0) or status.get("needBytes", 0):
                return f"{machine.name} still needs {status.get('needTotalItems')} items"
            if status.get("pullErrors", 0) or status.get("errors", 0):
                return f"{machine.name} has {status.get('pullErrors', status.get('errors'))} pull errors"
            completion = machine.completion_of(peer)
            if completion.get("completion") != 100 or completion.get("needBytes", 0):
                return f"{peer.name} is {completion.get('completion')}% complete as {machine.name} sees it"
        differences = tree_differences(folder_tree(self.a.diary), folder_tree(self.b.diary))
        if differences:
            return "the folders differ: " + ", ".join(differences[:6])
        return ""


# ---------------------------------------------------------------------------
# One running copy of the program, driven through its test seam.

class Copy:
    def __init__(self, program, machine, label):
        self.machine = machine
        self.label = f"{machine.name}{label}"
        self.lines = []
        self.ended = False
        self.condition = threading.Condition()
        number = len(machine.copies) + 1
        self.stderr_log = os.path.join(machine.root, f"program-{number}.stderr")
        # What was sent and what came back, for reading after a failure.
        self.transcript = open(os.path.join(machine.root, f"program-{number}.transcript"), "w", encoding="utf-8")
        try:
            with open(self.stderr_log, "wb") as err:
                self.process = spawn([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=err,
                                     env=machine.program_environment(), cwd=machine.home)
        except OSError as error:
            self.transcript.close()
            raise Broken(f"{self.label}: the program could not be started: {error}")
        machine.copies.append(self)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stdout:
            with self.condition:
                line = raw.decode("utf-8", errors="replace").rstrip("\r\n")
                self.lines.append(line)
                self._log("< " + line)
                self.condition.notify_all()
        with self.condition:
            self.ended = True
            self._log(f"(output closed; status {self.process.wait()})")
            self.transcript.close()
            self.condition.notify_all()

    def _log(self, text):
        if not self.transcript.closed:
            self.transcript.write(f"{time.monotonic() - STARTED:8.2f} {text}\n")
            self.transcript.flush()

    def output(self):
        with self.condition:
            return "\n".join(self.lines)

    def messages(self):
        return [line for line in self.output().splitlines()
                if line.split(":", 1)[0] in ("Information", "Error", "Confirm", "Message")]

    def _said(self, start):
        lines = self.lines[start:]
        return " | ".join(lines[-6:]) if lines else "nothing"

    def wait_line(self, predicate, start, timeout):
        """The first line from index start on that satisfies predicate."""
        deadline = time.monotonic() + bounded(timeout)
        with self.condition:
            index = start
            while True:
                while index < len(self.lines):
                    if predicate(self.lines[index]):
                        return self.lines[index]
                    index += 1
                remaining = deadline - time.monotonic()
                if self.ended or remaining <= 0:
                    return None
                self.condition.wait(min(remaining, 0.5))

    def send(self, command, timeout=ANSWER_TIMEOUT_S):
        """Sends one command; its answer line, Broken when none came."""
        name = command.split(" ", 1)[0]
        with self.condition:
            start = len(self.lines)
            self._log("> " + command)
        try:
            self.process.stdin.write((command + "\n").encode())
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            pass

        def answers(line):
            return (line == f"ok {name}" or line.startswith((f"ok {name} ", f"ok {name}\t", f"failed {name}"))
                    or line.startswith(f"unknown {name}")
                    or (name == "show" and line.startswith("page "))
                    or (name == "state" and line.startswith("state\t")))
        line = self.wait_line(answers, start, timeout)
        if line is None:
            if self.ended or self.process.poll() is not None:
                status = self.process.wait(timeout=10)
                raise Broken(f"{self.label}: the program ended (status {status}) before answering "
                             f"'{command}'; it said: {self._said(0)}; stderr: {tail_of(self.stderr_log, 3)}")
            raise Broken(f"{self.label}: no answer to '{command}' in {timeout} s; it said: {self._said(start)}")
        return line

    def do(self, command, timeout=ANSWER_TIMEOUT_S):
        """A command that must succeed."""
        answer = self.send(command, timeout)
        name = command.split(" ", 1)[0]
        if answer != f"ok {name}":
            raise Broken(f"{self.label}: '{command}' answered '{answer}'")
        return answer

    def open(self, password):
        """Answers the start-up prompt; 'ok open' or 'failed open'."""
        return self.send("open " + (password or ""))

    def show(self):
        answer = self.send("show")
        if not answer.startswith("page "):
            raise Broken(f"{self.label}: 'show' answered '{answer}'")
        parts = answer.split(" ", 3)
        if len(parts) < 3:
            raise Broken(f"{self.label}: 'show' answered '{answer}'")
        text = parts[3] if len(parts) > 3 else ""
        return parts[1], parts[2] == "1", text.replace("\\n", "\n")

    def state(self):
        answer = self.send("state")
        if not answer.startswith("state\t"):
            raise Broken(f"{self.label}: 'state' answered '{answer}'")
        fields = {}
        for field in answer.split("\t")[1:]:
            key, _, value = field.partition("=")
            fields[key] = value
        return fields

    def goto(self, date):
        answer = self.send(f"goto {date}")
        if answer == "ok goto":
            return
        if not answer.startswith("unknown"):
            raise Broken(f"{self.label}: 'goto {date}' answered '{answer}'")
        # A program without 'goto' yet: day by day from the page shown.
        target = datetime.datetime.strptime(date, "%Y%m%d").date()
        for _ in range(400):
            shown = datetime.datetime.strptime(self.show()[0], "%Y%m%d").date()
            if shown == target:
                return
            self.do("next" if shown < target else "prev")
        raise Broken(f"{self.label}: could not reach {date} day by day")

    def wait_said(self, text, timeout):
        return self.wait_line(lambda line: text in line, 0, timeout) is not None

    def quit(self, timeout=30):
        """Closes the window as Exit does; the program must end."""
        self.send("quit")
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Broken(f"{self.label}: still running {timeout} s after 'quit'; it said: {self._said(0)}")
        self.reader.join(timeout=5)
        return status

    def kill(self):
        if self.process.poll() is None:
            with self.condition:
                self._log("(killed)")
            self.process.send_signal(signal.SIGKILL)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        try:
            self.process.stdin.close()
        except OSError:
            pass

    def running(self):
        return self.process.poll() is None


# ---------------------------------------------------------------------------
# Reading what lies on disk.

def ini_value(data, section, key):
    if data is None:
        return None
    current = None
    for line in data.decode("latin-1").replace("\r\n", "\n").split("\n"):
        stripped = line.strip()
        if stripped.startswith("[") and stripped.endswith("]"):
            current = stripped[1:-1].strip().lower()
        elif current == section.lower() and "=" in line:
            name, _, value = line.partition("=")
            if name.strip().lower() == key.lower():
                return value
    return None


def walk_names(root):
    """(relative path, is folder) of everything under a diary folder."""
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        relative = "" if relative == "." else relative
        for name in folders:
            yield os.path.join(relative, name), True
        for name in files:
            yield os.path.join(relative, name), False


MACHINE_OWN = ("*.qyr", "quillary.lock", "*.lock", "*.qytmp-*", "password.jnl", "restore.jnl")


def machine_own_files(machine):
    found = []
    for relative, is_folder in walk_names(machine.diary):
        name = os.path.basename(relative).lower()
        if is_folder:
            if name == "backups":
                found.append(relative + "/")
        elif any(fnmatch.fnmatchcase(name, pattern) for pattern in MACHINE_OWN):
            found.append(relative)
    return sorted(found)


def conflict_copies(machine):
    return sorted(relative for relative, is_folder in walk_names(machine.diary)
                  if not is_folder and ".sync-conflict-" in os.path.basename(relative))


def presence_files_of(machine, names):
    """Presence files in machine's diary folder that belong to a machine in names."""
    folder = machine.diary_path("Presence")
    found = []
    if not os.path.isdir(folder):
        return found
    for name in sorted(os.listdir(folder)):
        try:
            with open(os.path.join(folder, name), "rb") as f:
                text = f.read(4096).decode(errors="replace")
        except OSError:
            continue
        owner = None
        for line in text.splitlines():
            if line.lower().startswith("machine="):
                owner = line.split("=", 1)[1].strip()
        if owner is None:
            owner = os.path.splitext(name)[0].split("-")[0]
        if owner in names:
            found.append(f"Presence/{name} (Machine={owner})")
    return found


def entry_files(machine):
    folder = machine.diary_path("Entries")
    if not os.path.isdir(folder):
        return {}
    result = {}
    for name in os.listdir(folder):
        if name.upper().endswith(".QYE") and len(name) == 12:
            with open(os.path.join(folder, name), "rb") as f:
                result[name[:8]] = f.read()
    return result


def own_state_files(machine, subfolder):
    """Files under XDG_STATE_HOME/quillary/<diary>/<subfolder>/ of a machine."""
    found = []
    base = os.path.join(machine.state, "quillary")
    if not os.path.isdir(base):
        return found
    for diary in os.listdir(base):
        folder = os.path.join(base, diary, subfolder)
        for current, _folders, files in os.walk(folder):
            found.extend(os.path.relpath(os.path.join(current, f), machine.state) for f in files)
    return sorted(found)


def today():
    return datetime.date.today().strftime("%Y%m%d")


def short(text, limit=60):
    text = text.replace("\n", "\\n")
    return repr(text if len(text) <= limit else text[:limit] + "...")


# ---------------------------------------------------------------------------
# A story: two machines, what their users do, and the checks at its end.

class Story:
    def __init__(self, program, root, number, title):
        self.program = program
        self.number = number
        self.title = title
        self.failures = []
        self.notes = []
        self.pair = Pair(os.path.join(root, f"story{number}"))
        self.a = self.pair.a
        self.b = self.pair.b
        self.expected = {}         # date -> text every entry must read
        self.password = None       # the diary's password or passphrase at the end
        self.strong = False
        self.compatible = False
        self.after = []            # checks run after everything else

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def start(self, machine, password=None, label=""):
        """A copy of the program on machine, opened and showing its window."""
        program = Copy(self.program, machine, label)
        key = password if password is not None else self.password
        try:
            answer = program.open(key)
        except Broken:
            if "already running" in program.output():
                raise Broken(f"{program.label}: refused as 'already running' at start")
            raise
        if answer != "ok open":
            under = f"under {key!r}" if key else "without a password"
            raise Broken(f"{program.label}: the diary did not open {under}: '{answer}'; "
                         f"it said: {program._said(0)}")
        program.show()  # answered once the main window is up
        self.check("already running" not in program.output(),
                   f"{program.label}: refused as 'already running' at start")
        return program

    def soft(self, program, command):
        """A command whose failure is a failed check, not the end of the story."""
        answer = program.send(command)
        name = command.split(" ", 1)[0]
        return self.check(answer == f"ok {name}", f"{program.label}: '{command}' answered '{answer}'")

    def seed(self):
        """The diary as a user brings it: the opening screen already turned off."""
        with open(self.a.diary_path("QY.INI"), "wb") as f:
            f.write(b"[Opening Screen]\r\nshow=0\r\n")

    def write_entries(self, texts, password=None):
        """A alone writes one entry per text, today backwards; then syncs."""
        program = self.start(self.a, label=" (setup)")
        for index, text in enumerate(texts):
            if index:
                program.do("prev")
            program.do(f"type {text}")
            program.do("save")
            date, changed, shown = program.show()
            self.check(not changed and shown == text,
                       f"{program.label}: entry {date} shows {short(shown)} after saving {short(text)}")
            self.expected[date] = shown
        if password:
            program.do(f"password {password}", timeout=60)
            self.password = password
            self.compatible = True
        program.quit()
        self.pair.wait_synced()

    def run(self, body):
        global _story_deadline
        began = time.monotonic()
        _story_deadline = began + STORY_BUDGET_S
        reached_end = False
        try:
            self.seed()
            self.pair.start()
            self.pair.wait_synced()
            body()
            reached_end = True
            self.final_checks()
        except Broken as error:
            self.failures.append(str(error))
            if not reached_end:
                self.checks_after_a_break()
        except Exception:  # a fault of this script: reported, never hidden
            self.failures.append("test script error: " + traceback.format_exc().strip().replace("\n", " | "))
        finally:
            _story_deadline = None
            self.pair.stop()
        self.seconds = time.monotonic() - began
        return not self.failures

    # -- End checks --------------------------------------------------------

    def final_checks(self):
        for machine in self.pair.machines():
            for program in machine.copies:
                if program.running():
                    program.quit()
        if self.pair.paused:
            self.pair.resume()
        self.pair.wait_synced()
        self.static_checks(synced=True)
        # Every entry read back by the program on each machine in turn.
        for machine in self.pair.machines():
            try:
                self.read_back(machine)
            except Broken as error:
                self.failures.append(str(error))
                for program in machine.copies:
                    program.kill()
            self.pair.wait_synced()
        self.static_checks(synced=True)
        for machine in self.pair.machines():
            left = presence_files_of(machine, ("A", "B"))
            self.check(not left, f"{machine.name}'s diary folder keeps presence files after every copy quit: "
                                 + ", ".join(left))
        for check in self.after:
            check()

    def checks_after_a_break(self):
        """What can still be told of a story that broke off: the copies are
        stopped, and once the folders agree the files in them are looked at."""
        global _story_deadline
        for machine in self.pair.machines():
            for program in machine.copies:
                program.kill()
        _story_deadline = time.monotonic() + 30
        try:
            if self.pair.paused:
                self.pair.resume()
            self.pair.wait_synced(timeout=30)
            synced = True
        except Broken:
            synced = False
        self.static_checks(synced)

    def read_back(self, machine):
        program = self.start(machine, label=" (reading back)")
        for date, text in sorted(self.expected.items()):
            program.goto(date)
            shown_date, _, shown = program.show()
            if not self.check(shown_date == date, f"{program.label}: 'goto {date}' shows {shown_date}"):
                continue
            self.check(shown == text, f"{machine.name}: entry {date} reads {short(shown)}, not {short(text)}")
        status = program.quit()
        self.check(status == 0, f"{program.label}: the program ended with status {status}")
        left = presence_files_of(machine, (machine.name,))
        self.check(not left, f"{program.label}: its presence file stays after it quit: " + ", ".join(left))

    def static_checks(self, synced):
        seen = set(self.failures)

        def fail(message):
            if message not in seen:
                self.failures.append(message)
                seen.add(message)
        for machine in self.pair.machines():
            for relative in machine_own_files(machine):
                fail(f"{machine.name}'s diary folder holds {relative} (a machine's own state)")
            for relative in conflict_copies(machine):
                if os.path.basename(relative).upper().startswith("QY"):
                    fail(f"{machine.name}'s diary folder holds the conflict copy {relative}")
                elif f"conflict copy {relative}" not in self.notes:
                    self.notes.append(f"conflict copy {relative}")
            if not synced:
                continue  # entries may be half-way between the machines
            entries = entry_files(machine)
            for date in sorted(self.expected):
                if date not in entries:
                    fail(f"{machine.name}: entry {date} is missing from Entries/")
            for date, data in sorted(entries.items()):
                name = f"{machine.name}: Entries/{date}.QYE"
                if not data:
                    fail(f"{name} is empty")
                elif self.strong and not data.startswith(b"QYX1"):
                    fail(f"{name} does not start with QYX1 (starts {data[:8]!r})")
                elif not self.strong and not self.compatible and not data.lstrip().startswith(b"{\\rtf"):
                    fail(f"{name} is not RTF (starts {data[:8]!r})")
                elif self.compatible and not self.strong and data.lstrip().startswith(b"{\\rtf"):
                    fail(f"{name} is plain RTF in a diary under a password")
            if self.strong or self.compatible:
                for relative, is_folder in walk_names(machine.diary_path("Entries")):
                    if is_folder or not relative.upper().endswith(".QYE"):
                        continue
                    with open(os.path.join(machine.diary_path("Entries"), relative), "rb") as f:
                        if f.read(16).lstrip().startswith(b"{\\rtf"):
                            fail(f"{machine.name}: Entries/{relative} is plain RTF in a diary under a password")
        if synced:
            a, b = entry_files(self.a), entry_files(self.b)
            for date in sorted(set(a) | set(b)):
                if a.get(date) != b.get(date):
                    fail(f"Entries/{date}.QYE differs between A and B after sync")

    def report(self):
        # The same fault seen twice (a command the program does not know,
        # asked again) is told once.
        self.failures = list(dict.fromkeys(self.failures))
        verdict = "PASS" if not self.failures else "FAIL"
        line = f"{verdict} story {self.number}: {self.title} ({self.seconds:.0f} s)"
        if self.failures:
            line += ": " + self.failures[0]
        print(line, flush=True)
        for failure in self.failures[1:]:
            print(f"     also: {failure}", flush=True)
        for note in self.notes:
            print(f"     note: {note}", flush=True)


# ---------------------------------------------------------------------------
# The stories.

def story_strong_while_paused(s):
    """Strong encryption turned on while the other machine is open and cut off."""
    s.write_entries(["the first entry, written on A", "the entry of the day before"], password="old1")
    day = today()
    # B's laptop is offline when it opens the diary: A cannot know of it.
    a = s.start(s.a)
    s.pair.pause()
    b = s.start(s.b)
    a.do(f"strong {PASSPHRASE}", timeout=90)
    s.password = PASSPHRASE
    s.strong = True
    s.soft(b, "move 120 140")
    # The page shown through the change saves as any other: no other
    # version of it.
    a.do("type A writes under the passphrase. ")
    a.do("save")
    a_date, _, a_text = a.show()
    s.expected[a_date] = a_text
    made = [name for name in os.listdir(s.a.diary_path("Entries")) if "conflict" in name]
    s.check(not made, f"A: saving after the change made other versions: {', '.join(made)}")
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.resume()
    s.pair.wait_synced()
    for machine in s.pair.machines():
        cipher = ini_value(machine.read_diary_file("QY.INI"), "Security", "Cipher")
        s.check(cipher == "2", f"{machine.name}: QY.INI says Cipher={cipher}, not 2")
        for relative in conflict_copies(machine):
            s.check(not os.path.basename(relative).upper().startswith("QY"),
                    f"{machine.name}'s diary folder holds the conflict copy {relative}")

    # B's next start asks for the passphrase and takes nothing else.
    b = Copy(s.program, s.b, " (after sync)")
    for wrong in ("old1", ""):
        answer = b.open(wrong)
        s.check(answer == "failed open",
                f"B: the start after sync took {'the old password' if wrong else 'no password'} ('{answer}')")
        if answer == "ok open":
            break
    else:
        answer = b.open(PASSPHRASE)
        s.check(answer == "ok open", f"B: the start after sync refused the passphrase ('{answer}')")
    date, _, text = b.show()
    s.check(date == day and text == s.expected.get(day),
            f"B: after sync shows {date} {short(text)}, not {day} {short(s.expected.get(day, ''))}")
    before = s.b.read_diary_file(f"Entries/{day}.QYE")
    b.do("type B adds a line. ")
    _, changed, typed = b.show()
    s.check(changed, "B: the page is not changed after typing")
    b.do("next")
    s.expected[day] = typed
    after = s.b.read_diary_file(f"Entries/{day}.QYE") or b""
    s.check(after != before, f"B: changing the date did not save Entries/{day}.QYE")
    s.check(after.startswith(b"QYX1"), f"B: Entries/{day}.QYE starts {after[:8]!r} after B's save, not QYX1")
    s.check(b.quit() == 0, "B: the program did not end cleanly")


def story_password_changed_elsewhere(s):
    """A changes the password while B has the diary open with writing not saved."""
    s.write_entries(["an entry both machines share", "another entry, a day earlier"])
    a = s.start(s.a)
    b = s.start(s.b)
    # While A sees B's copy open, the menu refuses the change.
    s.pair.wait_synced()
    wait_until("A: B's copy is not named as open", lambda: "B" in a.state().get("notice", ""), 20, 0.5)
    answer = a.send("password new0", timeout=60)
    s.check(answer.startswith("failed password") and a.wait_said("The diary is open on B as well", 5),
            f"A: 'password new0' while B has the diary open answered '{answer}'")
    # B goes offline and comes back: A no longer sees it, and changes it.
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    s.pair.pause()
    b = s.start(s.b, label=" (offline)")
    # Offline, B edits the day before and writes a new entry, under the key
    # it holds (none), and leaves writing on today's page unsaved.
    day = today()
    yesterday, earlier = day_before(day, 1), day_before(day, 3)
    b.goto(yesterday)
    b.do("type B's edit while away. ")
    b.do("save")
    b.goto(earlier)
    b.do("type B's new entry while away. ")
    b.do("save")
    _, _, new_entry = b.show()
    b.goto(day)
    b.do("type B's words, not saved yet. ")
    b_date, b_changed, b_text = b.show()
    s.check(b_changed, "B: the page is not changed after typing")
    a.do("password new1", timeout=60)
    s.password = "new1"
    s.compatible = True
    s.pair.resume()

    # Without it B could still save under the old password: the story ends.
    wait_until("B: 'state' never said readonly=1 after A changed the password",
               lambda: b.state().get("readonly") == "1", 60, 1)
    answer = b.open("new1")
    s.check(answer == "ok open", f"B: 'open new1' answered '{answer}'")
    try:
        wait_until("B: still readonly=1 after 'open new1'",
                   lambda: b.state().get("readonly") == "0", 15, 1)
    except Broken as error:
        s.failures.append(str(error))
    date, changed, text = b.show()
    s.check(date == b_date and changed and text == b_text,
            f"B: after 'open new1' the page is {date} changed={int(changed)} {short(text)}, "
            f"not {b_date} changed=1 {short(b_text)}")
    s.soft(b, "save")
    _, changed, text = b.show()
    s.check(not changed, "B: the page is still changed after 'save'")
    s.expected[b_date] = b_text
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    # What B wrote while away reads under the new password on both machines.
    # (Which of the day before's two versions is its entry, the sync engine
    # decides: both are read below.)
    s.expected[earlier] = new_entry
    s.expected.pop(yesterday, None)
    check_readable_everywhere(s, [(yesterday, "B's edit while away."), (yesterday, "another entry, a day earlier"),
                                  (earlier, "B's new entry while away.")])


def story_recovery_stays_home(s):
    """A's writing not saved survives a kill, in A's own state folder only."""
    s.write_entries(["the morning's entry"])
    day = today()
    a = s.start(s.a)
    b = s.start(s.b)
    a.do("type A's words, never saved. ")
    _, changed, _ = a.show()
    s.check(changed, "A: the page is not changed after typing")
    time.sleep(5)
    try:
        wait_until("A: no recovery file in its own state folder (XDG_STATE_HOME/quillary/<diary>/Recovery/)",
                   lambda: own_state_files(s.a, "Recovery"), 15, 0.5)
    except Broken as error:
        s.failures.append(str(error))
    s.pair.wait_synced()
    for machine in s.pair.machines():
        qyr = [f for f in machine_own_files(machine) if f.upper().endswith(".QYR")]
        s.check(not qyr, f"{machine.name}'s diary folder holds {', '.join(qyr)} while A has writing not saved")
    b.do("type B's words, saved. ")
    b.do("save")
    _, _, b_text = b.show()
    b.do("cancel")
    b.do("next")
    s.expected[day] = b_text
    s.pair.wait_synced()
    a.kill()
    a = s.start(s.a, label=" (after the kill)")
    s.check(a.wait_said("recovered writing", 10),
            "A: the start after the kill did not say it recovered writing; it said: "
            + (" | ".join(a.messages()) or "nothing"))
    date, changed, text = a.show()
    s.check(date == day and "A's words, never saved." in text,
            f"A: after the kill shows {date} {short(text)}, without A's writing")
    a.do("cancel")
    date, changed, text = a.show()
    s.check(text == b_text and not changed,
            f"A: 'cancel' shows {short(text)} changed={int(changed)}, not the stored entry {short(b_text)}")
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    b = s.start(s.b, label=" (second start)")
    b.wait_said("recovered writing", 3)
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    # Checked once the read-back starts at the end have run as well.
    s.after.append(lambda: s.check(
        "recovered writing" not in s.b.outputs(),
        "B: a start said it recovered writing: " + " | ".join(
            m for c in s.b.copies for m in c.messages() if "recovered" in m)))


def story_start_after_a_kill(s):
    """A is killed; B still starts, and no lock lies in the shared folder."""
    s.write_entries(["an entry before the crash"])
    a = s.start(s.a)
    b = s.start(s.b)
    s.pair.wait_synced()
    a.kill()
    s.pair.wait_synced()
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    # Refused, the start would end here saying the diary is already running.
    b = s.start(s.b, label=" (after A's kill)")
    date, _, _ = b.show()
    b.do("type B carries on. ")
    b.do("save")
    _, _, text = b.show()
    s.expected[date] = text
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    for machine in s.pair.machines():
        locks = [f for f in machine_own_files(machine) if f.lower().endswith(".lock")]
        s.check(not locks, f"{machine.name}'s diary folder holds {', '.join(locks)}")


def story_ordinary_runs(s):
    """Ordinary sessions leave QY.INI's bytes alone and make no conflict copy."""
    s.write_entries(["an ordinary entry"])
    first = s.a.read_diary_file("QY.INI")
    s.check(ini_value(first, "Diary", "Id"), "A: QY.INI has no [Diary] Id after the first start")
    place = 40
    for round_number in (1, 2):
        a = s.start(s.a, label=f" (run {round_number})")
        b = s.start(s.b, label=f" (run {round_number})")
        for program in (a, b):
            place += 30
            s.soft(program, f"move {place} {place + 10}")
        s.check(a.quit() == 0, f"A: run {round_number} did not end cleanly")
        s.check(b.quit() == 0, f"B: run {round_number} did not end cleanly")
        s.pair.wait_synced()
        for machine in s.pair.machines():
            now = machine.read_diary_file("QY.INI")
            s.check(now == first, f"{machine.name}: QY.INI changed in ordinary run {round_number}: "
                                  + ini_difference(first, now))
            for relative in conflict_copies(machine):
                s.check(not os.path.basename(relative).upper().startswith("QY"),
                        f"{machine.name}: run {round_number} left the conflict copy {relative}")


def ini_difference(old, new):
    if new is None:
        return "it is gone"
    old_lines = (old or b"").split(b"\r\n")
    new_lines = new.split(b"\r\n")
    removed = [line.decode("latin-1") for line in old_lines if line not in new_lines]
    added = [line.decode("latin-1") for line in new_lines if line not in old_lines]
    parts = []
    if removed:
        parts.append("-" + ", -".join(removed[:4]))
    if added:
        parts.append("+" + ", +".join(added[:4]))
    return " ".join(parts) or "the same lines in another order or line ends"


def show_all(s, machine, date):
    """'quillary show --all' of a date on machine, under the story's password."""
    iso = f"{date[:4]}-{date[4:6]}-{date[6:]}"
    typed = (s.password + "\n").encode() if s.password else b""
    shown = subprocess.run([s.program, "show", "--all", iso], env=machine.program_environment(),
                           input=typed, capture_output=True, timeout=60)
    return (shown.returncode, shown.stdout.decode(errors="replace"),
            shown.stderr.decode(errors="replace").strip().replace("\n", " | "))


def check_readable_everywhere(s, texts):
    """Each (date, words) is read by 'show --all' of its date on both machines."""
    for machine in s.pair.machines():
        shown = {}
        for date, words in texts:
            if date not in shown:  # (one key derivation a date)
                shown[date] = show_all(s, machine, date)
            status, out, err = shown[date]
            s.check(status == 0 and words in out,
                    f"{machine.name}: 'show --all {date}' gave {status}, without {short(words)}: {short(err, 200)}")


def day_before(date, days):
    return (datetime.datetime.strptime(date, "%Y%m%d").date() - datetime.timedelta(days=days)).strftime("%Y%m%d")


def story_snapshots_stay_home(s):
    """Each machine's snapshot of the day lies in its own state folder."""
    s.write_entries(["an entry worth a snapshot"])
    a = s.start(s.a)
    b = s.start(s.b)
    for machine in s.pair.machines():
        try:
            wait_until(f"{machine.name}: no snapshot in its own state folder "
                       "(XDG_STATE_HOME/quillary/<diary>/Backups/)",
                       lambda m=machine: own_state_files(m, "Backups"), 30, 0.5)
        except Broken as error:
            s.failures.append(str(error))
    # A restores its snapshot (B closed first, as the menu asks); its
    # window then follows B's saves as before.
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    answer = a.send("restore", timeout=60)
    s.check(answer == "ok restore", f"A: 'restore' answered '{answer}'")
    s.pair.wait_synced()
    day = today()
    b = s.start(s.b, label=" (after A's restore)")
    b.goto(day)
    b.do("type B writes after A's restore. ")
    b.do("save")
    _, _, b_text = b.show()
    s.expected[day] = b_text
    s.pair.wait_synced()
    # (A's page shows today since the restore; it is not moved, which would
    # read the file again whatever the window follows.)
    try:
        wait_until(f"A: the page never showed B's save after the restore (it shows {short(a.show()[2])})",
                   lambda: a.show()[2] == b_text, 15, 0.5)
    except Broken as error:
        s.failures.append(str(error))
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    for machine in s.pair.machines():
        backups = [f for f in machine_own_files(machine) if f.rstrip("/").lower().endswith("backups")]
        s.check(not backups, f"{machine.name}'s diary folder holds {', '.join(backups)}")


def story_two_versions_of_a_day(s):
    """A and B write two days while apart.  After they meet, Keep both on A
    for one day; for the other, A keeps this one while B keeps the other, at
    once: neither text is lost to either machine, and A's page says that
    B's choice stands."""
    s.write_entries(["an entry both machines share", "the day before, shared"])
    day = today()
    crossed = day_before(day, 1)
    s.pair.pause()
    for machine, text in ((s.a, "apples on A. "), (s.b, "bananas on B. ")):
        program = s.start(machine)
        for date in (crossed, day):
            program.goto(date)
            program.do(f"type {text}")
            program.do("save")
        s.check(program.quit() == 0, f"{machine.name}: the program did not end cleanly")
    s.pair.resume()
    s.pair.wait_synced()

    # Both machines name the day's other version.
    for machine in s.pair.machines():
        listed = subprocess.run([s.program, "list", "--conflicts"], env=machine.program_environment(),
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        lines = listed.stdout.decode(errors="replace").splitlines()
        iso = f"{day[:4]}-{day[4:6]}-{day[6:]}"
        s.check(listed.returncode == 0 and any(line.startswith(iso + "\t") for line in lines),
                f"{machine.name}: 'quillary list --conflicts' gave {listed.returncode} {lines!r}, not {iso}")

    a = s.start(s.a)
    a.do("today")
    answer = a.send("versions keepboth", timeout=60)
    s.check(answer == "ok versions", f"A: 'versions keepboth' answered '{answer}'")
    date, changed, merged = a.show()
    s.check(not changed and "apples on A." in merged and "bananas on B." in merged,
            f"A: after Keep both the page is changed={int(changed)} {short(merged, 120)}")
    s.expected[day] = merged

    # The day before: the choices cross.
    b = s.start(s.b)
    a.goto(crossed)
    b.goto(crossed)
    for program, how in ((a, "keepthis"), (b, "keepother")):
        answer = program.send(f"versions {how}", timeout=60)
        s.check(answer == "ok versions", f"{program.label}: 'versions {how}' answered '{answer}'")
    s.pair.wait_synced()
    try:
        wait_until("A: the page never said that the other machine settled the day otherwise",
                   lambda: "settled otherwise" in a.state().get("status", ""), 20, 0.5)
    except Broken as error:
        s.failures.append(str(error))
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    for machine in s.pair.machines():
        left = [r for r in conflict_copies(machine) if os.path.basename(r).startswith((day, crossed))]
        s.check(not left, f"{machine.name}: the other version is still in the diary folder: {', '.join(left)}")
    s.expected.pop(crossed, None)
    check_readable_everywhere(s, [(crossed, "apples on A."), (crossed, "bananas on B.")])


def story_away_while_the_key_changed(s):
    """Both machines make their first start of the diary while apart (each
    writes its own [Diary] Id), and each user adds a setting by hand: the
    copy of QY.INI the sync tool keeps comes in key by key and leaves the
    folder.  Then B writes while away and closed, and A changes the key: no
    password to strong encryption, then to another passphrase.  The starts
    after bring B's writing in under the diary's key."""
    s.pair.pause()
    for machine, line in ((s.a, b"[Notes]\r\nFromA=apples\r\n"), (s.b, b"[Backups]\r\nKeep=9\r\n")):
        program = s.start(machine, label=" (first start)")
        s.check(program.quit() == 0, f"{machine.name}: the program did not end cleanly")
        with open(machine.diary_path("QY.INI"), "ab") as f:
            f.write(line)
    s.pair.resume()
    s.pair.wait_synced()
    s.check(any(os.path.basename(r).upper().startswith("QY") for r in conflict_copies(s.a)),
            "no conflict copy of QY.INI came of the two first starts: the story tells nothing of it")
    s.write_entries(["the shared entry", "the day before's entry"])
    s.check("came in" in s.a.outputs(), "A: the start did not say what came in from the other QY.INI; it said: "
            + (" | ".join(m for c in s.a.copies for m in c.messages()) or "nothing"))
    for machine in s.pair.machines():
        ini = machine.read_diary_file("QY.INI")
        s.check(ini_value(ini, "Notes", "FromA") == "apples" and ini_value(ini, "Backups", "Keep") == "9",
                f"{machine.name}: QY.INI lacks a setting added on one machine: {ini!r}")
    day = today()
    yesterday, first, second = day_before(day, 1), day_before(day, 4), day_before(day, 5)

    def away(label, writing):
        s.pair.pause()
        b = s.start(s.b, label=label)
        texts = []
        for date, words in writing:
            b.goto(date)
            b.do(f"type {words}")
            b.do("save")
            texts.append((date, b.show()[2]))
        s.check(b.quit() == 0, "B: the program did not end cleanly")
        return texts

    # 1. B writes plain text while A turns strong encryption on.
    texts = away(" (away)", [(yesterday, "B's plain edit. "), (first, "B's plain entry. ")])
    a = s.start(s.a)
    a.do(f"strong {PASSPHRASE}", timeout=90)
    s.password, s.strong = PASSPHRASE, True
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.pair.resume()
    s.pair.wait_synced()
    b = s.start(s.b, label=" (back)")
    s.check(b.wait_said("as plain text", 5), "B: the start did not say that plain text arrived; it said: "
            + (" | ".join(b.messages()) or "nothing"))
    s.check(b.quit() == 0, "B: the program did not end cleanly")
    s.pair.wait_synced()
    s.expected[first] = texts[1][1]

    # 2. B writes under the passphrase while A changes it.
    texts2 = away(" (away again)", [(second, "B's entry under the earlier passphrase. "),
                                    (yesterday, "B's second edit. ")])
    a = s.start(s.a, label=" (second change)")
    a.do(f"strong {PASSPHRASE2}", timeout=90)
    s.password = PASSPHRASE2
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.pair.resume()
    s.pair.wait_synced()
    # A's next start names them and takes the earlier passphrase, once.
    a = Copy(s.program, s.a, " (bringing in)")
    answer = a.open(PASSPHRASE2)
    s.check(answer == "ok open", f"A: the start refused the passphrase ('{answer}')")
    answer = a.open(PASSPHRASE)
    s.check(answer == "ok open", f"A: the earlier passphrase was refused ('{answer}')")
    a.show()
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.pair.wait_synced()
    s.expected[second] = texts2[0][1]
    s.expected.pop(yesterday, None)
    check_readable_everywhere(s, [(yesterday, "B's plain edit."), (yesterday, "B's second edit."),
                                  (yesterday, "the day before's entry"), (first, "B's plain entry."),
                                  (second, "B's entry under the earlier passphrase.")])


def story_templates_saved_apart(s):
    """Under strong encryption, A and B each save a template "Daily" while
    apart.  Both machines then offer both in Edit > Templates, and each
    opens under the diary's passphrase."""
    s.write_entries(["an entry before the templates"])
    a = s.start(s.a, label=" (setup)")
    a.do(f"strong {PASSPHRASE}", timeout=90)
    s.password, s.strong = PASSPHRASE, True
    s.check(a.quit() == 0, "A: the program did not end cleanly")
    s.pair.wait_synced()
    day = today()
    s.pair.pause()
    for machine, words in ((s.a, "A's daily plan. "), (s.b, "B's daily plan. ")):
        program = s.start(machine, label=" (apart)")
        program.goto(day_before(day, 2))
        program.do(f"type {words}")
        s.soft(program, "template save Daily")
        program.do("cancel")
        s.check(program.quit() == 0, f"{machine.name}: the program did not end cleanly")
    s.pair.resume()
    s.pair.wait_synced()
    for machine in s.pair.machines():
        program = s.start(machine, label=" (together)")
        listed = program.send("template list")
        items = listed.split("\t")[1:] if listed.startswith("ok template") else []
        s.check(len(items) == 2 and all(item.startswith("Insert Daily") for item in items),
                f"{machine.name}: Edit > Templates offers {items!r}, not Daily and its other version "
                f"('{short(listed, 120)}')")
        program.goto(day_before(day, 3))
        for number in range(1, len(items) + 1):
            answer = program.send(f"template insert {number}")
            s.check(answer == "ok template", f"{machine.name}: inserting {items[number - 1]!r} answered '{answer}'")
        _, _, text = program.show()
        s.check("A's daily plan." in text and "B's daily plan." in text,
                f"{machine.name}: the page after inserting both holds {short(text, 120)}")
        program.do("cancel")
        s.check(program.quit() == 0, f"{machine.name}: the program did not end cleanly")
        for name in sorted(os.listdir(machine.diary_path("Templates"))):
            data = machine.read_diary_file(f"Templates/{name}") or b""
            s.check(not data.startswith(b"{\\rtf"), f"{machine.name}: Templates/{name} is plain RTF in a protected diary")


STORIES = [
    (1, "strong encryption turned on while the machines are cut off", story_strong_while_paused),
    (2, "the password changed on A while B is open", story_password_changed_elsewhere),
    (3, "writing not saved survives a kill in A's own folder", story_recovery_stays_home),
    (4, "a start after the other machine's crash", story_start_after_a_kill),
    (5, "ordinary runs leave QY.INI alone", story_ordinary_runs),
    (6, "the day's snapshots stay on each machine; the window follows after a restore", story_snapshots_stay_home),
    (7, "two versions of two days, kept both, and choices that cross", story_two_versions_of_a_day),
    (8, "QY.INI from both first starts, then the key changed twice while B was away",
     story_away_while_the_key_changed),
    (9, "a template saved on both machines while apart, under strong encryption", story_templates_saved_apart),
]


def main(argv):
    if len(argv) != 2:
        print("usage: sync_stories.py <path to the quillary program>", file=sys.stderr)
        return 2
    if shutil.which("syncthing") is None:
        print("syncthing is not installed: the two-machine sync test is skipped", flush=True)
        return 77
    program = os.path.abspath(argv[1])
    if not os.access(program, os.X_OK):
        print(f"FAIL: no program at {program}", flush=True)
        return 1
    only = {int(n) for n in os.environ.get("QUILLARY_SYNC_STORIES", "").split(",") if n.strip()}
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    root = tempfile.mkdtemp(prefix="quillary-sync-")
    passed = True
    try:
        for number, title, body in STORIES:
            if only and number not in only:
                continue
            if time.monotonic() - STARTED > RUN_BUDGET_S - STORY_BUDGET_S:
                print(f"FAIL story {number}: {title}: not run, the time for the whole test is spent", flush=True)
                passed = False
                continue
            story = Story(program, root, number, title)
            ok = story.run(lambda: body(story))
            story.report()
            passed = passed and ok
    finally:
        kill_everything()
        if passed and not os.environ.get("QUILLARY_SYNC_KEEP"):
            shutil.rmtree(root, ignore_errors=True)
        else:
            print(f"the machines' folders are kept in {root}", flush=True)
    print(f"{'all stories passed' if passed else 'some stories failed'} "
          f"in {time.monotonic() - STARTED:.0f} s", flush=True)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
