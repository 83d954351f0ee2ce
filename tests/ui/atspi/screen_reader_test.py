#!/usr/bin/python3
"""What a screen reader gets from the window through AT-SPI.

Starts the window program with accessibility turned on, as a screen reader
turns it on, and reads it as a screen reader does: the window, the first
stop, the roles, names and descriptions of the controls; then types the
dimensions, presses "Calcular" through the Action interface, and reads back
the result texts, the change events of the boxes and the notice; then
"Limpar"; then an input that is not a number, and the error box. It enters
filled boxes with Tab as a keeper does and reads them as Orca does: the
focus first, then the selection, caret and text runs of the box.

It waits for events, never for time: each wait ends when what it needs has
been told, or fails after a long guard.

Run on an X server, under a session bus started there (AT-SPI types on the
bus's display):
  xvfb-run -a dbus-run-session -- screen_reader_test.py PROGRAM EXAMPLE_TANKS_TSV
"""

import os
import re
import subprocess
import sys
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

PROGRAM = EXAMPLE_TANKS = None

CAPTION = "Lagoral 1.0 Por Orvandel Jul/2002 orvandel@example.com"
FIRST_STOP = "Pressione Tab para digitar o comprimento do aquário"
ERROR = "'abc' is not a valid floating point value."
CLEARED = "Caixas esvaziadas. Digite o comprimento do aquário."
CALCULATED = "Resultados calculados. Volume: 72 litros."  # for the 60 x 30 x 40 tank
STOPPED = ("Cálculo interrompido pelo erro. As caixas que ele não alcançou mantêm os valores "
           "anteriores.")

INPUTS = ("Comprimento do aquário, centímetros", "Largura do aquário, centímetros",
          "Altura do aquário, centímetros")

# Some results by their text for the 60 x 30 x 40 tank (separator ","), each
# shown by one box only, with the name that box must have.
RESULT_NAMES = {
    "1800": "Superfície, centímetros quadrados",
    "61,2": "Volume Real, litros",
    "360": "Estimativa Mínima, litros por hora",
    "14,4": "Laterita, quilogramas",
    "1,08": "Gás carbônico, gramas",
    "600": "Tamanho do terrário, centímetros quadrados",
    "34,6410161513775": "Comprimento do terrário, centímetros",
    "17,3205080756888": "Largura do terrário, centímetros",
    "2,25": "Tartarugas bebês",
    "0,4": "Tartarugas adultas",
}

# Read aloud as written, these are noise: abbreviations and units in short
# form, symbols, a note's "*", the ":" after a heading.
NOT_SPOKEN_WORDS = re.compile(
    r"(?<!\w)(cm|mm|kg|lit|vol|casc|co2|n°)(?!\w)|[²/()*]|:\s*$", re.IGNORECASE)
# A name that ends on one of these was cut mid-sentence.
CUT_ENDINGS = {"a", "as", "o", "os", "um", "uma", "no", "na", "de", "do", "da", "em", "e",
               "para", "por", "com", "ou"}

# A guard against a window that never answers; no test measures time. A busy
# machine can take many seconds over one wait (the tree is read over D-Bus),
# so the guard is far from anything a working window needs.
PATIENCE = 90.0

# What the tests wait on, and what they check was or was not told.
EVENTS = ("object:text-changed", "object:text-selection-changed", "object:state-changed:focused",
          "object:state-changed:showing", "object:children-changed")

TAB = 0xFF09


