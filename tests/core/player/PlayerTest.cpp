// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/Player.h"

#include "core/match/BulkPlay.h"
#include "core/match/Match.h"
#include "core/match/MatchFakes.h"
#include "core/player/RolloutPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace kelvoran {
namespace {

// A position of default settings on a board made up cell by cell, the counters at the start
// of a match but for the hand cells, its first sprinkle done.
MatchState PositionOf(std::initializer_list<std::pair<Place, CellCode>> cells,
                      std::int64_t handCells) {
    MatchState position;
    position.Settings = DefaultSettings;
    position.RedSeeded = true;
    ResetCounters(position);
    Board& board = position.Board;
    for (const auto& [place, code] : cells) {
        board.SetCell(board.CurLayer(), place.Column, place.Row, code);
    }
    CountCells(position);
    position.Counters.HandCells = handCells;
    return position;
}

void Fill(MatchState& position, std::int32_t left, std::int32_t top, std::int32_t width,
          std::int32_t height, CellCode code) {
    Board& board = position.Board;
    for (std::int32_t row = top; row < top + height; ++row) {
        for (std::int32_t column = left; column < left + width; ++column) {
            board.SetCell(board.CurLayer(), Board::WrapColumn(column), Board::WrapRow(row), code);
        }
    }
}

// Boards on which each placement rule decides something. Red sits at the joined edges, so
// that its guard reaches across them; blue and pending cells lie on the ground where cells
// could otherwise go, two places from red, where the rollout player looks first.
std::vector<std::pair<const char*, MatchState>> ScriptedBoards(std::int64_t handCells) {
    std::vector<std::pair<const char*, MatchState>> boards;
    // A red block across the corner; a blue line and pending cells on the ring two places
    // from it, across the edges too.
    boards.emplace_back("red across the corner", PositionOf({{{0, 0}, CellRed},
                                                             {{49, 0}, CellRed},
                                                             {{0, 49}, CellRed},
                                                             {{49, 49}, CellRed},
                                                             {{47, 46}, CellBlue},
                                                             {{48, 46}, CellBlue},
                                                             {{49, 46}, CellBlue},
                                                             {{2, 1}, CellPending},
                                                             {{2, 2}, CellPending},
                                                             {{1, 2}, CellPending},
                                                             {{46, 2}, CellPending}},
                                                            handCells));
    // The whole board blue but a window across the left and right edges, in which a red
    // cell, pending cells and a few free places lie: the free ones are all there is.
    MatchState window = PositionOf({}, handCells);
    Fill(window, 0, 0, 50, 50, CellBlue);
    Fill(window, 46, 20, 6, 5, CellEmpty);
    Fill(window, 0, 22, 1, 1, CellRed);
    Fill(window, 46, 21, 1, 3, CellPending);
    CountCells(window);
    boards.emplace_back("a window across the edges", window);
    // A real first generation of the default settings.
    ProgramState state;
    state.Match.Settings = DefaultSettings;
    SeededRandom random(11);
    UnseenView view;
    Match match(state, random, view);
    match.NewMatch();
    MatchState first = match.Snapshot();
    first.Counters.HandCells = handCells;
    boards.emplace_back("a first generation", first);
    return boards;
}

PlayerKind Named(std::string_view name) {
    const std::optional<PlayerKind> kind = PlayerNamed(name);
    EXPECT_TRUE(kind) << name;
    return kind.value_or(PlayerKind::None);
}

// Each press of a decision, made in order, places a cell: none is refused, none takes a
// pending cell back, and no more are made than there are hand cells.
void ExpectEveryPressPlaces(const MatchState& position, const std::vector<Place>& presses,
                            const std::string& what) {
    MatchState pressed = position;
    EXPECT_LE(static_cast<std::int64_t>(presses.size()), position.Counters.HandCells) << what;
    for (const Place& place : presses) {
        ASSERT_TRUE(place.Column >= 0 && place.Column < Board::BoardWidth && place.Row >= 0 &&
                    place.Row < Board::BoardHeight)
            << what;
        EXPECT_EQ(PressPlace(pressed, place), PressEffect::Placed)
            << what << " at " << place.Column << "," << place.Row;
    }
}

// The registry: each player found by its name, as the command line names it, nobody first.
TEST(PlayerTest, EveryPlayerIsFoundByItsNameAndNobodyComesFirst) {
    const auto players = PlayerTypes();
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(TypeOf(PlayerKind::None).Name, "none");
    for (std::size_t row = 0; row < players.size(); ++row) {
        const PlayerType& type = players[row];
        ASSERT_EQ(PlayerNamed(type.Name), PlayerKind{row}) << type.Name;
        EXPECT_EQ(&TypeOf(PlayerKind{row}), &type);
        EXPECT_FALSE(type.Help.empty() || type.Manual.empty()) << type.Name;
        EXPECT_EQ(type.Name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << type.Name;
        EXPECT_NE(MakePlayer(PlayerKind{row}, 1), nullptr);
    }
    for (const char* name : {"", "Rollout", "rollout ", "best"}) {
        EXPECT_EQ(PlayerNamed(name), std::nullopt) << name;
    }
}

TEST(PlayerTest, EveryPressOfEveryPlayerPlacesACellByTheRules) {
    for (const std::int64_t stock : {0, 1, 2, 3, 5, 40}) {
        for (const auto& [name, position] : ScriptedBoards(stock)) {
            for (const PlayerType& type : PlayerTypes()) {
                const std::string what = std::string(name) + ", stock " + std::to_string(stock) +
                                         ", player " + std::string(type.Name);
                const std::vector<Place> presses = type.Make(7)->Decide(position);
                ExpectEveryPressPlaces(position, presses, what);
                if (type.Name == "none" || stock == 0) {
                    EXPECT_TRUE(presses.empty()) << what;
                }
                if (type.Name == "rollout") {
                    // One shape of three at a time, or nothing.
                    EXPECT_TRUE(presses.empty() || presses.size() == 3) << what;
                    if (stock < 3) {
                        EXPECT_TRUE(presses.empty()) << what;
                    }
                }
            }
        }
    }
}

// The random player places one of the shapes the rollout player considers, a shape at a
// time and only while it has the hand cells for one; which one is up to chance.
TEST(PlayerTest, RandomPlacesOneOfTheRolloutPlayersShapesAtRandom) {
    const auto boards = ScriptedBoards(30);
    const MatchState& position = boards[2].second;
    const std::vector<RolloutPlayer::Shape> shapes = RolloutPlayer::EdgeShapes(position);
    ASSERT_GT(shapes.size(), 4u);
    std::set<std::vector<std::pair<std::int32_t, std::int32_t>>> chosen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const std::vector<Place> presses = MakePlayer(Named("random"), seed)->Decide(position);
        ASSERT_EQ(presses.size(), 3u);
        EXPECT_TRUE(
            std::any_of(shapes.begin(), shapes.end(), [&](const RolloutPlayer::Shape& shape) {
                return std::equal(shape.begin(), shape.end(), presses.begin(), presses.end());
            }));
        MatchState pressed = position;
        std::vector<std::pair<std::int32_t, std::int32_t>> key;
        for (const Place& place : presses) {
            EXPECT_EQ(PressPlace(pressed, place), PressEffect::Placed);
            key.emplace_back(place.Column, place.Row);
        }
        chosen.insert(key);
    }
    EXPECT_GT(chosen.size(), 4u);

    MatchState few = position;
    few.Counters.HandCells = 2;
    EXPECT_TRUE(MakePlayer(Named("random"), 1)->Decide(few).empty());
}

// Unlike nobody, the random player changes how matches end: its shapes meet red, and where
// red is scarce it wins more often than a match left to itself.
TEST(PlayerTest, TheRandomPlayerWinsMoreThanNobodyWhereRedIsScarce) {
    BulkPlayRequest request;
    request.Settings = MatchSettings{1000, 30, 100, 5, 0, 200, 0};
    request.Matches = 20;
    request.Seed = 2026;
    request.Jobs = 4;
    const BulkPlayResult nobody = BulkPlay(request);
    request.Player = Named("random");
    const BulkPlayResult random = BulkPlay(request);
    EXPECT_GT(random.RedDiedOut, nobody.RedDiedOut + 4);
}

// A decision depends on the player's seed and what it sees, nothing else: not on what it
// decided before, nor on the layer the board keeps of the generation before.
TEST(PlayerTest, TheSameSeedGivesTheSameDecisions) {
    for (const PlayerKind kind : {Named("random"), Named("rollout")}) {
        const auto boards = ScriptedBoards(30);
        const MatchState& first = boards[2].second;
        const std::vector<Place> fresh = MakePlayer(kind, 99)->Decide(first);
        ASSERT_FALSE(fresh.empty());

        const std::unique_ptr<Player> seasoned = MakePlayer(kind, 99);
        seasoned->Decide(boards[0].second);
        seasoned->Decide(boards[1].second);
        EXPECT_EQ(seasoned->Decide(first), fresh);
        EXPECT_EQ(seasoned->Decide(first), fresh);

        MatchState otherPast = first;
        otherPast.Board.FillLayer(otherPast.Board.OtherLayer(), CellRed);
        EXPECT_EQ(MakePlayer(kind, 99)->Decide(otherPast), fresh);

        MatchState moved = first;
        moved.Counters.Generation += 1;
        std::set<std::vector<std::pair<std::int32_t, std::int32_t>>> decisions;
        const auto add = [&](const std::vector<Place>& presses) {
            std::vector<std::pair<std::int32_t, std::int32_t>> key;
            for (const Place& place : presses) {
                key.emplace_back(place.Column, place.Row);
            }
            decisions.insert(key);
        };
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            add(MakePlayer(kind, seed)->Decide(first));
        }
        add(MakePlayer(kind, 99)->Decide(moved));
        // The seeds are told apart by the random player; the rollout player often agrees with
        // itself, so only the random one is held to differing.
        if (kind == Named("random")) {
            EXPECT_EQ(decisions.size(), 5u);
        }
    }
}

