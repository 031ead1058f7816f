#!/usr/bin/env python3
"""Every window of Quillary as a screen reader meets it.

Usage: python3 walk_windows.py <path to the quillary program>

The real program runs on a private X display (Xvfb, with openbox as its
window manager) and a private session bus with the desktop's accessibility
bus (at-spi2-core), on a small diary of its own.  The script plays a user who
works only with the keyboard: it presses keys with xdotool, listens to what
the program says through AT-SPI (pyatspi, as Orca does) and opens window
after window the way the user would.  In each window it looks at every
object on screen:

  - every control a user acts on (buttons, boxes, fields, lists, tables,
    menu items, tabs) has a name: its own, or, for a combo box, whose name
    on this desktop is its value, the label it is labelled by;
  - no item of a list, table or menu is named by a bare number or by
    nothing at all;

and it checks what matters most in the main window and the calendar: every
command of the tool bar gets the keyboard focus from Tab and the arrow keys,
the page is named "Entry for <long date>" and a change of date from the page
renames it and announces the new name, a misspelt word carries the text
attribute invalid:spelling, what is typed into a passphrase box reaches the
screen reader as the stars a sighted user sees, the calendar's days are table cells named by
their dates, the days with an entry saying so, and the help's topic is a
document whose links are named; the icon palette's icons are said by their
emoji, F6 reaches the palette, Alt+F there opens the palette's own menu and
an icon put in is announced; the symbol picker's cells are said by the
characters they put in; the picture browser has a Path box and says its
folders by their names; the statistics' Year box is said with its year.

One line per check, PASS or FAIL with the reasons; the exit status is 0 when
everything passed, 1 otherwise, and 77 (skipped) when Xvfb, openbox,
xdotool, dbus-run-session, the accessibility bus or pyatspi is missing or the
bus cannot start.  QUILLARY_ATSPI_KEEP=1 keeps the run's folder (the diary,
the program's output and a screenshot of each window when ImageMagick's
import is there); a failing run always keeps it and says where.
"""

import ctypes
import datetime
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "QUILLARY_ATSPI_INNER"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WINDOW_TIMEOUT_S = 20

# ---------------------------------------------------------------------------
# Processes: every one is killed at the end, and with this script if it dies.

_processes = []
_libc = None


def _die_with_parent():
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
    for process in reversed(_processes):
        if process.poll() is None:
            try:
                process.terminate()
                process.wait(timeout=5)
            except (OSError, subprocess.TimeoutExpired):
                process.kill()
    for process in _processes:
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass


def on_signal(number, _frame):
    kill_everything()
    sys.exit(128 + number)


# ---------------------------------------------------------------------------
# The outer run: the display and the session bus, then this script again
# inside the bus.

def missing_tools():
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "dbus-run-session") if not shutil.which(tool)]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER + " (at-spi2-core)")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def start_display(folder):
    """An Xvfb display with openbox on it; its name (":N")."""
    read_end, write_end = os.pipe()
    spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
          pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "xvfb.log"), "wb"))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        return None
    display = ":" + number.decode().strip()
    environment = dict(os.environ, DISPLAY=display)
    spawn(["openbox"], env=environment, stdout=subprocess.DEVNULL,
          stderr=open(os.path.join(folder, "openbox.log"), "wb"))
    time.sleep(1)
    return display


def outer(program):
    missing = missing_tools()
    if missing:
        print("SKIP: the accessibility walk needs " + ", ".join(missing))
        return SKIP
    folder = tempfile.mkdtemp(prefix="quillary-atspi-")
    display = start_display(folder)
    if display is None:
        print("SKIP: Xvfb did not start (see %s/xvfb.log)" % folder)
        return SKIP
    environment = dict(os.environ, DISPLAY=display, QUILLARY_ATSPI_FOLDER=folder)
    environment[INNER] = "1"
    environment.pop("QT_QPA_PLATFORM", None)  # the tests' offscreen platform has no accessibility bridge
    walk = spawn(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program], env=environment)
    status = walk.wait()
    kill_everything()
    if status == 0 and os.environ.get("QUILLARY_ATSPI_KEEP") != "1":
        shutil.rmtree(folder, ignore_errors=True)
    elif status != SKIP:
        print("the run's folder (diary, program output, screenshots): " + folder)
    return status


# ---------------------------------------------------------------------------
# The inner run: the accessibility bus, the program, the walk.

def run_quietly(args, timeout=10):
    try:
        return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout).returncode
    except (OSError, subprocess.TimeoutExpired):
        return -1


def start_bus(folder):
    spawn([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
          stderr=open(os.path.join(folder, "at-spi-bus.log"), "wb"))
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        if run_quietly(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"]) == 0:
            return True
        time.sleep(0.2)
    return False


def write_diary(home, today):
    """A diary with an entry on the first two days of the month and a
    misspelled word on today's page, so that the spell checker has work."""
    entries = os.path.join(home, "Entries")
    os.makedirs(entries)
    days = {today.replace(day=1): "Rain all day.", today.replace(day=2): "Sun at last.",
            today: "Quillary keeps my wrods.", year_before(today): "Snow a year ago."}
    for day, text in days.items():
        with open(os.path.join(entries, day.strftime("%Y%m%d") + ".QYE"), "w", encoding="ascii") as f:
            f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 %s\\par}" % text)


def year_before(day):
    """The same day a year earlier (28 February for a 29th)."""
    return day.replace(year=day.year - 1, day=min(day.day, 28) if day.month == 2 else day.day)


def conflict_copy(home, day, text):
    """A sync tool's conflict copy of day's entry, as Syncthing names it."""
    name = "%s.sync-conflict-%s-101010-ABCDEFG.QYE" % (day.strftime("%Y%m%d"), day.strftime("%Y%m%d"))
    with open(os.path.join(home, "Entries", name), "w", encoding="ascii") as f:
        f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 %s\\par}" % text)


