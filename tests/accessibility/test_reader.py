# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's match, heard through Orca: the game played by keys alone, and what Orca
said checked at each step. Run as

    python3 tests/accessibility/test_reader.py KELVORAN KELVORAN_CLI [--window-manager]

by ctest (tests/CMakeLists.txt); with --window-manager under openbox, else with no window
manager at all. Skipped, with its reason, where Orca or what it runs on is not installed."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import desktop  # noqa: E402

GAME, CLI = sys.argv[1], sys.argv[2]
WINDOW_MANAGER = "--window-manager" in sys.argv[3:]

desktop.skip_without("orca", "speech-dispatcher", *desktop.DESKTOP_PROGRAMS,
                     *(["openbox"] if WINDOW_MANAGER else []))
desktop.run_in_private_session()

def settings_screen(screen, reader):
    """The settings screen as it opens: its first text box read whole, then a list read with
    its choice as it comes and as it changes."""
    screen.keys("alt+b")
    reader.expect("制限時間： text", "1000 selected")
    # Three more text boxes, then the list of red at start.
    screen.keys(*["Tab"] * 4)
    reader.expect("赤の初期量： combo box", "多い")
    screen.keys("Down")
    reader.expect("notification とても多い")


def game_screen(screen, reader, game):
    """Back to a game, then the saved game loaded by its name, the board played by keys,
    the state read, the speed changed and the match won."""
    screen.keys("alt+s")
    reader.expect("ケルヴォラン", "盤: 青 0、赤")

    # The saved game comes in through the load dialog, its name typed as a player types.
    screen.keys("alt+l")
    reader.expect("dialog", "ファイル名(N): text")
    screen.type(str(game))
    screen.keys("Return")
    reader.expect("ケルヴォラン", "盤: 青 0、赤 1 canvas")

    # The cursor's places as the arrows move it, and what a press did there. Each key waits
    # for its words: Orca says only the last of places that come faster than it speaks.
    for key, said in desktop.BOARD_KEYS:
        screen.keys(key)
        reader.expect(said)

    # The state on demand.
    screen.keys("ctrl+i")
    state = reader.expect("notification 時間: 0、制限時間: 1000、青の数: 0、手持ちセル: 29")[-1]
    for part in ("手持ちセル増加量: 5", "赤の数: 1", "一時停止中"):
        assert part in state, f"the state {state!r} without {part!r}"

    # The speed bar says its value at each key: seven buttons after the board, then the bar.
    screen.keys(*["Tab"] * 8)
    reader.expect("速さ scroll bar 200")
    screen.keys("Right")
    reader.expect("210")
    screen.keys("End")
    reader.expect("1000")

    # One step ends the match, announced as an alert.
    screen.keys("alt+k")
    reader.expect("alert ゲームクリア", "敵がいなくなりました！")


def main():
    screen = desktop.Desktop(GAME, window_manager=WINDOW_MANAGER)
    reader = None
    try:
        reader = desktop.Reader(screen)
        game = desktop.saved_game(CLI, screen.folder)
        screen.start_game()
        # The game opens on its screen, with the board's focus.
        reader.expect("ケルヴォラン", "盤: 青 0、赤")
        settings_screen(screen, reader)
        game_screen(screen, reader, game)
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        print("Orca said:", reader.said() if reader is not None else [])
        return 1
    finally:
        screen.close()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
