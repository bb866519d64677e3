// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/MatchHistory.h"
#include "core/match/MatchRecord.h"
#include "core/match/MatchReplay.h"
#include "core/match/MatchRules.h"
#include "core/match/MatchState.h"
#include "core/match/MatchView.h"
#include "core/match/ProgramState.h"
#include "core/match/RandomSource.h"
#include "core/savegame/SavedGame.h"

#include <cstdint>
#include <optional>

namespace kelvoran {

// One live match, as the game screen plays it: its state (core/match/MatchState.h) is the
// program's, its rules are those of core/match/MatchRules.h, and it adds what only a live
// match has: the view that shows it, the history of its counts, the random source of its
// sprinkles, its record, and whether it runs or is announcing its end. A look-ahead copies
// the state (Snapshot) and leaves all that behind.
//
// Every match it sets up records itself (Record): the challenge it was set up from (its
// settings and the seed its sprinkles follow) and every press that changed the board, the
// computer player's too, so that it can be saved as a replay (core/match/ReplayFile.h),
// told again and taken up at any point (core/match/MatchReplay.h).
class Match {
public:
    // Takes the program's match state; its counters and features start again as the game
    // screen is designed (MatchCounters{}, MatchFeatures{}), the board, the settings and
    // whether red was seeded stay as they are.
    Match(ProgramState& state, RandomSource& random, MatchView& view);

    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Clears the board, sprinkles red, and shows the first generation grown from it, paused,
    // with every clock at 0: the match of the challenge being played, if one is, and
    // otherwise one of the settings as they stand, whose sprinkles follow a seed that the
    // random source chooses. A first generation without red is announced as won and replaced
    // by another new match with a new seed, as often as that happens; a challenge whose first
    // generation has no red would be won so every time, and is left after its box.
    void NewMatch();

    // From here on every new match is the challenge's: its settings, which become the
    // program's as a loaded game's do, and the sprinkles of its seed, until the challenge is
    // left. Sets its match up at once (NewMatch), so that retrying or a match's end starts the
    // same challenge again.
    void PlayChallenge(const Challenge& challenge);
    // New matches are the program's own again: the settings as they stand, a new seed each.
    void LeaveChallenge() { challenge_.reset(); }
    // The challenge that every new match plays, if one is. Loading a saved game or taking up
    // a record's match leaves it.
    const std::optional<Challenge>& ChallengePlayed() const { return challenge_; }

    // The record of the match in play: its challenge, its presses so far, and the generation
    // it stands at, or how it ended (a step run without the end test can end it). A loaded
    // saved game has no challenge (its board came from no set-up), and neither has a match
    // whose random source followed no seed of its own; their presses are recorded all the
    // same.
    const MatchRecord& Record() const { return record_; }
    // The record of the last match that was won or lost, which the match set up after its
    // box has taken the place of; none until a match has ended.
    const std::optional<MatchRecord>& LastEnded() const { return lastEnded_; }

    // Takes up a record's match where a playback of it stands ("play on from here"): the
    // match becomes the record's at that position, with the same board, counters and
    // sprinkles to come, paused and shown, and goes on as an ordinary match. Its record is
    // the record's challenge and presses up to there, and every press from then on adds to
    // it. The position is one before the match's end, if it has one (a playback not yet
    // finished, or one of a record still running), and the random source follows a
    // challenge's seed, as the game's do.
    void PlayOnFrom(const CheckedRecord& record, RecordPosition position);

    // One generation: the step of the rules, the drawing, the history, then CheckMatchEnd.
    void StepGeneration();
    // The step without acting on its end test; gives how the match ended, if the step ended
    // it. The game always acts on it; a tool that runs steps of its own stops there instead.
    std::optional<MatchOutcome> StepWithoutEndTest();
    // A tick of the timer: a step, unless the match is not running or its end is being
    // announced (the box is modal but the timer keeps ticking under it).
    void TimerTick();

    // Pauses and sets the counters and the features up from the settings.
    void ResetCounters();

    // A mouse press on the board picture, at (x, y) pixels from the top-left of the board:
    // pauses, then places a pending cell or takes one back where the rules allow. Gives what
    // it did; nothing for a press beside the board.
    std::optional<PressEffect> PressOnBoard(float x, float y);
    // The press on one place, without the pause: what a player presses between two steps
    // as the match runs. Draws what it changed, records it, and gives what it did. A press
    // on a match that has ended (while its box is shown) is not recorded.
    PressEffect PressPlace(Place place);
    // What a press on a place would do now.
    PressEffect EffectOfPress(Place place) const {
        return ::kelvoran::EffectOfPress(state_, place);
    }

    // The match as it stands, as a value a player may try futures on.
    MatchState Snapshot() const { return state_; }

    // Puts a saved game in the place of the match: every place given as 0 to 3 in the
    // current layer takes its code and its tile and is counted, places given as 4 to 9 keep
    // code and tile; then the settings, the counters from the settings, and the saved
    // counters over them. The other layer and whether red was seeded stay as they are, and
    // the match is left paused. The blue and red counts are those of the places given. The
    // challenge being played is left, and the record starts again without one.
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

    const MatchCounters& Counters() const { return state_.Counters; }
    const MatchFeatures& Features() const { return state_.Features; }
    // The board in play and the settings it is played with.
    const Board& CurrentBoard() const { return state_.Board; }
    const MatchSettings& Settings() const { return state_.Settings; }

private:
    // The end test that closes every step: announces a won or lost match and starts a new
    // one; otherwise does nothing.
    void CheckMatchEnd();
    void Announce(MatchOutcome outcome);
    // One new match up to its first generation; gives how that generation has already ended
    // it, if it has.
    std::optional<MatchOutcome> SetUpMatch();

    MatchState& state_;
    RandomSource& random_;
    MatchView& view_;

    MatchHistory history_;
    std::optional<Challenge> challenge_;
    MatchRecord record_;
    std::optional<MatchRecord> lastEnded_;
    bool running_ = false;
    bool announcingEnd_ = false;
};

} // namespace kelvoran