def long_date(day):
    """The program's long date in the C locale: "Monday, December 14, 2026"."""
    return "%s, %s %d, %d" % (day.strftime("%A"), day.strftime("%B"), day.day, day.year)


class Walk:
    def __init__(self, program, folder):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.program = program
        self.folder = folder
        self.results = []
        self.events = []
        self.texts = []  # (kind, role, name, the text the event carries) of text-changed events
        self.app = None
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:active-descendant-changed", "object:property-change:accessible-description",
                     "object:state-changed:selected", "object:state-changed:showing", "object:text-changed"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    # -- events and waiting ---------------------------------------------------

    def on_event(self, event):
        try:
            source = event.source
            record = (event.type, event.detail1, source.getRoleName(), source.name or "")
            if event.type.startswith("object:active-descendant-changed") and event.any_data is not None:
                record = (event.type, 1, event.any_data.getRoleName(), event.any_data.name or "")
            if event.type.startswith("object:text-changed"):
                self.texts.append((event.type, record[2], record[3], str(event.any_data or "")))
        except Exception:  # the object went away before we asked
            return
        self.events.append(record)

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.02)

    def keys(self, *names):
        for name in names:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)
            # A menu opened by its access key takes a moment to take the
            # next key; a busy machine makes it longer.
            self.pump(1.0 if name.startswith("alt+") else 0.35)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=False)
        self.pump(0.4)

    def activate_main(self):
        run_quietly(["xdotool", "search", "--onlyvisible", "--limit", "1", "--name", "^Quillary$",
                     "windowactivate"])
        self.pump(0.8)

    def wait_for(self, what, test, timeout=WINDOW_TIMEOUT_S):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                found = test()
            except Exception:
                found = None
            if found:
                return found
            self.pump(0.2)
        raise Broken("%s did not come within %d s" % (what, timeout))

    # -- the program's windows --------------------------------------------------

    def find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower().startswith("quillary"):
                return app
        return None

    def windows(self):
        app = self.find_app()
        if app is None:
            return []
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def window(self, title):
        """The shown window whose name matches title (a regular expression)."""
        for w in self.windows():
            try:
                if w is not None and re.fullmatch(title, w.name or "") and self.showing(w):
                    return w
            except Exception:
                continue
        return None

    def showing(self, acc):
        state = acc.getState()
        return state.contains(self.pyatspi.STATE_SHOWING) and state.contains(self.pyatspi.STATE_VISIBLE)

    def screenshot(self, name):
        if shutil.which("import"):
            run_quietly(["import", "-window", "root", os.path.join(self.folder, name + ".png")], timeout=20)

    # -- results ----------------------------------------------------------------

    def check(self, name, problems):
        self.results.append((name, problems))
        print(("PASS " if not problems else "FAIL ") + name, flush=True)
        for problem in problems[:25]:
            print("    " + problem, flush=True)
        if len(problems) > 25:
            print("    ... and %d more" % (len(problems) - 25), flush=True)


class Broken(Exception):
    """A step the walk cannot go on without did not happen."""


# What a user acts on, and what is an item of a list, table or menu.
ACTIONABLE = {"push button", "toggle button", "check box", "radio button", "combo box", "text", "password text",
              "entry", "spin button", "list", "list box", "table", "tree", "tree table", "page tab",
              "page tab list", "slider", "menu item", "check menu item", "radio menu item", "menu", "link",
              "document text", "document frame", "document web", "calendar"}
ITEMS = {"list item", "table cell", "menu item", "check menu item", "radio menu item", "tree item",
         "icon", "page tab"}
MEANINGLESS = re.compile(r"[\s\d.,:;_-]*")


def label_of(walk, acc):
    """The names of what acc is labelled by."""
    names = []
    try:
        for relation in acc.getRelationSet():
            if relation.getRelationType() == walk.pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    if target is not None and (target.name or "").strip():
                        names.append(target.name.strip())
    except Exception:
        pass
    return names


def describe(acc):
    try:
        return '%s "%s"' % (acc.getRoleName(), acc.name or "")
    except Exception:
        return "(gone)"


def path_of(chain):
    return " > ".join(describe(a) for a in chain[-3:])


def descendants(root, match, depth=8, skip=("combo box", "menu bar")):
    """The objects under root (to depth levels) for which match(object, role)
    is true, in tree order; a match's own children, and those of a combo box
    or the menu bar (their popups), are not searched."""
    found = []

    def visit(acc, level):
        if level > depth:
            return
        try:
            role = acc.getRoleName()
            if match(acc, role):
                found.append(acc)
                return
            if role in skip:
                return
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                if child is not None:
                    visit(child, level + 1)
        except Exception:  # the object went away while we looked
            return

    visit(root, 0)
    return found