// The shapes the rollout player considers are exactly the shapes of three whose places are
// all free to be placed on, one of them two places from red: found a row at a time, checked
// here place by place.
TEST(RolloutPlayerTest, ConsidersEveryShapeOnTheEdgeOfTheFreeGroundAndNothingElse) {
    std::vector<MatchState> positions;
    for (const auto& board : ScriptedBoards(3)) {
        positions.push_back(board.second);
    }
    std::mt19937 random(5);
    for (int trial = 0; trial < 6; ++trial) {
        MatchState soup = PositionOf({}, 3);
        std::uniform_int_distribution<int> draw(0, 99);
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                const int d = draw(random);
                const CellCode code = d < 2 + trial ? CellRed
                                      : d < 8       ? CellBlue
                                      : d < 10      ? CellPending
                                                    : CellEmpty;
                soup.Board.SetCell(soup.Board.CurLayer(), column, row, code);
            }
        }
        positions.push_back(soup);
    }

    for (std::size_t p = 0; p < positions.size(); ++p) {
        const MatchState& position = positions[p];
        const Board& board = position.Board;
        const auto free = [&](Place place) {
            return EffectOfPress(board, 1, place) == PressEffect::Placed;
        };
        const auto twoFromRed = [&](Place place) {
            for (std::int32_t dr = -2; dr <= 2; ++dr) {
                for (std::int32_t dc = -2; dc <= 2; ++dc) {
                    if (board.Cell(board.CurLayer(), Board::WrapColumn(place.Column + dc),
                                   Board::WrapRow(place.Row + dr)) == CellRed) {
                        return true;
                    }
                }
            }
            return false;
        };
        std::vector<RolloutPlayer::Shape> expected;
        for (const RolloutPlayer::Shape& shape : RolloutPlayer::Shapes()) {
            for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
                for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                    RolloutPlayer::Shape placed;
                    bool fits = true;
                    bool onEdge = false;
                    for (std::size_t i = 0; i < placed.size(); ++i) {
                        placed[i] = {Board::WrapColumn(column + shape[i].Column),
                                     Board::WrapRow(row + shape[i].Row)};
                        fits = fits && free(placed[i]);
                        onEdge = onEdge || twoFromRed(placed[i]);
                    }
                    if (fits && onEdge) {
                        expected.push_back(placed);
                    }
                }
            }
        }
        EXPECT_EQ(RolloutPlayer::EdgeShapes(position), expected) << "position " << p;
        if (p < 2) {
            EXPECT_FALSE(expected.empty()) << "position " << p;
        }
    }
}

