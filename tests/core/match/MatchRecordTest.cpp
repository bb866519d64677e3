// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"
#include "core/match/MatchReplay.h"

#include "core/match/MatchFakes.h"
#include "core/match/PlayedMatch.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

// The first place of the current layer where a press would place a cell.
Place PlaceableOf(const Board& board) {
    const auto rows = PlaceableRows(board.Bits(board.CurLayer()));
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            // The shift binds tighter than the mask, so this tests bit number column of the row:
            // for column 3 the row is shifted right by 3 and its lowest bit is read.
            if ((rows[static_cast<std::size_t>(row)] >> column & 1U) != 0) {
                return {column, row};
            }
        }
    }
    // The ASSERT macros return without a value and cannot be used in a function that returns one,
    // so the failure is noted and the place {0, 0} is handed back.
    ADD_FAILURE() << "no place to press";
    return {};
}

// A place next to a red cell of the current layer that is not red itself.
Place NearRedOf(const Board& board) {
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            // Only the neighbour on the right is looked at. In the last column it wraps round to
            // column 0, as the board has no edges.
            if (board.Cell(board.CurLayer(), column, row) == CellRed &&
                board.Cell(board.CurLayer(), Board::WrapColumn(column + 1), row) == CellEmpty) {
                return {Board::WrapColumn(column + 1), row};
            }
        }
    }
    ADD_FAILURE() << "no red cell with an empty place beside it";
    return {};
}

class LiveRecordTest : public testing::Test {
protected:
    // NewMatch takes its settings from the program state, so they have to be stored there before
    // it is called.
    void Start(const MatchSettings& settings) {
        state.Match.Settings = settings;
        match.NewMatch();
    }

    ProgramState state;
    SeededRandom random{7};
    FakeView view;
    // The match is built from the three members above it. Members are initialised in the order of
    // their declaration, so it has to stay last.
    Match match{state, random, view};
};

TEST_F(LiveRecordTest, AMatchKnowsItsChallengeAndRecordsThePressesThatChangedTheBoard) {
    Start(DefaultSettings);
    EXPECT_EQ(match.Record().From, (Challenge{DefaultSettings, 7}));
    // Both places are picked before any press. They cannot be the same one, because a place beside
    // red is not placeable.
    const Place free = PlaceableOf(match.CurrentBoard());
    const Place nearRed = NearRedOf(match.CurrentBoard());

    // These presses place a cell, are refused and take the cell back. Only the first and the third
    // change the board, so only they go into the record.
    EXPECT_EQ(match.PressPlace(free), PressEffect::Placed);
    EXPECT_EQ(match.PressPlace(nearRed), PressEffect::NearRed);
    EXPECT_EQ(match.PressPlace(free), PressEffect::TakenBack);
    // A press of the mouse is a press too.
    match.PressOnBoard(static_cast<float>(free.Column * 10 + 4),
                       static_cast<float>(free.Row * 10 + 4));
    match.StepGeneration();
    match.StepGeneration();
    // Two generations have changed the board, so the earlier place may no longer be placeable and
    // a new one is looked up.
    const Place next = PlaceableOf(match.CurrentBoard());
    EXPECT_EQ(match.PressPlace(next), PressEffect::Placed);

    // The place free appears three times: placed, taken back and placed again with the mouse. The
    // refused press is absent, and the last one carries generation 2, reached by the two steps.
    EXPECT_EQ(match.Record().Presses,
              (std::vector<RecordedPress>{{0, free}, {0, free}, {0, free}, {2, next}}));
    EXPECT_EQ(match.Record().Generation, 2);
    EXPECT_EQ(match.Record().Outcome, std::nullopt);

    // A new match starts a new record; a press without a hand cell does nothing, and is not
    // recorded.
    Start(MatchSettings{0, 0, 0, 0, 3, 0, 0});
    EXPECT_EQ(match.Record().From, std::nullopt); // the run's sequence goes on, with no seed
    // PlaceableOf looks at the board alone and not at the stock, so the refusal here comes from
    // the missing hand cells and not from the place.
    EXPECT_EQ(match.PressPlace(PlaceableOf(match.CurrentBoard())), PressEffect::NoHandCells);
    EXPECT_TRUE(match.Record().Presses.empty());
}