def nameless(walk, window, item_limit=400):
    """The problems of one window: actionable objects on screen without a
    name, and items with a bare number or nothing for a name."""
    problems = []

    def visit(acc, chain):
        try:
            role = acc.getRoleName()
            name = (acc.name or "").strip()
            if not walk.showing(acc):
                return
            count = acc.childCount
        except Exception:
            return
        here = chain + [acc]
        if role in ITEMS:
            # A disabled item without a name is no item a user meets (the
            # blank squares before a month's first day).
            enabled = acc.getState().contains(walk.pyatspi.STATE_ENABLED)
            if MEANINGLESS.fullmatch(name) and (enabled or name):
                problems.append("%s: item named %r" % (path_of(here), name))
        elif role in ACTIONABLE:
            if role == "combo box":
                if not label_of(walk, acc):
                    problems.append("%s: combo box labelled by nothing (its name is only its value)" % path_of(here))
            elif not name and not label_of(walk, acc):
                problems.append("%s: no name" % path_of(here))
        if role == "combo box":
            return  # its list is the popup's, shown only when open
        # Long lists and tables: the first rows tell.
        limit = 60 if role in ("list", "table", "tree", "tree table", "list box") else 400
        for i in range(min(count, limit)):
            try:
                child = acc.getChildAtIndex(i)
            except Exception:
                continue
            if child is not None:
                visit(child, here)

    visit(window, [])
    return problems


def focus_names(walk, since):
    return [(role, name) for kind, detail, role, name in walk.events[since:]
            if kind.startswith("object:state-changed:focused") and detail == 1]


LISTS = ("list", "table", "tree table", "tree", "list box")
LIST_ITEMS = ("list item", "table cell", "tree item")


def notifications(walk, since):
    """The notifications shown since the event numbered since."""
    return [name for kind, detail, role, name in walk.events[since:]
            if kind.startswith("object:state-changed:showing") and detail == 1 and role == "notification"]


def current_item_said(walk, since, what, list_name=r".*", keys=("Tab",), tries=10):
    """A list (table, tree) named list_name that got the focus since the
    event numbered since, or gets it by pressing keys, says its current item
    right after itself: a focus event for an item with a name, as a screen
    reader needs to say more than "list with 3 items"."""
    def reached():
        got = focus_names(walk, since)
        return [i for i, (role, name) in enumerate(got) if role in LISTS and re.fullmatch(list_name, name)]
    for _ in range(tries):
        walk.pump(0.3)
        if reached():
            break
        walk.keys(*keys)
    walk.pump(0.6)
    got = focus_names(walk, since)
    at = reached()
    if not at:
        return ["%s: the focus never reached a list named %r (went to %r)" % (what, list_name, got[-4:])]
    items = [(role, name) for role, name in got[at[-1] + 1:] if role in LIST_ITEMS]
    if not items or not items[-1][1].strip():
        return ["%s: %s %r got the focus, and no current item was said after it (then: %r)"
                % (what, got[at[-1]][0], got[at[-1]][1], got[at[-1] + 1:][:4])]
    return []


def value_announced(walk, key, said):
    """key pressed in a focused closed drop-down (or the opposite key, where
    the value is the last): a notification says the box's label and its new
    value (said: a regular expression)."""
    since = len(walk.events)
    walk.keys(key)
    walk.pump(0.5)
    shown = notifications(walk, since)
    if not shown:
        walk.keys({"Down": "Up", "Up": "Down"}.get(key, key))
        walk.pump(0.5)
        shown = notifications(walk, since)
    if not any(re.fullmatch(said, name) for name in shown):
        return ["%s in the drop-down: no notification like %r (notifications: %r)" % (key, said, shown)]
    return []


