#pragma once

#include "match/MatchHistory.h"
#include "match/MatchView.h"
#include "match/ProgramState.h"
#include "match/RandomSource.h"
#include "savegame/SavedGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvoran {

// The running numbers of a match, as the game screen's value labels show them.
struct MatchCounters {
    std::int64_t Generation = 0;    // lblJikan: steps made in this match
    std::int64_t BlueCount = 0;     // lblSeibutubrue
    std::int64_t RedCount = 0;      // lblSeibutured
    std::int64_t HandCells = 0;     // lblShokibrue: cells the player may still place
    std::int64_t CellGainClock = 0; // lblJikanbrue: steps since the last hand-cell gain
    std::int64_t RedGainClock = 0;  // lblJikanred: steps since the last red reinforcement
    friend bool operator==(const MatchCounters&, const MatchCounters&) = default;
};

// The optional features of a match. Each has a group of labels on the game screen, shown
// exactly while the feature is in force.
enum class CounterGroup { None, TimeLimit, CellGain, RedGain };

// The game screen's labels whose captions the match writes.
enum class CounterLabel {
    lblJikan,
    lblSeigen,
    lblSeibutubrue,
    lblShokibrue,
    lblRyoubrue,
    lblJikanbrue,
    lblJikanbrue2,
    lblSeibutured,
    lblRyoured,
    lblJikanred,
    lblJikanred2,
};

// The amount levels of a red sprinkle divide the board by these numbers.
inline constexpr std::array<std::int32_t, LevelCount> LevelDivisors{20, 16, 13, 10, 7, 5, 3};

// How many red cells a sprinkle of a level places; a cell may be hit more than once. A level
// outside 0 .. 6 counts as the nearest one.
std::int32_t SprinklePlacements(std::int32_t level);

// One match on the game screen: set-up, the step cycle, the gains, the red sprinkles and the
// player's presses on the board. It works on the program's board and settings and keeps the
// counters, the switches of the optional features and the running state itself.
class Match {
public:
    Match(ProgramState& state, RandomSource& random, MatchView& view);

    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Clears the board, sprinkles red, and shows the first generation grown from it, paused,
    // with every clock at 0. A first generation without red is announced as won and replaced
    // by another new match, as often as that happens.
    void NewMatch();

    // One generation: gains, the rule, the drawing, the counters, then the end test.
    void StepGeneration();
    // The step without acting on its end test; gives the box the step would show. The game
    // always acts on it; a tool that runs steps of its own stops there instead.
    std::optional<EndAnnouncement> StepWithoutEndTest();
    // A tick of the timer: a step, unless the match is not running or its end is being
    // announced (the box is modal but the timer keeps ticking under it).
    void TimerTick();
    // Announces a won or lost match and starts a new one; otherwise does nothing.
    void CheckMatchEnd();

    // Sprinkles red at random into the current layer and counts the board: the initial
    // sprinkle of a match, or a reinforcement while reinforcement is in force.
    void SpawnRed();
    // The blue and red cells of the current layer, into the count labels.
    void CountCells();
    // Pauses and sets the counters and the feature labels up from the settings.
    void ResetCounters();
    // Fires the hand-cell gain and the red reinforcement whose clocks have come round.
    void AdvanceGainClocks();

    // A mouse press on the board picture, at (x, y) pixels from the top-left of the board:
    // pauses, then places a pending cell or takes one back where the rules allow.
    void PressOnBoard(float x, float y);

    // Puts a saved game in the place of the match: every place given as 0 to 3 in the
    // current layer takes its code and its tile and is counted, places given as 4 to 9 keep
    // code and tile; then the settings, the counters from the settings, and the saved
    // counters over them. The other layer and whether red was seeded stay as they are, and
    // the match is left paused. The blue and red counts are those of the places given.
    void LoadSavedGame(const SavedGame& game);
    // The running numbers a saved game keeps, as they stand.
    SavedCounters CountersToSave() const;

    // The start / pause button.
    void StartPause() { SetRunning(!running_); }
    bool Running() const { return running_; }
    void SetRunning(bool running);

    // True while the end-of-match box is open.
    bool AnnouncingEnd() const { return announcingEnd_; }

    // The counts of this match so far, generation by generation; a new match or a loaded
    // game starts a new history.
    const MatchHistory& History() const { return history_; }

    const MatchCounters& Counters() const { return counters_; }
    MatchCounters& Counters() { return counters_; }
    std::string Caption(CounterLabel label) const;
    bool Shown(CounterGroup group) const;

    ProgramState& State() { return state_; }
    const ProgramState& State() const { return state_; }

private:
    std::optional<EndAnnouncement> EndOfMatch() const;
    void Announce(const EndAnnouncement& announcement);
    // One new match up to its first generation; gives the box to show when that generation
    // has already ended it.
    std::optional<EndAnnouncement> SetUpMatch();

    ProgramState& state_;
    RandomSource& random_;
    MatchView& view_;

    MatchCounters counters_;
    MatchHistory history_;
    bool reinforcedInStep_ = false;
    bool running_ = false;
    bool announcingEnd_ = false;

    // The feature labels, with their captions as the game screen designs them.
    bool timeLimitShown_ = true;
    bool cellGainShown_ = true;
    bool redGainShown_ = true;
    std::string timeLimitCaption_ = "/ 50000";
    std::string cellGainPeriodCaption_ = "/ 50000";
    std::string cellGainAmountCaption_ = "（100）";
    std::string redGainPeriodCaption_ = "/ 50000";
    std::string redGainLevelCaption_ = "（LV 1）";
};

} // namespace kelvoran
