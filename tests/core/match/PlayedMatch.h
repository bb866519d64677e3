// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "core/match/MatchFile.h"
#include "core/player/Player.h"

#include "core/match/MatchFakes.h"

#include <map>
#include <memory>
#include <string>

namespace kelvoran {

// A live match played to its end as the game plays it, its sprinkles following a seed, blue
// pressed between the steps through the match's own presses by a player of the registry,
// with now and then a pending cell taken back again and a press the rules refuse. It keeps
// what the match looked like at each generation before its presses, and at its end.
struct PlayedMatch {
    PlayedMatch(const MatchSettings& settings, std::uint64_t seed, std::int64_t generations,
                const char* playerName = "random")
        : random(seed) {
        state.Match.Settings = settings;
        match.NewMatch();
        const std::unique_ptr<Player> player =
            MakePlayer(*PlayerNamed(playerName), PlayerSeed(seed));
        view.WhileAnnouncing = [&] {
            atEnd = match.Snapshot();
            savedAtEnd = std::get<std::string>(SavedMatchText(match));
        };
        while (view.Announced.empty() && match.Counters().Generation < generations) {
            before[match.Counters().Generation] = match.Snapshot();
            for (const Place& place : player->Decide(match.Snapshot())) {
                Count(match.PressPlace(place));
            }
            if (match.Counters().Generation % 7 == 3 && !match.Record().Presses.empty()) {
                Count(match.PressPlace(match.Record().Presses.back().At));
                // A blue cell, if there is one, is never touched.
                const Board& board = match.CurrentBoard();
                for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                    if (board.Cell(board.CurLayer(), column, 0) == CellBlue) {
                        Count(match.PressPlace({column, 0}));
                        break;
                    }
                }
            }
            match.StepGeneration();
        }
        if (view.Announced.empty()) {
            atEnd = match.Snapshot();
            savedAtEnd = std::get<std::string>(SavedMatchText(match));
        }
    }

    // The record of the match played: the one that ended, or the one still running.
    const MatchRecord& Record() const {
        return view.Announced.empty() ? match.Record() : *match.LastEnded();
    }

    void Count(PressEffect effect) {
        placed += effect == PressEffect::Placed ? 1 : 0;
        takenBack += effect == PressEffect::TakenBack ? 1 : 0;
        refused += effect != PressEffect::Placed && effect != PressEffect::TakenBack ? 1 : 0;
    }

    ProgramState state;
    SeededRandom random;
    FakeView view;
    Match match{state, random, view};
    std::map<std::int64_t, MatchState> before;
    MatchState atEnd;
    std::string savedAtEnd;
    std::int64_t placed = 0;
    std::int64_t takenBack = 0;
    std::int64_t refused = 0;
};

// Settings and seeds whose matches end each way, played by the random player.
inline constexpr MatchSettings QuicklyLost{100, 30, 100, 5, 6, 20, 6}; // seed 1: lost at 115
inline constexpr MatchSettings ManyHandCells{0, 100, 10, 20, 0, 0, 0}; // seed 5: won at 1918

} // namespace kelvoran