def main_window_checks(walk, main, today):
    walk.check("main window: every control named, no meaningless item", nameless(walk, main))

    # Today has an entry of a year ago: the line saying so at start is a
    # link, the stop before the page.
    since = len(walk.events)
    walk.keys("shift+Tab")
    walk.pump(0.3)
    got = focus_names(walk, since)
    walk.check("main window: the On This Day line is a link, reached by Shift+Tab from the page",
               [] if any(role == "link" and name.startswith("On this day") for role, name in got)
               else ["Shift+Tab from the page went to %r" % got[-3:]])
    walk.keys("Tab")
    try:
        walk.wait_for("the page's focus", lambda: any(name.startswith("Entry for ") for _r, name in
                                                      focus_names(walk, since)[-1:]), timeout=5)
    except Broken:
        walk.keys("shift+Tab")  # (from the Exit button, where Shift+Tab went without the line)

    # The page, by its name.
    def page():
        pages = descendants(main, lambda acc, role: role == "text" and (acc.name or "").startswith("Entry for ")
                            and walk.showing(acc))
        return pages[0] if pages else None

    problems = []
    the_page = walk.wait_for("the page", page)
    if the_page.name != "Entry for " + long_date(today):
        problems.append("the page is named %r, not %r" % (the_page.name, "Entry for " + long_date(today)))
    since = len(walk.events)
    tomorrow = today + datetime.timedelta(days=1)
    walk.keys("ctrl+Next")

    def renamed():
        return [name for kind, _d, role, name in walk.events[since:]
                if kind.startswith("object:property-change:accessible-name") and name.startswith("Entry for ")]
    try:
        walk.wait_for("the page's new name", lambda: "Entry for " + long_date(tomorrow) in renamed(), timeout=5)
    except Broken:
        pass
    renamed = renamed()
    if "Entry for " + long_date(tomorrow) not in renamed:
        problems.append("Ctrl+Page Down: no name-changed event saying %r (events: %r)"
                        % ("Entry for " + long_date(tomorrow), renamed))
    # The bridge's name-changed event carries no new name a screen reader
    # can say, so the program announces it: a notification shown.
    announced = [name for kind, detail, role, name in walk.events[since:]
                 if kind.startswith("object:state-changed:showing") and detail == 1 and role == "notification"]
    if not any(name.startswith("Entry for " + long_date(tomorrow)) for name in announced):
        problems.append("Ctrl+Page Down: no notification said %r (notifications: %r)"
                        % ("Entry for " + long_date(tomorrow), announced))
    now = page()
    if now is None or now.name != "Entry for " + long_date(tomorrow):
        problems.append("after Ctrl+Page Down the page is named %r" % (now.name if now else None))
    walk.keys("ctrl+Prior")
    walk.pump(0.5)
    walk.check("main window: the page is named by its date and renamed when the date changes", problems)

    # The misspelt word of today's page is marked for a screen reader.
    problems = []
    the_page = walk.wait_for("the page", page)
    try:
        text = the_page.queryText()
        content = text.getText(0, -1)
        at = content.find("wrods")
        if at < 0:
            problems.append("the page reads %r, without today's entry" % content)
        else:
            attributes, start, end = text.getAttributes(at + 1)
            if "invalid:spelling" not in attributes.replace(" ", ""):
                problems.append("\"wrods\" has the attributes %r" % attributes)
            elif (start, end) != (at, at + 5):
                problems.append("the misspelt run is %d-%d, not the word's %d-%d" % (start, end, at, at + 5))
            attributes, _start, _end = text.getAttributes(content.find("keeps"))
            if "invalid:spelling" in attributes.replace(" ", ""):
                problems.append("\"keeps\" is marked misspelt")
    except Exception as e:  # the page has no text interface
        problems.append("the page's text: %s" % e)
    walk.check("main window: a misspelt word carries invalid:spelling", problems)

    # Typing sends events of the page only: the tool bar's boxes, showing
    # the same font and size, stay quiet (a flood of their events made a
    # screen reader drop what mattered).
    walk.keys("End")
    since = len(walk.events)
    walk.type_text(" ok")
    walk.pump(0.5)
    noisy = [(kind, role, name) for kind, _d, role, name in walk.events[since:]
             if role == "combo box" or (role == "text" and not name.startswith("Entry for "))]
    walk.check("main window: typing leaves the tool bar's boxes quiet",
               ["%d events from the tool bar while typing 3 characters: %r" % (len(noisy), noisy[:6])] if noisy else [])
    walk.keys("BackSpace", "BackSpace", "BackSpace")

    # The tool bar by keyboard: from the page, F6 reaches the tool bar; Tab
    # goes from box to box and on to the icons, among which Right moves.
    def on_tool_bar(acc, role):
        if role not in ("push button", "check box", "toggle button", "combo box") or not walk.showing(acc):
            return False
        parent = acc.parent
        return parent is not None and parent.childCount > 20  # the tool bar's row

    toolbar_commands = [(acc.getRoleName(), acc.name or "") for acc in descendants(main, on_tool_bar, depth=6)]
    since = len(walk.events)
    walk.keys("F6")
    for _ in range(4):
        walk.keys("Tab")
    for _ in range(len(toolbar_commands) + 2):
        walk.keys("Right")
    reached = set(focus_names(walk, since))
    problems = []
    if len(toolbar_commands) < 20:
        problems.append("found only %d controls in the tool bar: %r" % (len(toolbar_commands), toolbar_commands))
    for role, name in toolbar_commands:
        if role == "combo box":
            continue  # named by value; reached when a combo box of that value got the focus
        if (role, name) not in reached:
            problems.append("%s %r never got the keyboard focus" % (role, name))
    boxes = [name for role, name in reached if role == "combo box"]
    if len(boxes) < 4:
        problems.append("Tab from F6 reached %d of the tool bar's 4 boxes" % len(boxes))
    walk.check("main window: every command of the tool bar gets the focus by keyboard", problems)
    walk.keys("F6", "F6")  # back to the page

    # Down in the text colour box applies the next colour and sends the keys
    # back to the page: the colour is announced.
    problems = []
    walk.keys("F6")

    def colour_box_focused():
        boxes = descendants(main, lambda acc, role: role == "combo box" and walk.showing(acc), depth=8)
        return [box for box in boxes if any(n.startswith("Text colour") for n in label_of(walk, box))
                and box.getState().contains(walk.pyatspi.STATE_FOCUSED)]
    for _ in range(6):
        if colour_box_focused():
            break
        walk.keys("Tab")
    if not colour_box_focused():
        problems.append("Tab from F6 never reached the text colour box")
    else:
        problems += value_announced(walk, "Down", r"Text colour: \w+")
    walk.check("main window: a colour chosen with Down in its box is said", problems)
    walk.activate_main()


