#!/usr/bin/python3
"""Journeys through the real Corvane window, driven as a screen reader user drives it.

Every control is found on the accessibility bus by its role and accessible name (never by a place on
the screen), read through AT-SPI (text, names, the table interface) and typed into with real key
presses (xdotool). run_journey.sh starts the desktop this runs on; each journey starts the program,
checks what a person would see and hear, closes it and wants a clean exit.

    journeys.py JOURNEY --program PATH --workdir DIR [--limit SECONDS] [--artifacts DIR]
"""

import argparse
import contextlib
import os
import shutil
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi  # noqa: E402

POLL = 0.05
# How long one awaited change may take; generous for the sanitized build on a busy machine.
STEP = 30.0

# The captions of the log columns with the default label set, in column order.
COLUMN_NAMES = ["Out", "Operator", "In", "Equals", "Duration", "Auxiliary", "Descriptions"]
LOG_NAMES = ["NonDrop", "DropFrm", "PAL", "Film/24P", "User-15", "Frames-30"]


class JourneyFailed(Exception):
    pass


def role_name(role):
    return Atspi.role_get_name(role)


class Session:
    """One run of the program and everything a journey does to it."""

    def __init__(self, program, workdir, deadline, artifacts):
        self.program = program
        self.workdir = workdir
        self.deadline = deadline
        self.artifacts = artifacts
        self.documents = os.path.join(workdir, "documents")
        os.makedirs(self.documents, exist_ok=True)
        self.process = None
        self.app = None
        self.log_path = os.path.join(workdir, "program.log")
        self.steps = []

    # ---- the program -------------------------------------------------------------------------

    def start(self, *args):
        self.step("start " + " ".join([os.path.basename(self.program), *args]))
        log = open(self.log_path, "wb")
        self.process = subprocess.Popen([self.program, *args], cwd=self.documents, stdout=log,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            if self.process.poll() is not None:
                raise JourneyFailed("the program ended at start with status %s" % self.process.returncode)
            for app in desktop:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None

        self.app = self.wait("the program on the accessibility bus", application)
        # Every read asks the program itself: nothing stale from a cache.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        return self.app

    def finish(self, question_answer=None):
        """Quits with Ctrl+Q (answering the close question when one is expected) and wants the
        program to end by itself with status 0."""
        self.step("quit")
        self.keys("ctrl+q")
        if question_answer is not None:
            box = self.wait_alert("Save Current Work?")
            self.press(self.find(box, pyatspi.ROLE_PUSH_BUTTON, question_answer))
        try:
            status = self.process.wait(timeout=self.remaining(STEP))
        except subprocess.TimeoutExpired:
            raise JourneyFailed("the program did not end after Exit")
        if status != 0:
            raise JourneyFailed("the program ended with status %d" % status)

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        self.process.terminate()
        try:
            self.process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    # ---- waiting -----------------------------------------------------------------------------

    def remaining(self, limit):
        return max(0.1, min(limit, self.deadline - time.monotonic()))

    def step(self, text):
        self.steps.append(text)
        print("- " + text, flush=True)

    def wait(self, what, probe, timeout=STEP):
        """Polls probe() until it gives something true and returns it; objects that vanish while
        being read count as not there yet."""
        end = time.monotonic() + self.remaining(timeout)
        last_error = None
        while True:
            try:
                value = probe()
                if value:
                    return value
            except JourneyFailed:
                raise
            except Exception as error:  # an object gone between two calls
                last_error = error
            if time.monotonic() >= end:
                detail = " (last error: %s)" % last_error if last_error else ""
                if callable(what):
                    try:
                        what = what()
                    except Exception as error:
                        what = "(unreadable: %s)" % error
                raise JourneyFailed("waited in vain for %s%s" % (what, detail))
            time.sleep(POLL)

    # ---- finding -----------------------------------------------------------------------------

    def windows(self):
        return [w for w in self.app if w is not None]

    @staticmethod
    def descendants(root):
        stack = [root]
        while stack:
            node = stack.pop()
            yield node
            # Closed menus and the cells of the logs are never what a journey looks for.
            if node.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
                continue
            children = [c for c in node if c is not None]
            stack.extend(reversed(children))

    def find_all(self, root, role, name=None, description=None, showing=True):
        found = []
        for node in self.descendants(root):
            if node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            found.append(node)
        return found

    def find(self, root, role, name=None, description=None, showing=True):
        found = self.find_all(root, role, name, description, showing)
        if not found:
            raise JourneyFailed("no %s named %r%s" % (role_name(role), name,
                                                       " described %r" % description if description else ""))
        return found[0]

    @staticmethod
    def is_main_title(name):
        """The main window's name is its title: "Corvane", then " — " and the document's name when
        there is one, then " *" while there is unsaved work."""
        return name in ("Corvane", "Corvane *") or name.startswith("Corvane \u2014 ")

    def main_frame(self):
        return self.wait("the main window", lambda: next(
            (w for w in self.windows() if w.getRole() == pyatspi.ROLE_FRAME and self.is_main_title(w.name)),
            None))

    def alerts(self):
        return [w for w in self.windows()
                if w.getRole() == pyatspi.ROLE_ALERT and w.getState().contains(pyatspi.STATE_SHOWING)]

    def dialogs(self):
        return [w for w in self.windows()
                if w.getRole() == pyatspi.ROLE_DIALOG and w.getState().contains(pyatspi.STATE_SHOWING)]

    @staticmethod
    def message(box):
        """The text of a message box: its labels that are not its title."""
        return [node.name for node in Session.descendants(box)
                if node.getRole() == pyatspi.ROLE_LABEL and node.name]

    def wait_alert(self, text):
        return self.wait("a message box saying %r" % text,
                         lambda: next((box for box in self.alerts() if text in self.message(box)), None))

    # ---- reading -----------------------------------------------------------------------------

    @staticmethod
    def text(node):
        return node.queryText().getText(0, -1)

    @staticmethod
    def is_active(node):
        return node.getState().contains(pyatspi.STATE_ACTIVE)

    @staticmethod
    def is_focused(node):
        return node.getState().contains(pyatspi.STATE_FOCUSED)

    def status_texts(self, frame):
        """What the status bar reads: each panel by the role its description gives it."""
        bar = self.find(frame, pyatspi.ROLE_STATUS_BAR)
        return {label.description: label.name for label in self.find_all(bar, pyatspi.ROLE_LABEL)}

    def wait_status(self, frame, panel, text):
        self.wait(lambda: "the status bar's %s panel reading %r; the status bar reads %r" %
                  (panel, text, self.status_texts(frame)),
                  lambda: self.status_texts(frame).get(panel) == text)

    @staticmethod
    def table_cells(table):
        """Every row of a log, read through the table interface."""
        grid = table.queryTable()
        rows = []
        for row in range(grid.nRows):
            cells = []
            for column in range(grid.nColumns):
                cell = grid.getAccessibleAt(row, column)
                cells.append(cell.name if cell is not None else None)
            rows.append(cells)
        return rows

    @staticmethod
    def column_names(table):
        grid = table.queryTable()
        return [grid.getColumnDescription(column) for column in range(grid.nColumns)]

    def logs(self, frame):
        tables = self.find_all(frame, pyatspi.ROLE_TABLE, showing=False)
        by_name = {table.name: table for table in tables}
        missing = [name for name in LOG_NAMES if name not in by_name]
        if missing:
            raise JourneyFailed("no log named %s" % ", ".join(missing))
        return [by_name[name] for name in LOG_NAMES]

    # ---- acting ------------------------------------------------------------------------------

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True, timeout=10)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=20)

    def mouse(self, *actions):
        subprocess.run(["xdotool", *actions], check=True, timeout=10)

    @staticmethod
    def centre(node):
        """The centre of a control on the screen, as the accessibility bus tells it."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if box.width <= 0 or box.height <= 0:
            raise JourneyFailed("%r has no place on the screen" % node.name)
        return box.x + box.width // 2, box.y + box.height // 2

    def drag(self, source, target):
        """Drags with the real mouse: pressed on one control, moved in small steps (each a motion the
        toolkit sees), released over the other."""
        (x1, y1), (x2, y2) = self.centre(source), self.centre(target)
        self.mouse("mousemove", str(x1), str(y1))
        time.sleep(0.2)
        self.mouse("mousedown", "1")
        time.sleep(0.2)
        steps = 12
        for i in range(1, steps + 1):
            self.mouse("mousemove", str(x1 + (x2 - x1) * i // steps), str(y1 + (y2 - y1) * i // steps))
            time.sleep(0.08)
        time.sleep(0.3)
        self.mouse("mouseup", "1")

    def clipboard(self):
        """The system clipboard's text, as another program reads it."""
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=10)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    @contextlib.contextmanager
    def offer_clipboard(self, text):
        """Another program puts text on the clipboard and serves it while the block runs."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            owner.stdin.write(text.encode("utf-8"))
            owner.stdin.close()
            self.wait("the other program's text on the clipboard", lambda: self.clipboard() == text)
            yield
        finally:
            owner.terminate()
            owner.wait(timeout=5)

    def press(self, button):
        """Presses a button through its accessible action, as a screen reader does."""
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = names.index("Press") if "Press" in names else 0
        action.doAction(index)

    def focus_entry(self, frame):
        """The first timecode field has the keyboard: the window is active and the field focused."""
        first = self.find(frame, pyatspi.ROLE_TEXT, "First timecode")
        self.wait("the main window to be active with the first timecode field focused",
                  lambda: self.is_active(frame) and self.is_focused(first))
        return first

    def calculate(self, frame, first, operator, second, result, count):
        """Types one calculation on the keyboard and reads the result field and the status bar."""
        self.step("calculate %s %s %s" % (first, operator, second))
        self.focus_entry(frame)
        self.type(first + operator + second)
        self.keys("Return")
        field = self.find(frame, pyatspi.ROLE_TEXT, "Result")
        self.wait(lambda: "the result field reading %r; it reads %r" % (result, self.text(field)),
                  lambda: self.text(field) == result)
        self.wait_status(frame, "Status", "Total Calculations: %d" % count)

    # ---- on failure --------------------------------------------------------------------------

    def report(self, out, journey):
        if self.app is not None:
            print("Accessible tree of the program:", file=out)
            try:
                self.dump(self.app, 0, out)
            except Exception as error:
                print("  (tree unreadable: %s)" % error, file=out)
        try:
            with open(self.log_path, "rb") as log:
                tail = log.read()[-4000:].decode("utf-8", "replace")
            if tail.strip():
                print("Program output:\n" + tail, file=out)
        except OSError:
            pass
        if self.artifacts:
            shot = os.path.join(self.artifacts, "e2e-%s-failure.png" % journey)
            if subprocess.run(["import", "-window", "root", shot], capture_output=True,
                              timeout=10).returncode == 0:
                print("Screenshot: " + shot, file=out)

    def dump(self, node, depth, out):
        if depth > 14:
            return
        extra = ""
        try:
            extra = " text=%r" % self.text(node)
        except Exception:
            pass
        states = [s for s in ("active", "focused", "showing") if node.getState().contains(
            getattr(pyatspi, "STATE_" + s.upper()))]
        print("%s%s %r desc=%r %s%s" % ("  " * depth, node.getRoleName(), node.name, node.description,
                                        states, extra), file=out)
        if node.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TOOL_BAR):
            return
        for child in node:
            if child is not None:
                self.dump(child, depth + 1, out)


# ---- the journeys ----------------------------------------------------------------------------


def first_calculation(s):
    """A first calculation typed on the keyboard, read back from the result field, the status bar
    and the log."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)
    s.wait_status(frame, "Percentage of the last calculation", "50.00%")
    log = s.logs(frame)[0]
    row = s.table_cells(log)[0]
    if row[:5] != ["00:00:10:00", "+", "00:00:05:00", "=", "00:00:15:00"]:
        raise JourneyFailed("the NonDrop log's first row reads %r" % row)
    s.finish(question_answer="No")


