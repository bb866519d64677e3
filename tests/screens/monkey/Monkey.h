// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savegame/TestFolder.h"
#include "screens/ScreenFixture.h"
#include "screens/Screens.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QScrollBar;
class QTimer;

// A monkey on the whole program: 10,000 random events on the real screens, offscreen, as a
// player could send them. It presses anywhere on the board with any button, clicks every
// button, types access keys, moves the speed bar, types and pastes into the settings boxes,
// changes lists and screens, lets time pass with the match running, and answers the file
// dialogs with saves, loads, cancels and files that cannot be used. After every event it
// checks what the long soak checks, that the settings boxes hold accepted numbers or the
// committed values, that saves and loads do what they said, and that the program ends
// exactly when it was told to quit or a window was closed. Then it starts the program again.

namespace kelvoran {

class SettingsScreen;

namespace monkey {

inline constexpr int MonkeyEvents = 10000;

// What the file dialog answers: a cancel, one of three saved games, or a file that cannot be
// used as one.
enum class Answer { Cancel, GameA, GameB, GameC, Missing, Folder, OtherTitle, CutShort };
inline constexpr int AnswerCount = 8;

// One run of the program, from its start to its end.
struct Program {
    explicit Program(std::uint64_t seed) : random(seed) {}
    ProgramState state;
    SeededRandom random;
    ScriptedMessages messages;
    ScriptedFiles files;
    Screens screens{state, random, messages, files};
    // The monkey's own timers belong to the run: they go when it ends.
    QObject script;
};

// What the game was like just before an event.
struct Before {
    GameScreen* Game = nullptr;
    Board Cells;
    MatchSettings Settings;
    MatchCounters Counters;
    bool CellGain = false;
    bool RedGain = false;
    std::size_t Boxes = 0;
    std::size_t Requests = 0;
    std::optional<Answer> Answered;
    bool PressedPicture = false;  // a press within the board picture's drawing area, or a key
                                  // pressing the place under the board's cursor
    std::optional<Place> Pressed; // the place it fell on, when it fell on one
};

class Monkey {
public:
    Monkey(std::uint64_t seed, const TestFolder& folder);
    // Runs every event, starting the program again whenever it has ended. Gives the first
    // thing that went wrong; empty when nothing did.
    std::string Run();

    int Runs() const { return runs_; }
    int Saves() const { return saves_; }
    int Loads() const { return loads_; }
    std::int64_t Steps() const { return steps_; }

private:
    void Fail(const std::string& what);
    // One step of the script, run from the event loop as a player's event would be.
    void Next();
    // While a box or a dialog is open its own loop runs, and the timer may tick under it.
    void Modal();
    // Notes every click of a screen's buttons, whatever sent it: a mouse click, an access
    // key, or Space on a button that has the focus.
    void Listen(QWidget* screen);
    void Clicked(const std::string& button);
    bool WasClicked(const char* button) const;
    void Take();

    // What the monkey does (MonkeyActions.cpp).
    std::size_t Pick(std::size_t count) { return chance_() % count; }
    // Does one random thing to the screen in view; gives how long to wait before the next.
    int Act();
    int OnGame(GameScreen& game);
    // The timer's ticks, as they come while the match runs, without waiting for them.
    void Ticks(QTimer& timer);
    void PressBoard(GameScreen& game);
    // A key to whatever has the focus on the game screen, the board's cursor keys among them.
    void KeyOnGame(GameScreen& game);
    void ClickGameButton(GameScreen& game, const char* name);
    // Alt and a letter: the button shows itself pressed for a moment, then clicks.
    int AccessKeyOnGame(GameScreen& game);
    // The answer the file dialog will give if it is asked. A save goes to one of the three
    // games, to a folder, or nowhere; the files that are no saved games stay as they are.
    void Prepare(bool saving);
    std::string PathOf(Answer answer) const;
    void MoveSpeedBar(QScrollBar& bar);
    int OnSettings(SettingsScreen& screen);
    void TypeIntoABox(SettingsScreen& screen);

    // What must hold after it (MonkeyChecks.cpp).
    void Check();
    void CheckSettingsBoxes(SettingsScreen& screen);
    void CheckGame(GameScreen& game);
    // A save or a load ran: it did what its answer asks, or changed nothing and said why.
    // Gives true when it took the match somewhere the clock rules do not follow.
    bool CheckFileCommand(GameScreen& game, std::size_t fileMessages);

    struct Saved {
        Board Cells;
        MatchSettings Settings;
        MatchCounters Counters;
    };

    std::uint64_t seed_;
    std::mt19937_64 chance_;
    std::filesystem::path folder_;
    std::unique_ptr<Program> program_;
    Before before_;
    std::map<std::string, Saved> saved_;
    int done_ = 0;
    int runs_ = 0;
    int saves_ = 0;
    int loads_ = 0;
    std::int64_t steps_ = 0; // generations played, by the step button, its key and the timer
    bool endSent_ = false;   // a quit or a close has been sent in this run of the program
    int endAwaited_ = 0;     // how many times the end has been waited for
    bool acted_ = false;     // an event has been sent in this run of the program
    bool inModal_ = false;
    std::vector<std::string> clicked_; // the buttons clicked since the last event began
    std::string last_;
    std::string failure_;
};

} // namespace monkey
} // namespace kelvoran