def calendar_checks(walk, window, today, opened):
    problems = []
    # Opened, the focus is on the chosen day (said alone), not on the month.
    first = [name for role, name in focus_names(walk, opened) if role in ("table cell", "table")]
    if not first or long_date(today) not in first[-1]:
        problems.append("on opening the focus went to %r, not to today's cell" % first)
    cells = descendants(window, lambda acc, role: role == "table cell" and walk.showing(acc), depth=6)
    names = [(c.name or "") + " " + (c.description or "") for c in cells]
    if len(cells) < 28:
        problems.append("the month shows %d table cells" % len(cells))
    for day in (today.replace(day=1), today.replace(day=2)):
        said = [n for n in names if long_date(day) in n]
        if not said:
            problems.append("no cell is named %r" % long_date(day))
        elif "has an entry" not in said[0]:
            problems.append("the cell of %s does not say it has an entry: %r" % (day, said[0]))
    empty = today.replace(day=3) if today.day != 3 else today.replace(day=4)
    said = [n for n in names if long_date(empty) in n]
    if said and "has an entry" in said[0]:
        problems.append("the cell of %s, a day without an entry, says it has one" % empty)
    selected = [c.name for c in cells if c.getState().contains(walk.pyatspi.STATE_SELECTED)]
    if not selected or long_date(today) not in selected[0]:
        problems.append("the selected cell is %r, not today's" % selected)
    since = len(walk.events)
    walk.keys("Right")
    tomorrow = today + datetime.timedelta(days=1)

    def spoken():
        return [name for kind, detail, role, name in walk.events[since:] if role == "table cell" and detail == 1]
    try:
        walk.wait_for("the next day's event", lambda: any(long_date(tomorrow) in n for n in spoken()), timeout=5)
    except Broken:
        pass
    spoken = spoken()
    if not any(long_date(tomorrow) in name for name in spoken):
        problems.append("Right arrow: no focus or active-descendant event for %r (events: %r)"
                        % (long_date(tomorrow), walk.events[since:][:6]))
    walk.keys("Left")
    walk.check("calendar: days are table cells named by date, entries stated, arrows spoken", problems)

    # Down says the one day it moved to, never the week; Page Down the same
    # day of the next month, Page Up back.
    problems = []
    walk.pump(0.5)
    for key, day in (("Down", today + datetime.timedelta(days=7)),
                     ("Next", (today.replace(day=1) + datetime.timedelta(days=32)).replace(day=1))):
        since = len(walk.events)
        walk.keys(key)
        walk.pump(0.5)
        cells = set(name for kind, detail, role, name in walk.events[since:]
                    if role == "table cell" and detail == 1 and kind.startswith("object:state-changed:focused"))
        if key == "Down" and day.month != today.month:
            continue  # the last week: Down stays
        if key == "Next":
            wanted = [name for name in cells if ", %d" % (day.year) in name and day.strftime("%B") in name]
        else:
            wanted = [name for name in cells if long_date(day) in name]
        if not wanted or len(cells) != 1:
            problems.append("%s: the cells said were %r, not the one day moved to" % (key, sorted(cells)))
        walk.keys("Up" if key == "Down" else "Prior")
    walk.check("calendar: Down says one day, Page Down pages to the next month", problems)


def help_document(walk, window):
    documents = descendants(window, lambda acc, role: role.startswith("document"), depth=6)
    if not documents:
        return ["no object of a document role in the help window"]
    document = documents[0]
    links = [document.getChildAtIndex(i) for i in range(document.childCount)]
    links = [link for link in links if link is not None and link.getRoleName() == "link"]
    problems = []
    if len(links) < 5:
        problems.append("the contents topic shows %d links" % len(links))
    unnamed = [i for i, link in enumerate(links) if not (link.name or "").strip()]
    if unnamed:
        problems.append("links without a name, by place: %r" % unnamed)
    try:
        if document.queryText().characterCount < 100:
            problems.append("the topic's text is %d characters" % document.queryText().characterCount)
    except NotImplementedError:
        problems.append("the topic has no text interface")
    # Tab goes into the text and then from link to link, each said.
    since = len(walk.events)
    for _ in range(4):
        walk.keys("Tab")
        if any(role == "link" for role, _name in focus_names(walk, since)):
            break
    walk.pump(0.5)
    reached = [name for role, name in focus_names(walk, since) if role == "link"]
    if not reached or not reached[0].strip():
        problems.append("Tab reached no link with a name (focus went to %r)" % focus_names(walk, since))
    return problems


# The windows a user opens from the main window: how (the keys), its title,
# and how it closes.
def passphrase_unheard(walk):
    """Typing a passphrase into the password window (its New Password box has
    the focus): the text events a screen reader gets carry the mask's stars,
    never a typed character."""
    secret = "harbour"
    since = len(walk.texts)
    walk.type_text(secret)
    walk.pump(0.5)
    inserted = [(role, name, text) for kind, role, name, text in walk.texts[since:]
                if kind.startswith("object:text-changed:insert")]
    problems = ["%s %r was told %r" % (role, name, text) for role, name, text in inserted
                if any(c in secret for c in text)]
    if not inserted:
        problems.append("no text-changed:insert event while typing %d characters: the check heard nothing"
                        % len(secret))
    return problems


PALETTE_MENU = {"Activities", "Events", "Holidays", "Miscellaneous #1", "Miscellaneous #2", "Bonus Icon Sets",
                "Other..."}


