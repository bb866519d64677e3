# SPDX-License-Identifier: GPL-3.0-or-later
"""What the game tells assistive technology, read over AT-SPI as a screen reader reads it,
with no screen reader running: the screens in the application's tree after screen changes
in a row, and the events the board, the lists and the speed bar emit as keys are typed. Run as

    python3 tests/accessibility/test_atspi.py KELVORAN KELVORAN_CLI [--window-manager]

by ctest (tests/CMakeLists.txt); with --window-manager under openbox, else with no window
manager at all. Skipped, with its reason, where AT-SPI or the desktop's programs are not
installed."""

import importlib.util
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import desktop  # noqa: E402

GAME, CLI = sys.argv[1], sys.argv[2]
WINDOW_MANAGER = "--window-manager" in sys.argv[3:]

desktop.skip_without(*desktop.DESKTOP_PROGRAMS, *(["openbox"] if WINDOW_MANAGER else []))
if importlib.util.find_spec("pyatspi") is None:
    print("skipped: not installed: python3-pyatspi")
    sys.exit(desktop.SKIPPED)
desktop.run_in_private_session()

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

# Screen changes in a row, each answered by the screen it asks for.
SCREEN_CHANGES = 20

# A button that only the game screen has, and one that only the settings screen has.
GAME_BUTTON = "リトライ"
SETTINGS_BUTTON = "ゲーム開始"


def pump():
    """Delivers what the bus has brought."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def described(event):
    try:
        return f"{event.type} {event.detail1} [{event.source.getRoleName()} | {event.source.name}]"
    except GLib.GError:
        return f"{event.type} {event.detail1} [gone]"


class Events:
    """The AT-SPI events of some kinds from the game, as they come."""

    def __init__(self, *kinds):
        self.seen = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.seen.append, kind)

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.seen.append, kind)

    def wait(self, what, *conditions):
        """Waits until each condition holds for one of the events that came since the last
        wait, in any order, and gives the events up to the last of those; the events after it
        stay for the next wait."""
        def came():
            pump()
            found = [next((at for at, event in enumerate(self.seen) if condition(event)), None)
                     for condition in conditions]
            if None in found:
                return None
            last = max(found) + 1
            taken = self.seen[:last]
            del self.seen[:last]
            return taken
        try:
            return desktop.wait_for(came, what=what)
        except AssertionError:
            raise AssertionError(
                f"waited for {what}; came: {[described(e) for e in self.seen]}") from None

    def forget(self):
        """Drops what has come so far."""
        pump()
        del self.seen[:]


def game_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "kelvoran":
            return application
    return None


def states(accessible):
    try:
        return accessible.getState()
    except GLib.GError:
        return None


def find(accessible, role, name=None):
    """The first of `accessible`'s descendants of `role` (and `name`, if given)."""
    return pyatspi.findDescendant(
        accessible, lambda child: child is not None and child.getRole() == role
        and (name is None or child.name == name))


def shown_screen(button):
    """The window of the game that shows and has the keys, and holds a push button named
    `button`; None while there is none."""
    pump()
    application = game_application()
    if application is None:
        return None
    for window in application:
        state = states(window) if window is not None else None
        if state is None or not state.contains(pyatspi.STATE_SHOWING) \
                or not state.contains(pyatspi.STATE_ACTIVE):
            continue
        if find(window, pyatspi.ROLE_PUSH_BUTTON, button) is not None:
            return window
    return None


def wait_for_screen(button, what):
    return desktop.wait_for(lambda: shown_screen(button), what=what)


def focused_control(window, role, name=None):
    """Waits until the control of `role` (and `name`) in `window` has the focus, and gives
    it."""
    def focused():
        pump()
        control = find(window, role, name)
        state = states(control) if control is not None else None
        return control if state is not None and state.contains(pyatspi.STATE_FOCUSED) else None
    return desktop.wait_for(focused, what=f"the focus on {name or role}")