TEST(LiveChallengeTest, TheGamesSourceGivesEveryMatchAChallengeThatSetsItUpAgain) {
    const MatchSettings settings{700, 20, 50, 3, 4, 80, 2};
    ProgramState state;
    state.Match.Settings = settings;
    ClockSeededRandom clock;
    UnseenView view;
    Match game(state, clock, view);
    game.NewMatch();
    const std::optional<Challenge> challenge = game.Record().From;
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->Settings, settings);
    // Shifting out the lowest FreshSeedBits bits leaves zero only if the whole seed fits into
    // them.
    EXPECT_EQ(challenge->Seed >> FreshSeedBits, 0U);

    // The same match from the challenge alone, in another program with other settings.
    ProgramState other;
    // The seed 1 must not matter, since PlayChallenge sets the source to the seed of the
    // challenge. If it did not, the snapshots below would differ.
    SeededRandom fixed(1);
    Match again(other, fixed, view);
    again.PlayChallenge(*challenge);
    EXPECT_EQ(again.Snapshot(), game.Snapshot());
    EXPECT_EQ(other.Match.Settings, settings);
    EXPECT_EQ(again.Record().From, challenge);
    EXPECT_EQ(again.ChallengePlayed(), challenge);
    // Retrying plays it again, until it is left.
    again.StepGeneration();
    // While a challenge is being played, NewMatch sets up the same one again. The step before it
    // moves the match off its start, so that equal snapshots prove a restart.
    again.NewMatch();
    EXPECT_EQ(again.Snapshot(), game.Snapshot());
    again.LeaveChallenge();
    // Leaving the challenge drops its seed but not its settings, so this match differs in its
    // sprinkles alone.
    again.NewMatch();
    EXPECT_NE(again.Snapshot(), game.Snapshot());
    EXPECT_EQ(again.ChallengePlayed(), std::nullopt);
    EXPECT_EQ(other.Match.Settings, settings);
}

// A challenge whose first generation has no red would be won before it starts every time: it
// is announced once and left, and a match of its settings with a seed of the source's follows.
TEST(LiveChallengeTest, AChallengeWonBeforeItStartsIsAnnouncedOnceAndLeft) {
    ProgramState state;
    ScriptedRandom random;
    // A lone cell has no neighbours and dies, which leaves no red at the start. In the block that
    // follows each cell has three neighbours, so it lives on and the second match can begin.
    random.Sprinkles.push_back({{1, 1}});
    random.Sprinkles.push_back(Block(20, 20));
    FakeView view;
    Match match(state, random, view);
    const MatchSettings settings{0, 9, 0, 0, 0, 0, 0};
    match.PlayChallenge({settings, 5});

    EXPECT_EQ(view.Announced, std::vector<MatchOutcome>{MatchOutcome::Won});
    // The first match is set up with the challenge's seed 5. The second is given none, which
    // leaves the choice to the source.
    EXPECT_EQ(random.SeedsGiven, (std::vector<std::optional<std::uint64_t>>{5, std::nullopt}));
    EXPECT_EQ(match.ChallengePlayed(), std::nullopt);
    EXPECT_EQ(match.Settings(), settings);
    // Red at 20, 20 can only come from the second sprinkle, so the board is that of the match that
    // followed.
    EXPECT_EQ(match.CurrentBoard().Cell(match.CurrentBoard().CurLayer(), 20, 20), CellRed);
    EXPECT_EQ(match.Counters().HandCells, 9);
}