def palette_checks(walk, palette):
    """The icon palette by keys: its icons said by their emoji's names, F6
    from the main window reaching it, Alt+F opening its own menu, Enter
    putting an icon in with a notification saying so, and F6 back to the
    page."""
    problems = []
    items = descendants(palette, lambda acc, role: role == "list item", depth=6)
    names = [item.name or "" for item in items[:40]]
    if not names:
        problems.append("the palette shows no icons")
    by_place = [name for name in names if name.startswith("Icon ")]
    if by_place:
        problems.append("icons said by their place, not their picture: %r" % by_place[:3])

    walk.activate_main()
    since = len(walk.events)
    reached = False
    for _ in range(4):
        walk.keys("F6")
        if any(role in ("list item", "list") and (name in names or name == "Icons")
               for role, name in focus_names(walk, since)[-1:]):
            reached = True
            break
    if not reached:
        problems.append("F6 never reached the palette (focus went to %r)" % focus_names(walk, since)[-6:])
        return problems
    problems += current_item_said(walk, since, "F6 into the palette", keys=("F6",), tries=1)

    since = len(walk.events)
    walk.keys("alt+f", "Down")
    walk.pump(0.5)
    items_said = [name for role, name in focus_names(walk, since) if role.endswith("menu item") or role == "menu"]
    if not any(name in PALETTE_MENU for name in items_said):
        problems.append("Alt+F in the palette did not open its own menu (menu items focused: %r)" % items_said[:6])
    # Escape closes the menu, a second one leaves its menu bar for the icons.
    walk.keys("Escape")
    walk.pump(0.3)
    if not any(role == "list item" or name == "Icons" for role, name in focus_names(walk, since)[-1:]):
        walk.keys("Escape")

    since = len(walk.events)
    walk.keys("Return")
    walk.pump(0.5)
    announced = [name for kind, detail, role, name in walk.events[since:]
                 if kind.startswith("object:state-changed:showing") and detail == 1 and role == "notification"]
    if not any(name.startswith("Icon inserted: ") and not name.startswith("Icon inserted: Icon ")
               for name in announced):
        problems.append("Enter in the palette: no notification named the icon put in (notifications: %r)"
                        % announced)

    since = len(walk.events)
    walk.keys("F6")
    walk.pump(0.3)
    if not any(name.startswith("Entry for ") for role, name in focus_names(walk, since)):
        problems.append("F6 from the palette did not return to the page (focus went to %r)"
                        % focus_names(walk, since)[-4:])
    walk.keys("ctrl+z")
    return problems


def year_box_said(walk, window):
    """Shift+Tab to the Year box: its label, which a screen reader says for
    a focused combo box, is named with the year."""
    since = len(walk.events)
    for _ in range(16):
        if any(role == "combo box" for role, _name in focus_names(walk, since)[-1:]):
            break
        walk.keys("shift+Tab")
    focused = [role for role, _name in focus_names(walk, since)[-1:]]
    if focused != ["combo box"]:
        return ["Shift+Tab never reached the Year box (focus went to %r)" % focus_names(walk, since)[-4:]]
    walk.pump(0.3)
    boxes = descendants(window, lambda acc, role: role == "combo box" and walk.showing(acc), depth=6)
    said = [" ".join(label_of(walk, box)) for box in boxes]
    if not any(re.fullmatch(r"Year:? \d{4}", name) for name in said):
        return ["the Year box's label reads %r, without the year" % said]
    problems = value_announced(walk, "Down", r"Year:? \d{4}")
    walk.keys("Up")
    return problems


def year_map_said(walk, window, opened):
    """The year map, which has the focus when the window opens, says the day
    each arrow moves to: its date and its entry's words."""
    got = focus_names(walk, opened)
    if not any(role == "list" and name.startswith("Days written in") for role, name in got):
        return ["the year map did not get the focus on opening (focus went to %r)" % got[-4:]]
    since = len(walk.events)
    walk.keys("Right")
    walk.pump(0.4)
    said = [name for role, name in focus_names(walk, since) if role == "list item"]
    said += [name for kind, _d, role, name in walk.events[since:]
             if kind.startswith("object:active-descendant-changed") and role == "list item"]
    if not any(re.search(r"\d{4}: (no entry|[\d,]+ words?)$", name) for name in said):
        return ["Right in the year map: no day said with its words (said: %r)" % said[:4]]
    walk.keys("Left")
    return []


def figures_said(walk):
    """Tab from the year map goes through the figures, each said with its
    name and value."""
    since = len(walk.events)
    walk.keys("Tab", "Tab", "Tab")
    said = [name for role, name in focus_names(walk, since)]
    if not any(re.search(r"\w.*\d", name) for name in said):
        return ["Tab from the year map reached no figure said with its value (focus went to %r)" % said]
    return []


def symbols_named(walk, window):
    """The Standard Symbols PS cells (its own encoding, Symbol's) said by the
    characters they put in: "m" is mu, never the letter m."""
    boxes = descendants(window, lambda acc, role: role == "combo box" and walk.showing(acc), depth=6)
    if not boxes or "Standard Symbols" not in (boxes[0].name or ""):
        return []  # another font shown first on this machine
    cells = descendants(window, lambda acc, role: role == "list item", depth=6)
    names = set()
    for list_ in descendants(window, lambda acc, role: role == "list", depth=6):
        for i in range(list_.childCount):
            child = list_.getChildAtIndex(i)
            if child is not None:
                names.add(child.name or "")
    names.update(cell.name or "" for cell in cells)
    problems = []
    for wanted in ("greek small letter mu", "division sign", "horizontal ellipsis", "for all"):
        if wanted not in names:
            problems.append("no cell said as %r" % wanted)
    for wrong in ("latin small letter m", "cedilla", "vulgar fraction one quarter", "theta1", "radicalex"):
        if wrong in names:
            problems.append("a cell said as %r" % wrong)
    return problems


def picture_browser(walk, window):
    """A text box labelled Path holding the folder; the folders said by their
    names alone, without the spaces of their indentation."""
    problems = []
    boxes = descendants(window, lambda acc, role: role in ("text", "entry") and walk.showing(acc), depth=6)
    labelled = [box for box in boxes if any(name.startswith("Path") for name in label_of(walk, box))]
    if not labelled:
        problems.append("no text box labelled Path (text boxes: %r)" % [describe(b) for b in boxes])
    lists = descendants(window, lambda acc, role: role == "list" and acc.name == "Folders", depth=6)
    if not lists:
        problems.append("no list named Folders")
    else:
        folders = [lists[0].getChildAtIndex(i).name or "" for i in range(min(lists[0].childCount, 20))]
        padded = [name for name in folders if name != name.strip()]
        if padded:
            problems.append("folders said with spaces: %r" % padded[:3])
    return problems