def tank_60x30x40():
    """The result texts of the 60 x 30 x 40 tank, in run order, with "," as
    separator: the second column of the example tanks' data file."""
    with open(EXAMPLE_TANKS, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    assert rows and all(len(row) == 3 for row in rows), rows
    return [row[1] for row in rows]


def pump(until, patience=PATIENCE):
    """Handles the window's events until until() is true; False after patience.

    Each check runs when an event has come in: what the tests wait for is
    always told by one. An object that vanishes while it is read (a box
    closing) makes a check false, not an error: the event of its going
    follows.
    """
    context = GLib.MainContext.default()
    guard = {"over": False}

    def over():
        guard["over"] = True
        return False

    timer = GLib.timeout_add(int(patience * 1000), over)
    try:
        while True:
            while context.iteration(False):
                pass
            try:
                if until():
                    return True
            except GLib.Error:
                pass
            if guard["over"]:
                return False
            context.iteration(True)
    finally:
        if not guard["over"]:
            GLib.source_remove(timer)


def descendants(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


# A box's text and selection through the Text interface by name: the newer
# GObject binding (PyGObject 3.50, Debian 13) takes box.get_text() and
# box.get_selection() for Accessible's own getters of those interfaces, which
# take no argument; the older one (Debian 12) for the interface's methods.
def text_of(box):
    return Atspi.Text.get_text(box, 0, -1)


def selection_of(box):
    return Atspi.Text.get_selection(box, 0)


def states(obj):
    return obj.get_state_set()


class Window:
    """The running program and the events it sends."""

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self._record)
        for kind in EVENTS:
            self.listener.register(kind)
        # On the X server: Qt's headless platform has no accessibility bridge.
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([PROGRAM], env=environment)
        self.app = None
        pump(lambda: self._find_app() is not None)
        if self.app is None:
            raise RuntimeError("the program did not appear on the accessibility bus")
        pump(lambda: self.focused() is not None)

    def _record(self, event):
        try:
            self.events.append((event.type, event.source, event.detail1, event.any_data))
        except Exception:  # an object already gone
            pass

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                self.app = app
        return self.app

    def close(self):
        for kind in EVENTS:
            self.listener.deregister(kind)
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)

    def frame(self):
        frames = [c for c in (self.app.get_child_at_index(i)
                              for i in range(self.app.get_child_count()))
                  if c is not None and c.get_role() == Atspi.Role.FRAME]
        return frames[0] if len(frames) == 1 else None

    def all(self, role):
        return [o for o in descendants(self.frame()) if o.get_role() == role]

    def named(self, role, name):
        found = [o for o in self.all(role) if o.get_name() == name]
        if len(found) != 1:
            raise AssertionError("%d objects of role %s named %r" % (len(found), role, name))
        return found[0]

    def focused(self):
        for o in descendants(self.app):
            if states(o).contains(Atspi.StateType.FOCUSED):
                return o
        return None

    def press(self, button):
        with warnings.catch_warnings():
            # The name getter is marked deprecated; it is still how "Press" is found.
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [button.get_action_name(i) for i in range(button.get_n_actions())]
        button.do_action(names.index("Press"))

    def type_into(self, name, text):
        box = self.named(Atspi.Role.TEXT, name)
        box.set_text_contents(text)
        pump(lambda: text_of(box) == text)

    def told(self, kind, source):
        """Where in the events so far one of kind came from source, or None."""
        for index, (k, s, _, _) in enumerate(self.events):
            if k.startswith(kind) and s == source:
                return index
        return None

    def tab(self):
        Atspi.generate_keyboard_event(TAB, None, Atspi.KeySynthType.SYM)

    def press_and_hear(self, button, notice):
        """Presses button and waits for notice to appear anew: the press is queued."""
        start = len(self.events)
        self.press(button)

        def heard():
            return any(kind.startswith("object:state-changed:showing") and shown
                       and source.get_role() == Atspi.Role.NOTIFICATION
                       and source.get_name() == notice
                       for (kind, source, shown, _) in self.events[start:])
        return pump(heard)

    def showing_notices(self):
        return [o.get_name() for o in self.all(Atspi.Role.NOTIFICATION)
                if states(o).contains(Atspi.StateType.SHOWING)]

    def alert(self):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_role() == Atspi.Role.ALERT:
                return child
        return None

    def alert_labels(self):
        alert = self.alert()
        if alert is None:
            return []
        return [o.get_name() for o in descendants(alert) if o.get_role() == Atspi.Role.LABEL]