TEST(LiveChallengeTest, ALoadedGameHasNoChallengeAndLeavesTheOnePlayed) {
    ProgramState state;
    SeededRandom random(3);
    FakeView view;
    Match match(state, random, view);
    match.PlayChallenge({DefaultSettings, 3});
    // This press puts something into the record, so that its empty list after loading means
    // something.
    match.PressPlace(PlaceableOf(match.CurrentBoard()));
    LoadPosition(match, SavedCounters{40, 2, 0, 0});

    // The record starts at the loaded generation 40, with no challenge, no presses and no outcome.
    EXPECT_EQ(match.Record(), (MatchRecord{std::nullopt, {}, std::nullopt, 40}));
    EXPECT_EQ(match.ChallengePlayed(), std::nullopt);
    // Its presses are recorded all the same.
    match.PressPlace(PlaceableOf(match.CurrentBoard()));
    EXPECT_EQ(match.Record().Presses.size(), 1U);
}

TEST(LiveChallengeTest, TheRecordOfAMatchThatEndedIsKeptWhenTheNextStarts) {
    const PlayedMatch played(QuicklyLost, 1, 3000);
    ASSERT_EQ(played.view.Announced, std::vector<MatchOutcome>{MatchOutcome::Lost});
    // LastEnded holds a record only once a match has ended, which the assertion above makes
    // certain before it is dereferenced.
    const MatchRecord& ended = *played.match.LastEnded();
    EXPECT_EQ(ended.Outcome, MatchOutcome::Lost);
    EXPECT_EQ(ended.Generation, played.atEnd.Counters.Generation);
    EXPECT_EQ(ended.From, (Challenge{QuicklyLost, 1}));
    // Placing and taking back are both recorded, while refused presses are counted apart and left
    // out.
    EXPECT_EQ(static_cast<std::int64_t>(ended.Presses.size()), played.placed + played.takenBack);
    // Without a cell taken back and a press refused, the count above would hold without having
    // tested either.
    EXPECT_GT(played.takenBack, 0);
    EXPECT_GT(played.refused, 0);
    // The match after it has a record of its own.
    EXPECT_EQ(played.match.Record().Generation, 0);
    EXPECT_TRUE(played.match.Record().Presses.empty());
}

// --- Told again ---------------------------------------------------------------------------

struct Ending {
    MatchSettings Settings;
    std::uint64_t Seed;
    std::int64_t Generations;
    std::optional<MatchOutcome> Outcome;
};

// One row each for a match lost, one won and one still running after its 400 generations.
const Ending Endings[] = {
    {QuicklyLost, 1, 3000, MatchOutcome::Lost},
    {ManyHandCells, 5, 3000, MatchOutcome::Won},
    {DefaultSettings, 2, 400, std::nullopt},
};

TEST(RecordToldAgainTest, ARecordedMatchComesToTheSameEndAndTheSameLastBoard) {
    for (const Ending& ending : Endings) {
        const PlayedMatch played(ending.Settings, ending.Seed, ending.Generations);
        const MatchRecord& record = played.Record();
        ASSERT_EQ(record.Outcome, ending.Outcome) << ending.Seed;

        const auto checked = CheckRecord(record);
        // std::get throws when the variant holds the other type, so this has to be asserted first.
        ASSERT_TRUE(std::holds_alternative<CheckedRecord>(checked)) << ending.Seed;
        const CheckedRecord& told = std::get<CheckedRecord>(checked);
        // The last number is the hand cells used on balance: 5 placed and 2 taken back would give
        // 3.
        EXPECT_EQ(told.Verdict(), (RecordVerdict{ending.Outcome, played.atEnd.Counters.Generation,
                                                 played.placed - played.takenBack}));
        // Counting every press puts the position behind the last one, so this is the very end and
        // not the state before the presses of that generation.
        const MatchState last = MatchAt(told, {record.Generation, record.Presses.size()});
        EXPECT_EQ(last, played.atEnd);
        // A saved game taken at the end holds the same.
        EXPECT_EQ(WriteSavedGame(last.Board, last.Settings,
                                 {last.Counters.Generation, last.Counters.HandCells,
                                  last.Counters.CellGainClock, last.Counters.RedGainClock}),
                  played.savedAtEnd);
    }
}