def other_version_checks(walk, home, today):
    """A day the sync tool kept two versions of: Days with Two Versions says
    the day listed; arriving at the day says the bar's words with its date;
    Alt+T still opens the Insert menu there; Keep both says what it did."""
    day = year_before(today)
    conflict_copy(home, day, "Hail a year ago.")
    walk.activate_main()
    results = []

    since = len(walk.events)
    walk.keys("alt+i", "Up", "Return")
    try:
        walk.wait_for("the Days with Two Versions window", lambda: walk.window(r"Days with Two Versions"), timeout=10)
        results.append(("days with two versions: the list says its current day when the window opens",
                        current_item_said(walk, since, "the list at opening")))
        walk.keys("Escape")
        walk.wait_for("Days with Two Versions to close", lambda: walk.window(r"Days with Two Versions") is None,
                      timeout=10)
    except Broken as e:
        results.append(("days with two versions: the list says its current day when the window opens", [str(e)]))
    walk.activate_main()

    problems = []
    since = len(walk.events)
    walk.keys("alt+r")  # First: the day a year ago
    walk.pump(1.0)
    shown = notifications(walk, since)
    dated = [name for name in shown + [n for _r, n in focus_names(walk, since)]
             if name.startswith("Entry for " + long_date(day))]
    if not dated:
        problems.append("First: the date was not said (focus: %r, notifications: %r)"
                        % (focus_names(walk, since)[-3:], shown))
    if not any("another version" in name for name in shown):
        problems.append("First: no notification said the day has another version (notifications: %r)" % shown)
    results.append(("other versions: arriving at the day says its date and the bar's words", problems))

    problems = []
    since = len(walk.events)
    walk.keys("alt+t")
    walk.pump(0.5)
    got = focus_names(walk, since)
    if any(name.startswith("Keep") for role, name in got) or not any(role.endswith("menu item") for role, name in got):
        problems.append("Alt+T on the day did not open the Insert menu (focus went to %r)" % got[-4:])
    walk.keys("Escape")
    if any(role.endswith("menu item") or role == "menu" for role, name in focus_names(walk, since)[-1:]):
        walk.keys("Escape")
    results.append(("other versions: Alt+T opens the Insert menu on such a day", problems))

    problems = []
    since = len(walk.events)
    walk.keys("alt+b")  # Keep both
    walk.pump(1.0)
    shown = notifications(walk, since)
    if not any(name.startswith("Settled") for name in shown):
        problems.append("Keep both: no notification said the day was settled (notifications: %r)" % shown)
    results.append(("other versions: Keep both says what it did", problems))
    for name, problems in results:
        walk.check(name, problems)


def window_table():
    """(name, keys, title, closing keys): the windows a user opens from the
    main window, the keys that open each, its title and the keys that close
    it.  A window whose closing keys open the next lists that one next with
    no keys of its own."""
    return [
        ("find all", ["ctrl+shift+f"], r"Find All.*", ["Escape"]),
        # Setting a password warns about backups first; its Ok goes on.
        ("backup warning", ["alt+f", "Return"], r"Warning!", ["Return"]),
        ("password", [], r"Set Up Password", ["Escape"]),
        ("paragraph properties", ["alt+a", "p"], r"Paragraph.*", ["Escape"]),
        ("spell check", ["F7"], r"Spell.*", ["Escape"]),
        ("symbol picker", ["alt+t", "s"], r"Sigilbox", ["Escape"]),
        ("picture browser", ["alt+t", "p"], r"Load Image File.*", ["Escape"]),
        ("help", ["F1"], r".*Help.*", ["Escape"]),
        # This machine has no printer: Print says so and offers Print to
        # PDF, whose Yes asks for the range.
        ("no printer question", ["ctrl+p"], r"Confirm", ["Return"]),
        ("print range", [], r"Print Options", ["Escape"]),
        ("on this day", ["alt+i", "o"], r".*[Oo]n [Tt]his [Dd]ay.*", ["Escape"]),
        ("diary statistics", ["alt+i", "s"], r".*[Ss]tatistics.*", ["Escape"]),
        ("tags", ["ctrl+shift+t"], r"Tags", ["Escape"]),
    ]