def bad_document(s):
    """A document named on the command line that is no Corvane document: one message, dismissed
    with the keyboard, and the window is usable after it."""
    path = os.path.join(s.documents, "not a document.cvf")
    with open(path, "wb") as file:
        file.write(b"Shopping list\r\nbread\r\n")
    s.start(path)
    box = s.wait_alert("Not a Corvane file!")
    seen = {b.path for b in s.alerts()}
    if len(seen) != 1:
        raise JourneyFailed("%d message boxes are open at start" % len(seen))
    s.wait("the message box to have the keyboard", lambda: s.is_active(box))
    s.step("dismiss the message with Return")
    s.keys("Return")
    s.wait("the message box to close", lambda: box.path not in [b.path for b in s.alerts()])

    # However activation comes back to the main window, the message is not shown again.
    quiet_until = time.monotonic() + 2.0
    while time.monotonic() < quiet_until:
        for again in s.alerts():
            seen.add(again.path)
        if len(seen) > 1:
            texts = [s.message(b) for b in s.alerts()]
            raise JourneyFailed("the message came back after it was dismissed: %r" % texts)
        time.sleep(POLL)

    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)
    if s.alerts():
        raise JourneyFailed("a message box is open after the calculation")
    s.finish(question_answer="No")


def save_and_reopen(s):
    """Two calculations saved through the file dialog, New, and the document opened again through
    the file dialog: the logs read back the same, cell by cell, under named columns."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)
    s.calculate(frame, "3000", "-", "1000", "00:00:20:00", 2)
    logs = s.logs(frame)
    before = [s.table_cells(log) for log in logs]
    for name, rows in zip(LOG_NAMES, before):
        if len(rows) != 2:
            raise JourneyFailed("the %s log shows %d rows after two calculations" % (name, len(rows)))

    s.step("save with Ctrl+S")
    s.keys("ctrl+s")
    dialog = s.wait("the save dialog", lambda: next(iter(s.dialogs()), None))
    s.wait("the save dialog to have the keyboard", lambda: s.is_active(dialog))
    s.type("journey")
    s.keys("Return")
    s.wait("the save dialog to close", lambda: not s.dialogs())
    saved = os.path.join(s.documents, "journey.cvf")
    s.wait("the document " + saved, lambda: os.path.exists(saved) and os.path.getsize(saved) > 0)
    with open(saved, "rb") as file:
        lines = file.read().split(b"\r\n")
    if lines[:2] != [b"CorvaneFile", b"2"]:
        raise JourneyFailed("the saved document begins %r" % lines[:2])
    titled = "Corvane \u2014 journey.cvf"
    s.wait("the window to be named after the document", lambda: frame.name == titled)

    s.step("new with Ctrl+N")
    s.focus_entry(frame)
    s.keys("ctrl+n")
    question = s.wait_alert("Clear all calculations?")
    s.press(s.find(question, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    s.wait("the logs to be empty", lambda: all(
        s.table_cells(log) == [[""] * len(COLUMN_NAMES)] for log in s.logs(frame)))
    s.wait("the window to name no document", lambda: frame.name == "Corvane")

    s.step("open with Ctrl+O")
    s.focus_entry(frame)
    s.keys("ctrl+o")
    dialog = s.wait("the open dialog", lambda: next(
        (d for d in s.dialogs() if d.name == "Open Corvane File"), None))
    s.wait("the open dialog to have the keyboard", lambda: s.is_active(dialog))
    s.type("journey.cvf")
    s.keys("Return")
    s.wait("the open dialog to close", lambda: not s.dialogs())
    s.wait_status(frame, "Status", "Total Calculations: 2")
    s.wait("the window to be named after the document again", lambda: frame.name == titled)

    logs = s.logs(frame)
    after = s.wait("the logs to show the document's rows",
                   lambda: (lambda rows: rows if all(len(r) == 2 for r in rows) else None)(
                       [s.table_cells(log) for log in logs]))
    for name, old, new in zip(LOG_NAMES, before, after):
        for row, (was, now) in enumerate(zip(old, new)):
            # A document keeps cells 0 to 4 and the description; the auxiliary cell comes back empty
            # and a description may come back with its separator space.
            if was[:5] != now[:5] or was[6].rstrip() != now[6].rstrip():
                raise JourneyFailed("row %d of the %s log was %r and reads %r after opening" %
                                    (row + 1, name, was, now))
    if after[0][1][:5] != ["00:00:30:00", "-", "00:00:10:00", "=", "00:00:20:00"]:
        raise JourneyFailed("the NonDrop log's second row reads %r" % after[0][1])

    for name, log in zip(LOG_NAMES, logs):
        columns = s.column_names(log)
        if columns != COLUMN_NAMES:
            raise JourneyFailed("the %s log's columns are announced as %r" % (name, columns))
        grid = log.queryTable()
        headers = [grid.getColumnHeader(c).name if grid.getColumnHeader(c) else None
                   for c in range(grid.nColumns)]
        if headers != COLUMN_NAMES:
            raise JourneyFailed("the %s log's column headers read %r" % (name, headers))
    s.finish()


def mini_calculator(s):
    """The mini calculator opened with Ctrl+M: 1 and 2 pressed on its keypad, + 3 and Return typed on
    the keyboard; the calculation shows in its display and in the main window's logs; Ctrl+M from
    the keypad hides it again."""
    s.start()
    frame = s.main_frame()
    s.focus_entry(frame)
    s.step("open the mini calculator with Ctrl+M")
    s.keys("ctrl+m")
    mini = s.wait("the Mini Calc window", lambda: next(
        (w for w in s.windows() if w.name == "Mini Calc" and w.getState().contains(pyatspi.STATE_SHOWING)),
        None))
    s.wait("the Mini Calc window to be active", lambda: s.is_active(mini))
    display = s.find(mini, pyatspi.ROLE_TEXT, "Mini timecode")
    s.step("press 1 and 2 on the keypad")
    for name in ("1", "2"):
        s.press(s.find(mini, pyatspi.ROLE_PUSH_BUTTON, name))
    s.wait(lambda: "the display reading 00:00:00:12; it reads %r" % s.text(display),
           lambda: s.text(display) == "00:00:00:12")
    s.step("type + 3 and Return")
    s.wait("the display to have the keyboard", lambda: s.is_active(mini) and s.is_focused(display))
    s.type("+3")
    s.keys("Return")
    s.wait(lambda: "the display reading 00:00:00:15; it reads %r" % s.text(display),
           lambda: s.text(display) == "00:00:00:15")
    s.wait_status(frame, "Status", "Total Calculations: 1")
    row = s.table_cells(s.logs(frame)[0])[0]
    if row[:5] != ["00:00:00:12", "+", "00:00:00:03", "=", "00:00:00:15"]:
        raise JourneyFailed("the NonDrop log's first row reads %r" % row)
    s.step("hide it with Ctrl+M")
    s.keys("ctrl+m")
    s.wait("the Mini Calc window to close", lambda: not mini.getState().contains(pyatspi.STATE_SHOWING))
    s.focus_entry(frame)
    s.finish(question_answer="No")


def clipboard_and_drags(s):
    """Values to and from another program through the clipboard, a log value dragged onto the second
    field and a row dragged onto the trash, with the real mouse."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)
    s.calculate(frame, "3000", "-", "1000", "00:00:20:00", 2)
    nondrop = s.logs(frame)[0]
    grid = nondrop.queryTable()

    s.step("right click on a log cell copies it for other programs")
    x, y = s.centre(grid.getAccessibleAt(0, 4))
    s.mouse("mousemove", str(x), str(y), "click", "3")
    s.wait_status(frame, "Status", "00:00:15:00 - copied to clipboard")
    s.wait(lambda: "the clipboard to read 00:00:15:00; it reads %r" % s.clipboard(),
           lambda: s.clipboard() == "00:00:15:00")

    s.step("paste another program's text into the first field")
    with s.offer_clipboard("01:02:03:04 TAKE 2\n"):
        first = s.find(frame, pyatspi.ROLE_TEXT, "First timecode")
        x, y = s.centre(first)
        s.mouse("mousemove", str(x), str(y), "click", "1")
        s.wait("the first field to have the keyboard", lambda: s.is_focused(first))
        s.keys("ctrl+v")
        s.wait(lambda: "the first field to read 01:02:03:04; it reads %r" % s.text(first),
               lambda: s.text(first) == "01:02:03:04")

    s.step("drag the last result onto the second field")
    second = s.find(frame, pyatspi.ROLE_TEXT, "Second timecode")
    s.drag(grid.getAccessibleAt(1, 4), second)
    s.wait(lambda: "the second field to read 00:00:20:00; it reads %r" % s.text(second),
           lambda: s.text(second) == "00:00:20:00" and s.is_focused(second))
    if len(s.table_cells(nondrop)) != 2:
        raise JourneyFailed("a drop on the second field changed the log")

    s.step("drag the first row's operator onto the trash")
    trash = next((node for node in s.descendants(frame) if node.name == "Trash"
                  and node.getState().contains(pyatspi.STATE_SHOWING)), None)
    if trash is None:
        raise JourneyFailed("no trash on show")
    s.drag(grid.getAccessibleAt(0, 1), trash)
    s.wait(lambda: "every log to hold the second calculation only; NonDrop reads %r" % s.table_cells(nondrop),
           lambda: all(len(rows) == 1 for rows in (s.table_cells(log) for log in s.logs(frame)))
           and s.table_cells(nondrop)[0][:5] == ["00:00:30:00", "-", "00:00:10:00", "=", "00:00:20:00"])
    s.wait("the trash to show its closed lid again", lambda: [
        node.name for node in s.descendants(frame)
        if node.name.startswith("Trash") and node.getState().contains(pyatspi.STATE_SHOWING)] == ["Trash"])
    s.finish(question_answer="No")