TEST(RecordToldAgainTest, APlaybackShowsEveryGenerationAsTheMatchHadIt) {
    const PlayedMatch played(QuicklyLost, 1, 3000);
    const CheckedRecord told = std::get<CheckedRecord>(CheckRecord(played.Record()));
    RecordPlayback playback(told);
    std::size_t pressesShown = 0;
    while (!playback.Finished()) {
        const std::int64_t generation = playback.Position().Generation;
        // The states in played.before were taken before the presses of their generation. With two
        // presses at generation 0, the positions {0, 1} and {0, 2} have no counterpart there, and
        // only {0, 0} is compared.
        if (playback.Position().Presses == AtGeneration(told.Record(), generation).Presses) {
            EXPECT_EQ(playback.State(), played.before.at(generation)) << generation;
        }
        // Presses that are due come before the step, because they belong to the generation that is
        // still on the board.
        if (playback.PressDue()) {
            const RecordedPress press = playback.MakePress();
            EXPECT_EQ(press, told.Record().Presses[pressesShown++]);
        } else {
            playback.Step();
        }
    }
    EXPECT_EQ(pressesShown, told.Record().Presses.size());
    EXPECT_EQ(playback.State(), played.atEnd);
}

// "Play on from here": the match taken up at generation G is the original's at G, and goes
// on as the original did, with the same sprinkles to come.
TEST(RecordToldAgainTest, AMatchTakenUpAtAGenerationIsTheOriginalsAndGoesOnAsItDid) {
    const PlayedMatch played(QuicklyLost, 1, 3000);
    const CheckedRecord told = std::get<CheckedRecord>(CheckRecord(played.Record()));
    const MatchRecord& record = told.Record();
    // The list runs from the start to the last generation before the end, and 100 needs a match
    // longer than that.
    for (const std::int64_t generation : {std::int64_t{0}, std::int64_t{1}, std::int64_t{20},
                                          std::int64_t{100}, record.Generation - 1}) {
        const RecordPosition position = AtGeneration(record, generation);
        EXPECT_EQ(MatchAt(told, position), played.before.at(generation)) << generation;

        ProgramState state;
        // The clock's seed must not show: the sprinkles to come have to be those of the record, or
        // the end below would differ.
        ClockSeededRandom random;
        FakeView view;
        Match taken(state, random, view);
        taken.PlayOnFrom(told, position);
        EXPECT_EQ(taken.Snapshot(), played.before.at(generation)) << generation;
        EXPECT_EQ(taken.Record(), RecordUpTo(record, position));
        EXPECT_FALSE(taken.Running());
        EXPECT_EQ(taken.ChallengePlayed(), std::nullopt);
        // The last span may cover several generations, so its last one is worked out: First 98
        // with Count 3 ends at 100.
        EXPECT_EQ(taken.History().Spans().back().First + taken.History().Spans().back().Count - 1,
                  generation);

        // The original's presses from there on bring the original's end.
        for (std::size_t at = position.Presses; at < record.Presses.size(); ++at) {
            // Steps up to the generation of the next press. Several presses in one generation
            // follow each other with no step between them.
            while (taken.Counters().Generation < record.Presses[at].Generation) {
                taken.StepGeneration();
            }
            taken.PressPlace(record.Presses[at].At);
        }
        MatchState end;
        // The end has to be caught during the announcement, because the next match is set up after
        // it and replaces the board.
        view.WhileAnnouncing = [&] { end = taken.Snapshot(); };
        while (view.Announced.empty()) {
            taken.StepGeneration();
        }
        EXPECT_EQ(end, played.atEnd) << generation;
        // The presses made before the match was taken up count as well, so the whole record has to
        // match and not just the part played here.
        EXPECT_EQ(*taken.LastEnded(), record) << generation;
    }
}

} // namespace
} // namespace kelvoran