// A red block is a still life: left to itself it stays for ever. The rollout player, given
// three hand cells at a time, gets rid of it.
TEST(RolloutPlayerTest, WinsWhatNobodyWouldWin) {
    std::vector<std::pair<Place, CellCode>> cells;
    for (const Place& place : Block(24, 24)) {
        cells.push_back({place, CellRed});
    }
    MatchState start = PositionOf({}, 3);
    for (const auto& [place, code] : cells) {
        start.Board.SetCell(start.Board.CurLayer(), place.Column, place.Row, code);
    }
    start.Settings = MatchSettings{0, 3, 20, 3, 0, 0, 0};
    ResetCounters(start);
    CountCells(start);

    for (const PlayerKind kind : {PlayerKind::None, Named("rollout")}) {
        MatchState position = start;
        const std::unique_ptr<Player> player = MakePlayer(kind, 3);
        SeededRandom red(1);
        std::optional<MatchOutcome> end;
        while (!end && position.Counters.Generation < 300) {
            for (const Place& place : player->Decide(position)) {
                PressPlace(position, place);
            }
            end = StepMatch(position, red).End;
        }
        if (kind == PlayerKind::None) {
            EXPECT_EQ(end, std::nullopt);
            EXPECT_EQ(position.Counters.RedCount, 4);
        } else {
            EXPECT_EQ(end, MatchOutcome::Won) << position.Counters.Generation;
        }
    }
}

// Bulk play with a player: the same on any number of threads, each match the one its seed
// plays alone; and the rollout player wins default matches that are lost without a player.
TEST(PlayerTest, BulkPlayWithAPlayerDoesNotDependOnTheThreads) {
    BulkPlayRequest request;
    request.Matches = 6;
    request.Generations = 600;
    request.Seed = 4;
    for (const PlayerKind kind : {Named("random"), Named("rollout")}) {
        request.Player = kind;
        request.Jobs = 1;
        const BulkPlayResult alone = BulkPlay(request);
        request.Jobs = 3;
        const BulkPlayResult together = BulkPlay(request);
        EXPECT_TRUE(alone.Matches == together.Matches);
        EXPECT_TRUE(alone.Matches[2] == PlayOneMatch(request.Settings, 600, MatchSeed(4, 2), kind));
        if (kind == Named("rollout")) {
            EXPECT_EQ(alone.RedDiedOut, 6);
        } else {
            EXPECT_EQ(alone.RedDiedOut, 0);
        }
    }
}

} // namespace
} // namespace kelvoran