def entry_forms(s):
    """A click that enters a timecode field selects it all, with the real mouse; another program's
    text pasted in a loose form, and a refused one that leaves the field as it was."""
    s.start()
    frame = s.main_frame()
    s.focus_entry(frame)
    first = s.find(frame, pyatspi.ROLE_TEXT, "First timecode")
    second = s.find(frame, pyatspi.ROLE_TEXT, "Second timecode")

    def click_left_part_and_type(field, name, digits, expected):
        """Clicks the hours end of a field with the real mouse, types, and waits for the field's
        value: a field selected whole reads the digits alone."""
        box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        s.mouse("mousemove", str(box.x + box.width // 4), str(box.y + box.height // 2), "click", "1")
        s.wait("the %s field to have the keyboard" % name, lambda: s.is_focused(field))
        s.type(digits)
        s.wait(lambda: "the %s field to read %s; it reads %r" % (name, expected, s.text(field)),
               lambda: s.text(field) == expected)

    s.step("a click on the hours of the second field selects it all: 500 is five seconds")
    click_left_part_and_type(second, "second", "500", "00:00:05:00")

    s.step("a click back into the first field selects it all too")
    click_left_part_and_type(first, "first", "1", "00:00:00:01")

    s.step("paste a timecode written with full stops and one-digit fields")
    with s.offer_clipboard("1.2.3.4\n"):
        s.keys("ctrl+v")
        s.wait(lambda: "the first field to read 01:02:03:04; it reads %r" % s.text(first),
               lambda: s.text(first) == "01:02:03:04")

    s.step("paste a word: the field keeps its value and the status bar says why")
    with s.offer_clipboard("take 2"):
        s.keys("ctrl+v")
        s.wait_status(frame, "Status",
                      "Clipboard text 'take 2' is not a timecode: 't' is not a digit or a separator.")
        if s.text(first) != "01:02:03:04":
            raise JourneyFailed("a refused paste changed the first field to %r" % s.text(first))
    s.finish()


def edit_descriptions(s):
    """Edit Descriptions pressed over the accessibility bus: the button reads as pressed, the keyboard
    is at the last row's description, and what is typed next becomes that description (no
    calculation); pressed again, the keyboard is back in the first timecode field."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)
    s.calculate(frame, "3000", "-", "1000", "00:00:20:00", 2)
    # A checkable button: Qt tells it as a check box.
    toggles = [b for role in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX)
               for b in s.find_all(frame, role, "Edit Descriptions")]
    if not toggles:
        raise JourneyFailed("no toggle button named 'Edit Descriptions'")
    button = toggles[0]

    def pressed():
        state = button.getState()
        return state.contains(pyatspi.STATE_CHECKED) or state.contains(pyatspi.STATE_PRESSED)

    s.step("press Edit Descriptions")
    s.press(button)
    s.wait("Edit Descriptions to read as pressed", pressed)
    log = s.logs(frame)[0]

    def description_cell():
        return log.queryTable().getAccessibleAt(1, 6)

    def where():
        grid = log.queryTable()
        return "the log %s, cells %r" % (
            "has the keyboard" if s.is_focused(log) else "has not the keyboard",
            [(r, c, [st.value_nick for st in grid.getAccessibleAt(r, c).getState().get_states()])
             for r in range(grid.nRows) for c in range(grid.nColumns)])

    s.wait(lambda: "the last row's description to have the keyboard; " + where(),
           lambda: s.is_active(frame) and s.is_focused(log) and s.is_focused(description_cell()))

    s.step("type a description")
    s.type("Scene 4")
    s.keys("Return")
    s.wait(lambda: "the description to read 'Scene 4'; it reads %r" % description_cell().name,
           lambda: description_cell().name == "Scene 4")
    s.wait_status(frame, "Status", "Total Calculations: 2")
    if not pressed():
        raise JourneyFailed("Edit Descriptions came up while a description was typed")

    s.step("press Edit Descriptions again")
    s.press(button)
    s.wait("Edit Descriptions to come up", lambda: not pressed())
    s.focus_entry(frame)
    s.finish(question_answer="No")


def menus_and_keys(s):
    """The keys a user tries and the help the window gives: "x" and "X" multiply; Ctrl+Tab,
    Ctrl+Shift+Tab, Ctrl+PgDown and Alt+3 choose the mode tabs from the entry fields, each tab showing
    its own last result; the real mouse over a toolbar button and over the Calculate button explains
    them in the status bar; Help > Contents, chosen in the menu with the keyboard and with its key
    Ctrl+H (F1 is a memory), opens the manual, and Escape closes it."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "x", "3", "00:00:30:00", 1)
    s.calculate(frame, "2000", "X", "2", "00:00:40:00", 2)
    if s.table_cells(s.logs(frame)[0])[1][1] != "x":
        raise JourneyFailed("X did not log a multiplication: %r" % s.table_cells(s.logs(frame)[0]))
    result = s.find(frame, pyatspi.ROLE_TEXT, "Result")

    def selected_tab():
        # The tab list is named after its current tab.
        return s.find(frame, pyatspi.ROLE_PAGE_TAB_LIST).name

    for keys, tab, shown in ((["ctrl+Tab"], "DropFrm", "00;00;40;00"),
                             (["ctrl+shift+Tab", "ctrl+shift+Tab"], "Frames-30", "00:00:00:00"),
                             (["ctrl+Next"], "NonDrop", "00:00:40:00"),
                             (["alt+3"], "PAL", "00:00:40:00")):
        s.step("%s chooses the %s tab" % (" ".join(keys), tab))
        s.focus_entry(frame)
        s.keys(*keys)
        s.wait(lambda: "the %s tab chosen with %s in the result field; %r chosen, %r shown" %
               (tab, shown, selected_tab(), s.text(result)),
               lambda: selected_tab() == tab and s.text(result) == shown)

    s.step("the mouse over the Clear button and the Calculate button")
    toolbar = s.find(frame, pyatspi.ROLE_TOOL_BAR, "Commands")
    for control, text in ((s.find(toolbar, pyatspi.ROLE_PUSH_BUTTON, "Clear"), "Clear edit boxes"),
                          (s.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Calculate"), "Total Calculations: 2")):
        x, y = s.centre(control)
        s.mouse("mousemove", str(x - 3), str(y))
        s.mouse("mousemove", str(x), str(y))
        s.wait_status(frame, "Status", text)

    s.step("Help > Contents from the keyboard")
    s.focus_entry(frame)
    s.keys("alt+h")
    s.keys("c")
    help_window = s.wait("the manual's window", lambda: next(
        (w for w in s.windows() if w.name.startswith("Corvane Help")
         and w.getState().contains(pyatspi.STATE_SHOWING)), None))
    s.wait("the manual to be active", lambda: s.is_active(help_window))

    def contents_page():
        for node in s.descendants(help_window):
            try:
                if "Learning Corvane" in s.text(node):
                    return True
            except Exception:
                continue
        return False

    s.wait("the manual's contents page", contents_page)
    s.keys("Escape")
    s.wait("the manual to close", lambda: not help_window.getState().contains(pyatspi.STATE_SHOWING))

    s.step("Help > Contents with Ctrl+H")
    first = s.find(frame, pyatspi.ROLE_TEXT, "First timecode")
    x, y = s.centre(first)
    s.mouse("mousemove", str(x), str(y), "click", "1")
    s.focus_entry(frame)
    s.keys("ctrl+h")
    s.wait("the manual to be shown again", lambda: help_window.getState().contains(pyatspi.STATE_SHOWING))
    s.wait("the manual to be active again", lambda: s.is_active(help_window))
    s.wait("the manual's contents page again", contents_page)
    s.keys("Escape")
    s.wait("the manual to close again",
           lambda: not help_window.getState().contains(pyatspi.STATE_SHOWING))
    first = s.find(frame, pyatspi.ROLE_TEXT, "First timecode")
    x, y = s.centre(first)
    s.mouse("mousemove", str(x), str(y), "click", "1")
    s.focus_entry(frame)
    s.finish(question_answer="No")


def mini_keys_and_status(s):
    """The mini calculator with the real mouse: a click on a key acts as typing it, the display shows
    the field the selector names, a refused Enter keeps the operands; and a confirmation in the status
    bar stays while the pointer stays on the control it came from."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)

    s.step("drop a log value on Copy and keep the pointer there")
    copy = next((node for node in s.find_all(frame, pyatspi.ROLE_PUSH_BUTTON, "Copy")), None)
    if copy is None:
        raise JourneyFailed("no Copy button on show")
    s.drag(s.logs(frame)[0].queryTable().getAccessibleAt(0, 4), copy)
    s.wait_status(frame, "Status", "00:00:15:00 - copied to clipboard")
    x, y = s.centre(copy)
    for dx in (2, -2, 1):
        s.mouse("mousemove", str(x + dx), str(y))
        time.sleep(0.2)
    if s.status_texts(frame).get("Status") != "00:00:15:00 - copied to clipboard":
        raise JourneyFailed("the confirmation gave way on its own control: %r" % s.status_texts(frame))

    s.step("type 1234 into the first field, open the mini calculator and click 5")
    first = s.find(frame, pyatspi.ROLE_TEXT, "First timecode")
    x, y = s.centre(first)
    s.mouse("mousemove", str(x), str(y), "click", "1")
    s.wait("the first field to have the keyboard", lambda: s.is_focused(first))
    s.type("1234")
    s.wait(lambda: "the first field reading 00:00:12:34; it reads %r" % s.text(first),
           lambda: s.text(first) == "00:00:12:34")
    s.keys("ctrl+m")
    mini = s.wait("the Mini Calc window", lambda: next(
        (w for w in s.windows() if w.name == "Mini Calc" and w.getState().contains(pyatspi.STATE_SHOWING)),
        None))
    s.wait("the Mini Calc window to be active", lambda: s.is_active(mini))
    display = s.find(mini, pyatspi.ROLE_TEXT, "Mini timecode")
    x, y = s.centre(s.find(mini, pyatspi.ROLE_PUSH_BUTTON, "5"))
    s.mouse("mousemove", str(x), str(y), "click", "1")
    s.wait(lambda: "the display reading 00:00:00:05 as typing 5 gives; it reads %r" % s.text(display),
           lambda: s.text(display) == "00:00:00:05")
    s.wait(lambda: "the first field reading 00:00:00:05; it reads %r" % s.text(first),
           lambda: s.text(first) == "00:00:00:05")
    s.wait("the display to keep the keyboard", lambda: s.is_focused(display))

    s.step("type + 500, then click the field selector")
    s.type("+500")
    second = s.find(frame, pyatspi.ROLE_TEXT, "Second timecode")
    s.wait(lambda: "the second field reading 00:00:05:00; it reads %r" % s.text(second),
           lambda: s.text(second) == "00:00:05:00")
    x, y = s.centre(s.find(mini, pyatspi.ROLE_PUSH_BUTTON, "Field"))
    s.mouse("mousemove", str(x), str(y), "click", "1")
    s.wait(lambda: "the display showing the first field's 00:00:00:05; it reads %r" % s.text(display),
           lambda: s.text(display) == "00:00:00:05")

    s.step("type 99999999 and Return: refused, the operands stay")
    s.wait("the display to have the keyboard", lambda: s.is_active(mini) and s.is_focused(display))
    s.type("99999999")
    s.keys("Return")
    box = s.wait_alert("Out - 99:99:99:99 is not valid timecode!")
    s.wait("the message box to have the keyboard", lambda: s.is_active(box))
    s.keys("Return")
    s.wait("the message box to close", lambda: box.path not in [b.path for b in s.alerts()])
    s.wait(lambda: "the display still reading 99:99:99:99; it reads %r" % s.text(display),
           lambda: s.text(display) == "99:99:99:99")
    if s.text(second) != "00:00:05:00" or s.text(first) != "99:99:99:99":
        raise JourneyFailed("the operands changed: %r, %r" % (s.text(first), s.text(second)))
    table = s.logs(frame)[0]
    if len(s.table_cells(table)) != 1:
        raise JourneyFailed("a refused calculation changed the log")
    s.keys("ctrl+m")
    s.wait("the Mini Calc window to close", lambda: not mini.getState().contains(pyatspi.STATE_SHOWING))
    s.focus_entry(frame)
    s.finish(question_answer="No")




def log_keys(s):
    """The logs from the keyboard: a cell clicked, then Ctrl+C copies it for other programs, Delete
    takes its row out of every log and Alt+Backspace brings it back in place, Ctrl+T and Enter sort by
    its column; the header's narrow last section shows the descriptions; in the Find window Enter
    finds and Shift+Enter goes back round past the first row ("Search wrapped"); a log cell dragged
    onto a text field of another window drops its text."""
    s.start()
    frame = s.main_frame()
    s.calculate(frame, "1000", "+", "500", "00:00:15:00", 1)
    s.calculate(frame, "3000", "-", "1000", "00:00:20:00", 2)
    s.calculate(frame, "500", "+", "500", "00:00:10:00", 3)
    nondrop = s.logs(frame)[0]
    grid = nondrop.queryTable()

    def results():
        return [row[4] for row in s.table_cells(nondrop)]

    s.step("a click puts the keyboard on the second result")
    x, y = s.centre(grid.getAccessibleAt(1, 4))
    s.mouse("mousemove", str(x), str(y), "click", "1")
    s.wait("the log to have the keyboard", lambda: s.is_focused(nondrop))

    s.step("Ctrl+C copies the cell")
    s.keys("ctrl+c")
    s.wait_status(frame, "Status", "00:00:20:00 - copied to clipboard")
    s.wait(lambda: "the clipboard to read 00:00:20:00; it reads %r" % s.clipboard(),
           lambda: s.clipboard() == "00:00:20:00")

    s.step("Delete takes the row out of every log")
    s.keys("Delete")
    s.wait(lambda: "every log to hold two rows; NonDrop reads %r" % s.table_cells(nondrop),
           lambda: all(len(s.table_cells(log)) == 2 for log in s.logs(frame))
           and results() == ["00:00:15:00", "00:00:10:00"])
    s.wait_status(frame, "Status", "Total Calculations: 2")

    s.step("Alt+Backspace brings it back in place")
    s.keys("alt+BackSpace")
    s.wait(lambda: "the row back between the others; NonDrop reads %r" % s.table_cells(nondrop),
           lambda: all(len(s.table_cells(log)) == 3 for log in s.logs(frame))
           and results() == ["00:00:15:00", "00:00:20:00", "00:00:10:00"])

    s.step("Ctrl+T, then Enter on a result sorts by the results")
    s.wait("the log to keep the keyboard", lambda: s.is_focused(nondrop))
    s.keys("ctrl+t", "Return")
    s.wait(lambda: "the logs sorted by result; NonDrop reads %r" % results(),
           lambda: results() == ["00:00:10:00", "00:00:15:00", "00:00:20:00"])

    s.step("the header's last section shows the descriptions")
    header = next((node for node in s.descendants(frame) if node.name == "NonDrop columns"), None)
    if header is None:
        raise JourneyFailed("no header named 'NonDrop columns'")
    # The header tells no sections over the bus (View > Descriptions is the keyboard's way): the
    # narrow last section is the header's right end while the descriptions are hidden.
    box = header.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    s.mouse("mousemove", str(box.x + box.width - 6), str(box.y + box.height // 2), "click", "1")

    def description_shown():
        cell = grid.getAccessibleAt(0, 6)
        return cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width > 0 and \
            cell.getState().contains(pyatspi.STATE_SHOWING)

    s.wait("the description column to show", description_shown)

    s.step("Find: Enter finds, Shift+Enter goes back round")
    s.keys("ctrl+f")
    find = s.wait("the Find window", lambda: next(
        (w for w in s.windows() if w.name == "Find" and w.getState().contains(pyatspi.STATE_SHOWING)), None))
    what = s.find(find, pyatspi.ROLE_TEXT, "Find What")
    s.wait("Find What to have the keyboard", lambda: s.is_active(find) and s.is_focused(what))
    s.type("00:00:2")
    s.keys("Return")
    s.wait("the last result to be found", lambda: grid.isSelected(2, 4))
    s.keys("shift+Return")
    # The only match, found again after going round past the first row.
    s.wait_status(frame, "Status", "Search wrapped")
    s.wait("the last result to stay found", lambda: grid.isSelected(2, 4))

    s.step("a log cell dragged onto Find What drops its text")
    subprocess.run(["xdotool", "search", "--name", "^Find$", "windowmove", "0", "0"], timeout=10,
                   capture_output=True)
    s.wait("the Find window out of the log's way", lambda: s.centre(what)[1] < s.centre(grid.getAccessibleAt(0, 4))[1]
           or s.centre(what)[0] + 150 < s.centre(grid.getAccessibleAt(0, 4))[0])
    s.keys("ctrl+a", "BackSpace")
    s.wait("Find What to be empty", lambda: s.text(what) == "")
    s.drag(grid.getAccessibleAt(0, 4), what)
    s.wait(lambda: "Find What to read 00:00:10:00; it reads %r" % s.text(what),
           lambda: s.text(what) == "00:00:10:00")
    s.keys("Escape")
    s.finish(question_answer="No")


# Journeys that need a desktop tool beyond those the runner checks; without it they are skipped.
TOOLS = {
    "clipboard-and-drags": "xclip",
    "log-keys": "xclip",
}
SKIP = 77


JOURNEYS = {
    "first-calculation": first_calculation,
    "mini-calculator": mini_calculator,
    "edit-descriptions": edit_descriptions,
    "bad-document": bad_document,
    "save-and-reopen": save_and_reopen,
    "clipboard-and-drags": clipboard_and_drags,
    "menus-and-keys": menus_and_keys,
    "mini-keys-and-status": mini_keys_and_status,
    "log-keys": log_keys,
    "entry-forms": entry_forms,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("journey", choices=sorted(JOURNEYS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--limit", type=float, default=120.0)
    parser.add_argument("--artifacts", default="")
    options = parser.parse_args()
    tool = TOOLS.get(options.journey)
    if tool and shutil.which(tool) is None:
        print("SKIP: %s is missing (scripts/setup.sh installs it)" % tool)
        return SKIP

    # Stop a little before the runner's watchdog, so that the failure is this one's to tell.
    deadline = time.monotonic() + max(5.0, options.limit - 5.0)
    session = Session(options.program, options.workdir, deadline, options.artifacts)
    started = time.monotonic()
    try:
        JOURNEYS[options.journey](session)
    except Exception as failure:
        if not isinstance(failure, JourneyFailed):
            traceback.print_exc()
        print("FAIL: %s: %s (at: %s)" % (options.journey, failure, session.steps[-1] if session.steps else "-"),
              file=sys.stderr)
        session.report(sys.stderr, options.journey)
        return 1
    finally:
        session.stop()
    print("PASS: %s in %.1f s" % (options.journey, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
