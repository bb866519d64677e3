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

desktop.skip_without("orca", "speech-dispatcher", "Xvfb", "xdotool", "dbus-run-session",
                     "xprop", desktop.BUS_LAUNCHER, *(["openbox"] if WINDOW_MANAGER else []))
desktop.run_in_private_session()

# One red cell at column 31, row 26 (counted from 1), alone: the next generation wins the
# match. The cursor starts at column 26, row 26.
ONE_RED = "x = 1, y = 1, rule = Kelvoran\nB!\n"


def saved_game(folder):
    pattern = folder / "one-red.rle"
    pattern.write_text(ONE_RED)
    game = folder / "one-red.dat"
    desktop.subprocess.run([CLI, "import", str(pattern), "-o", str(game), "--at", "30,25"],
                           check=True, capture_output=True)
    return game


def main():
    screen = desktop.Desktop(GAME, window_manager=WINDOW_MANAGER)
    try:
        reader = desktop.Reader(screen)
        game = saved_game(screen.folder)
        screen.start_game()
        # The game opens on its screen, with the board's focus.
        reader.expect("ケルヴォラン", "盤: 青 0、赤", timeout=30)

        # The saved game comes in through the load dialog, typed as a player types.
        screen.keys("alt+l")
        reader.expect("dialog")
        reader.focused("text", "ファイル名")
        desktop.time.sleep(1)
        # The dialog opens in the game's folder, where the saved game is.
        screen.xdotool("type", "--delay", "20", str(game))
        # The name box offers its completions a moment after the typing, and takes a Return
        # that comes before them for its own list; after them, the Return is the dialog's.
        desktop.time.sleep(1)
        screen.keys("Return")
        reader.focused("canvas", "盤: 青 0、赤 1")

        # The cursor's places as the arrows move it, and what a press did there.
        screen.keys("Right")
        reader.expect("26 列 26 行、空き")
        screen.keys("Right")
        reader.expect("28 列 26 行、空き")
        screen.keys("space")
        reader.expect("置きました。手持ちセル残り 29、28 列 26 行、緑")
        screen.keys("Right", "Right")
        reader.expect("30 列 26 行、空き")
        screen.keys("space")
        reader.expect("赤の隣には置けません、30 列 26 行、空き")

        # The state on demand.
        screen.keys("ctrl+i")
        state = reader.expect("notification 時間: 0、制限時間: 1000、青の数: 0、手持ちセル: 29")[-1]
        for part in ("手持ちセル増加量: 5", "赤の数: 1", "一時停止中"):
            assert part in state, f"the state {state!r} without {part!r}"

        # The speed bar says its value at each key.
        screen.keys(*["Tab"] * 8)
        reader.expect("速さ scroll bar 200")
        screen.keys("Right")
        reader.expect("210")
        screen.keys("End")
        reader.expect("1000")

        # One step ends the match, announced as an alert.
        screen.keys("alt+k")
        reader.expect("alert ゲームクリア", "敵がいなくなりました！")
        screen.keys("Return")

        # The settings screen, and a list's choice as it comes and as it changes.
        screen.keys("alt+b")
        reader.expect("制限時間： text", "1000 selected")
        screen.keys(*["Tab"] * 4)
        reader.expect("赤の初期量： combo box")
        choice = reader.expect(".")[-1]
        screen.keys("Down")
        changed = reader.expect("notification ")[-1]
        assert changed != "notification " + choice, f"{choice!r} said again as it changed"

        # Back to a game: its screen is there to be read.
        screen.keys("alt+s")
        reader.expect("ケルヴォラン", "盤: 青 0、赤")
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        print("Orca said:", reader.said() if "reader" in locals() else [])
        return 1
    finally:
        screen.close()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