def inner(program):
    folder = os.environ["QUILLARY_ATSPI_FOLDER"]
    if not start_bus(folder):
        print("SKIP: the accessibility bus did not start (see %s/at-spi-bus.log)" % folder)
        return SKIP
    walk = Walk(program, folder)
    today = datetime.date.today()
    home = os.path.join(folder, "diary")
    write_diary(home, today)
    machine = os.path.join(folder, "machine")
    for sub in ("state", "config", "runtime"):
        os.makedirs(os.path.join(machine, sub), mode=0o700)
    environment = dict(os.environ, QUILLARY_HOME=home, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                       XDG_STATE_HOME=os.path.join(machine, "state"),
                       XDG_CONFIG_HOME=os.path.join(machine, "config"),
                       XDG_RUNTIME_DIR=os.path.join(machine, "runtime"))
    log = open(os.path.join(folder, "program.log"), "wb")
    program_process = spawn([program], env=environment, stdout=log, stderr=subprocess.STDOUT)
    try:
        # The first start's message about backups, then the main window.
        first = walk.wait_for("the program's first window", lambda: walk.windows() and walk.window(r".+"))
        if first.getRoleName() == "dialog":
            walk.screenshot("00-first-message")
            walk.check("first start message: every control named", nameless(walk, first))
            walk.keys("Return")
        main = walk.wait_for("the main window", lambda: walk.window(r"Quillary"))
        walk.pump(1.0)
        walk.screenshot("01-main")
        main_window_checks(walk, main, today)

        # The calendar: the bottom buttons by F6, then Tab to its button.
        walk.keys("F6", "F6")
        since = len(walk.events)
        for _ in range(12):
            if any(name == "Select a date" for _r, name in focus_names(walk, since)[-1:]):
                break
            walk.keys("Tab")
        opened = len(walk.events)
        walk.keys("space")
        calendar = walk.wait_for("the calendar", lambda: walk.window(r"Select.*[Dd]ate.*"))
        walk.pump(0.8)
        walk.screenshot("02-calendar")
        walk.check("calendar: every control named, no meaningless item", nameless(walk, calendar))
        calendar_checks(walk, calendar, today, opened)
        walk.keys("Escape")
        walk.wait_for("the calendar to close", lambda: walk.window(r"Select.*[Dd]ate.*") is None)

        # The icon palette: a tool window beside the main one, shown and
        # hidden by the same command.
        walk.keys("alt+t", "i")
        try:
            palette = walk.wait_for("the icon palette", lambda: walk.window(r"Icons"))
            walk.pump(0.5)
            walk.screenshot("03-icon-palette")
            walk.check("icon palette: every icon named by its picture", nameless(walk, palette))
            walk.check("icon palette: icons said by their emoji, reached by F6, its own menu, an insertion said",
                       palette_checks(walk, palette))
        except Broken as e:
            shown = [describe(w) for w in walk.windows() if w is not None]
            walk.check("icon palette: every icon named by its picture",
                       [str(e) + " (Alt+T, I; windows: %s)" % ", ".join(shown)])
        # Back to the main window as the window manager's Alt+Tab would
        # bring it, and the palette hidden again by the same command.
        walk.activate_main()
        walk.keys("alt+t", "i")
        walk.wait_for("the icon palette to hide", lambda: walk.window(r"Icons") is None, timeout=10)

        for number, (name, keys, title, closing) in enumerate(window_table(), start=4):
            opened = len(walk.events)
            if keys:
                walk.wait_for("the main window to be active again",
                              lambda: walk.window(r"Quillary") is not None and walk.window(r"Quillary").getState()
                              .contains(walk.pyatspi.STATE_ACTIVE), timeout=10)
                walk.keys(*keys)
            try:
                window = walk.wait_for("the %s window" % name, lambda: walk.window(title), timeout=10)
            except Broken as e:
                shown = [describe(w) for w in walk.windows() if w is not None and walk.showing(w)]
                walk.check("%s: every control named, no meaningless item" % name,
                           ["%s (keys %s; windows shown: %s)" % (e, ", ".join(keys), ", ".join(shown))])
                walk.screenshot("%02d-%s-missing" % (number, name.replace(" ", "-")))
                walk.keys("Escape", "Escape")
                continue
            walk.pump(0.8)
            walk.screenshot("%02d-%s" % (number, name.replace(" ", "-")))
            walk.check("%s: every control named, no meaningless item" % name, nameless(walk, window))
            if name == "help":
                walk.check("help: the topic is a document with its links", help_document(walk, window))
            if name == "password":
                walk.check("password: a screen reader is never told the typed characters", passphrase_unheard(walk))
            if name == "diary statistics":
                walk.check("diary statistics: the year map says each day with its words",
                           year_map_said(walk, window, opened))
                walk.check("diary statistics: the figures are reached by Tab and said", figures_said(walk))
                walk.check("diary statistics: the Year box is said with its year, and a new year when Down changes it",
                           year_box_said(walk, window))
            if name == "find all":
                walk.type_text("Rain")
                walk.pump(1.0)
                walk.check("find all: the list of entries says its current entry when the focus arrives",
                           current_item_said(walk, len(walk.events), "Tab to the results"))
            if name == "on this day":
                walk.check("on this day: the list says its current entry when the window opens",
                           current_item_said(walk, opened, "the list at opening"))
            if name == "symbol picker":
                walk.check("symbol picker: the list of symbols says its current symbol when the window opens",
                           current_item_said(walk, opened, "the symbols at opening"))
            if name == "symbol picker":
                walk.check("symbol picker: cells said by the characters they put in", symbols_named(walk, window))
            if name == "picture browser":
                walk.check("picture browser: a path box, folders said by their names", picture_browser(walk, window))
                walk.check("picture browser: the folder list says its current folder when Tab reaches it",
                           current_item_said(walk, opened, "Tab to the folders", list_name="Folders"))
            walk.keys(*closing)
            walk.wait_for("the %s window to close" % name, lambda: walk.window(title) is None, timeout=10)
        other_version_checks(walk, home, today)
    except Broken as e:
        walk.screenshot("broken")
        walk.check("the walk", [str(e)])
    finally:
        program_process.terminate()
        try:
            program_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program_process.kill()
        kill_everything()
    failed = [name for name, problems in walk.results if problems]
    print("%d checks, %d failed" % (len(walk.results), len(failed)))
    return 1 if failed else 0


def main():
    if len(sys.argv) != 2:
        print("usage: walk_windows.py <path to the quillary program>", file=sys.stderr)
        return 64
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    program = os.path.abspath(sys.argv[1])
    if os.environ.get(INNER) == "1":
        return inner(program)
    return outer(program)


if __name__ == "__main__":
    sys.exit(main())
