#!/usr/bin/python3
"""Plays a keeper at the keyboard for tools/orca-transcript.sh.

Starts the window program, then types as a keeper would, through AT-SPI's
keyboard synthesis: Tab to the length, 60, 30 and 40, Tab to "Calcular" and
Space; back to the length, "abc", "Calcular" again and Escape on the error
box; Tab to "Limpar" and Space. Before each step it prints the time and the
step, in the form of Orca's debug log, so the two can be merged.
"""

import datetime
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TAB, SPACE, ESCAPE = 0xFF09, 0x20, 0xFF1B
SHIFT_KEYCODE = 50  # left Shift on the X server's default keymap
# Orca handles each key and each event in turn; a keeper waits as long.
PAUSE = 1.0


def step(text):
    now = datetime.datetime.now().strftime("%H:%M:%S.%f")
    print("%s - STEP: %s" % (now, text), flush=True)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    time.sleep(PAUSE)


def back_tab():
    Atspi.generate_keyboard_event(SHIFT_KEYCODE, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(TAB, None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(SHIFT_KEYCODE, None, Atspi.KeySynthType.RELEASE)
    time.sleep(PAUSE)


def type_text(text):
    for character in text:
        Atspi.generate_keyboard_event(ord(character), None, Atspi.KeySynthType.SYM)
        time.sleep(PAUSE / 3)
    time.sleep(PAUSE)


def main():
    program = sys.argv[1]
    step("start")
    window = subprocess.Popen([program])
    time.sleep(4 * PAUSE)
    step("Tab, the three dimensions 60, 30 and 40, Tab to Calcular")
    for text in ("60", "30", "40"):
        key(TAB)
        type_text(text)
    key(TAB)
    step("Space on Calcular")
    key(SPACE)
    time.sleep(3 * PAUSE)
    step("Shift+Tab back to the length, abc, Tab to Calcular")
    for _ in range(3):
        back_tab()
    type_text("abc")
    for _ in range(3):
        key(TAB)
    step("Space on Calcular")
    key(SPACE)
    time.sleep(3 * PAUSE)
    step("Escape on the error box")
    key(ESCAPE)
    time.sleep(2 * PAUSE)
    step("Tab three times to Limpar, Space")
    for _ in range(3):
        key(TAB)
    key(SPACE)
    time.sleep(8 * PAUSE)
    step("end")
    window.terminate()
    window.wait()


if __name__ == "__main__":
    main()