class ScreenReaderTest(unittest.TestCase):
    window = None

    @classmethod
    def setUpClass(cls):
        cls.window = Window()
        cls.first_focus = cls.window.focused()

    @classmethod
    def tearDownClass(cls):
        cls.window.close()

    def enter(self, length, width, height):
        for name, text in zip(INPUTS, (length, width, height)):
            self.window.type_into(name, text)

    def test_window_is_a_frame_named_by_the_title_without_the_caption(self):
        frame = self.window.frame()
        self.assertIsNotNone(frame, "one frame")
        self.assertEqual(frame.get_name(), "Lagoral")
        # A window's description is read each time it becomes active: the
        # caption with its address stays in the title bar.
        self.assertNotIn("orvandel", frame.get_description().lower())

    def test_first_stop_tells_to_press_tab_for_the_length(self):
        first = self.first_focus
        self.assertIsNotNone(first)
        self.assertEqual(first.get_role(), Atspi.Role.PUSH_BUTTON)
        self.assertEqual(first.get_name(), FIRST_STOP)
        self.assertIn("Tab", first.get_description())

    def test_calcular_pressed_through_its_action_fills_and_announces_the_results(self):
        # From empty boxes, so that every box has news.
        self.limpar()
        self.enter("60", "30", "40")
        self.window.events.clear()
        self.assertTrue(self.calcular(CALCULATED), "Calcular ran")

        results = [o for o in self.window.all(Atspi.Role.TEXT) if o.get_name() not in INPUTS]
        self.assertEqual(len(results), len(tank_60x30x40()))
        texts = {o.get_name(): text_of(o) for o in results}
        # The window writes the system's decimal separator; the example's is ",".
        mark = "," if any("," in t for t in texts.values()) else "."
        self.assertEqual(sorted(texts.values()),
                         sorted(t.replace(",", mark) for t in tank_60x30x40()))
        for text, name in RESULT_NAMES.items():
            self.assertEqual(texts[name], text.replace(",", mark), name)

        # Each box told its own change.
        changed = {source.get_name() for (kind, source, _, _) in self.window.events
                   if kind.startswith("object:text-changed:insert") and source in results}
        self.assertEqual(changed, {o.get_name() for o in results})

    def test_limpar_empties_every_box_and_says_so(self):
        self.enter("60", "30", "40")
        self.assertTrue(self.calcular(CALCULATED), "Calcular ran")
        self.limpar()
        boxes = self.window.all(Atspi.Role.TEXT)
        self.assertEqual([b.get_name() for b in boxes if text_of(b)], [])
        self.assertEqual(self.window.focused().get_name(), INPUTS[0])

    def test_controls_have_roles_and_whole_distinct_names(self):
        w = self.window
        boxes, panels = w.all(Atspi.Role.TEXT), w.all(Atspi.Role.PANEL)
        self.assertEqual(len(boxes), 31)
        self.assertEqual(len(panels), 19)
        self.assertEqual(len(w.all(Atspi.Role.LABEL)), 131)
        self.assertEqual(len(w.all(Atspi.Role.IMAGE)), 2)
        self.assertEqual(sorted(b.get_name() for b in w.all(Atspi.Role.PUSH_BUTTON)),
                         sorted(["Calcular", "Limpar", FIRST_STOP]))
        self.assertEqual([n for n in INPUTS if n not in {b.get_name() for b in boxes}], [])
        # Every input says what to type; no box repeats the name of its group,
        # which a screen reader has just said.
        self.assertEqual([n for n in INPUTS if not w.named(Atspi.Role.TEXT, n).get_description()],
                         [])
        self.assertEqual([b.get_name() for b in boxes
                          if b.get_description() and b.get_description() == b.get_parent().get_name()],
                         [])
        for kind in (boxes, panels):
            names = [o.get_name() for o in kind]
            self.assertEqual(len(set(names)), len(names), names)
            for name in names:
                words = name.lower().replace(",", " ").split()
                self.assertTrue(words, "a control without a name")
                self.assertNotIn(words[-1], CUT_ENDINGS, name)
                long_words = [x for x in words if len(x) > 3]
                self.assertEqual(len(set(long_words)), len(long_words), name + ": a word twice")
        for o in boxes + panels + w.all(Atspi.Role.LABEL) + w.all(Atspi.Role.IMAGE):
            for words in (o.get_name(), o.get_description()):
                self.assertIsNone(NOT_SPOKEN_WORDS.search(words), words)

    def calcular(self, notice=None):
        """Presses "Calcular"; with a notice, waits for it and says if it came."""
        button = self.window.named(Atspi.Role.PUSH_BUTTON, "Calcular")
        if notice is None:
            self.window.press(button)
            return None
        return self.window.press_and_hear(button, notice)

    def limpar(self):
        """Presses "Limpar" and waits for its notice."""
        button = self.window.named(Atspi.Role.PUSH_BUTTON, "Limpar")
        self.assertTrue(self.window.press_and_hear(button, CLEARED), "Limpar ran")

    def test_an_input_that_is_not_a_number_opens_the_error_box(self):
        self.limpar()
        self.enter("60", "30", "40")
        self.assertTrue(self.calcular(CALCULATED), "Calcular ran")
        self.enter("abc", "30", "40")
        self.calcular()
        self.assertTrue(pump(lambda: ERROR in self.window.alert_labels()), "the error box opens")
        alert = self.window.alert()
        self.assertEqual(alert.get_name(), "Lagoral")
        # The notice of the run before is gone: the box says what happened.
        self.assertEqual(self.window.showing_notices(), [])
        ok = [o for o in descendants(alert)
              if o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "OK"]
        self.assertEqual(len(ok), 1)
        # Once it is closed, a notice says that the run stopped: the boxes
        # still show the figures of the run before.
        self.assertTrue(self.window.press_and_hear(ok[0], STOPPED), "the error box closes")
        self.assertIsNone(self.window.alert())
        volume = self.window.named(Atspi.Role.TEXT, "Volume, litros")
        self.assertEqual(text_of(volume), "72")

    def test_tab_into_a_filled_box_tells_the_focus_then_the_whole_figure_selected(self):
        w = self.window
        self.limpar()
        self.enter("60", "30", "40")
        self.assertTrue(self.calcular(CALCULATED), "Calcular ran")
        calcular = w.named(Atspi.Role.PUSH_BUTTON, "Calcular")
        calcular.grab_focus()
        self.assertTrue(pump(lambda: w.focused() == calcular))

        for name, figure in (("Volume, litros", "72"),
                             ("Superfície, centímetros quadrados", "1800")):
            box = w.named(Atspi.Role.TEXT, name)
            w.events.clear()
            w.tab()
            self.assertTrue(pump(lambda: None not in (w.told("object:state-changed:focused", box),
                                                      w.told("object:text-selection-changed", box))),
                            name + ": focused and selected on entry")
            # The focus is told before the selection: a screen reader reads the
            # box once, selection and all, and hears no change after it.
            self.assertLess(w.told("object:state-changed:focused", box),
                            w.told("object:text-selection-changed", box), name + ": told first")
            # What the box reports, read as Orca reads it.
            self.assertEqual(text_of(box), figure)
            self.assertEqual(box.get_n_selections(), 1, name)
            selection = selection_of(box)
            self.assertEqual((selection.start_offset, selection.end_offset), (0, len(figure)))
            self.assertEqual(box.get_caret_offset(), len(figure), name)
            # Orca reads the line at the last character, run by run.
            line = box.get_text_at_offset(len(figure) - 1, Atspi.TextBoundaryType.LINE_START)
            self.assertEqual(line.content, figure)
            for offset in range(len(figure)):
                _, start, end = box.get_attribute_run(offset, False)
                self.assertEqual((start, end), (0, len(figure)), "%s at %d" % (name, offset))

        # The box left still tells the selection a screen reader was told of:
        # leaving is not heard as "unselected".
        volume = w.named(Atspi.Role.TEXT, "Volume, litros")
        selection = selection_of(volume)
        self.assertEqual((selection.start_offset, selection.end_offset), (0, 2))

        # "Limpar", pressed as a keeper does from its button, empties every box
        # without a selection change in any but the length box, which takes
        # the focus: none is heard as unselected.
        w.tab()
        self.assertTrue(pump(lambda: w.focused().get_name() == "Limpar"))
        w.events.clear()
        self.limpar()
        length = w.named(Atspi.Role.TEXT, INPUTS[0])
        changed = {source.get_name() for (kind, source, _, _) in w.events
                   if kind.startswith("object:text-selection-changed") and source != length}
        self.assertEqual(changed, set())
        self.assertEqual([b.get_name() for b in w.all(Atspi.Role.TEXT) if b.get_n_selections()],
                         [])


def enable_accessibility():
    """Turns on the toolkits' accessibility, as a screen reader does on start."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PROGRAM, EXAMPLE_TANKS = sys.argv[1], sys.argv[2]
    enable_accessibility()
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