def screen_changes(screen):
    """The screens come and go in a row: each that shows is in the tree with its controls,
    and has the keys."""
    wait_for_screen(GAME_BUTTON, "the game screen as the game starts")
    for change in range(SCREEN_CHANGES):
        if change % 2 == 0:
            screen.keys("alt+b")
            settings = wait_for_screen(SETTINGS_BUTTON,
                                       f"the settings screen after {change + 1} changes")
            for role, name in ((pyatspi.ROLE_COMBO_BOX, "赤の初期量"),
                               (pyatspi.ROLE_TEXT, "制限時間")):
                assert find(settings, role, name) is not None, \
                    f"the settings screen without {name} after {change + 1} changes"
        else:
            screen.keys("alt+s")
            game = wait_for_screen(GAME_BUTTON, f"the game screen after {change + 1} changes")
            board = find(game, pyatspi.ROLE_CANVAS)
            assert board is not None and board.name.startswith("盤: "), \
                f"the game screen without its board after {change + 1} changes"
            assert find(game, pyatspi.ROLE_SCROLL_BAR, "速さ") is not None, \
                f"the game screen without its speed bar after {change + 1} changes"


def load_saved_game(screen):
    """The saved game of one red cell, loaded through the load dialog by its name."""
    game = desktop.saved_game(CLI, screen.folder)
    screen.keys("alt+l")

    def dialog():
        pump()
        application = game_application()
        return application is not None and any(
            window is not None and window.getRole() == pyatspi.ROLE_DIALOG
            and states(window) is not None and states(window).contains(pyatspi.STATE_ACTIVE)
            for window in application)
    desktop.wait_for(dialog, what="the load dialog")
    screen.type(str(game))
    screen.keys("Return")

    def loaded():
        window = shown_screen(GAME_BUTTON)
        board = find(window, pyatspi.ROLE_CANVAS) if window is not None else None
        return window if board is not None and board.name == "盤: 青 0、赤 1" else None
    return desktop.wait_for(loaded, what="the saved game on the board")


def board_places(screen, game):
    """The board tells each place the cursor comes to, and what each press there did, as a
    focused child of its own: one for each key."""
    board = focused_control(game, pyatspi.ROLE_CANVAS)
    events = Events("object:state-changed:focused")
    try:
        for key, name in desktop.BOARD_KEYS:
            screen.keys(key)
            taken = events.wait(f"the focus on {name!r} after {key}",
                                lambda event: event.detail1 == 1 and event.source.name == name)
            gained = [described(event) for event in taken if event.detail1 == 1]
            assert len(gained) == 1, f"{key} gave the focus to {gained}"
            item = taken[-1].source
            assert item.parent == board, f"{name!r} is not the board's own"
    finally:
        events.close()


def speed_bar(screen, game):
    """The speed bar tells each value it takes, one event a key."""
    events = Events("object:property-change:accessible-value")
    try:
        # Seven buttons after the board, then the bar.
        screen.keys(*["Tab"] * 8)
        bar = focused_control(game, pyatspi.ROLE_SCROLL_BAR, "速さ")
        events.forget()
        for key, value in (("Right", 210), ("Right", 220), ("End", 1000), ("Home", 50)):
            screen.keys(key)
            taken = events.wait(f"the speed bar at {value} after {key}",
                                lambda event: event.source == bar
                                and bar.queryValue().currentValue == value)
            assert len(taken) == 1, f"{key} gave {[described(e) for e in taken]}"
    finally:
        events.close()


def settings_list(screen):
    """A list tells its choice as its text as it has the focus, and its change as an event of
    its own and as what the screen announces."""
    screen.keys("alt+b")
    settings = wait_for_screen(SETTINGS_BUTTON, "the settings screen")
    events = Events("object:")
    try:
        # Four text boxes before the list of red at start.
        screen.keys(*["Tab"] * 4)
        choices = focused_control(settings, pyatspi.ROLE_COMBO_BOX, "赤の初期量")
        text = choices.queryText()
        assert text.getText(0, -1) == "多い", f"the list reads {text.getText(0, -1)!r}"
        events.forget()
        screen.keys("Down")
        events.wait("the list to tell its new choice",
                    lambda event: event.source == choices
                    and event.type.startswith("object:property-change"),
                    lambda event: event.type.startswith("object:state-changed:showing")
                    and event.detail1 == 1
                    and event.source.getRole() == pyatspi.ROLE_NOTIFICATION
                    and event.source.name == "とても多い")
        assert text.getText(0, -1) == "とても多い", f"the list reads {text.getText(0, -1)!r}"
    finally:
        events.close()


def main():
    screen = desktop.Desktop(GAME, window_manager=WINDOW_MANAGER)
    try:
        # The bus of this desktop is found through its X server too.
        os.environ["DISPLAY"] = screen.env["DISPLAY"]
        screen.start_game()
        screen_changes(screen)
        game = load_saved_game(screen)
        board_places(screen, game)
        speed_bar(screen, game)
        settings_list(screen)
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        screen.close()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
