// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvoran {

// A view that writes down what the match asked of it.
class FakeView : public MatchView {
public:
    void ClearBoardPicture() override { Log.push_back("clear"); }
    void DrawGeneration(const Board&, std::int32_t layer) override {
        Log.push_back("generation " + std::to_string(layer));
    }
    void DrawCell(std::int32_t column, std::int32_t row, CellCode code) override {
        Log.push_back("cell " + std::to_string(column) + "," + std::to_string(row) + " " +
                      std::to_string(code));
    }
    void Refresh() override { Log.push_back("refresh"); }
    void RunningChanged(bool running) override { Log.push_back(running ? "running" : "paused"); }
    void AnnounceEnd(MatchOutcome outcome) override {
        Announced.push_back(outcome);
        Log.push_back("box");
        if (WhileAnnouncing) {
            WhileAnnouncing();
        }
    }

    std::vector<std::string> Log;
    std::vector<MatchOutcome> Announced;
    std::function<void()> WhileAnnouncing;
};

// A source whose sprinkles land where a test says: each sprinkle takes the next list of
// places, and the draws then give those places' columns and rows, round and round. Once the
// lists are used up it falls back on a fixed-seed sequence. It claims to follow whatever seed
// a match is given, and chooses none itself.
class ScriptedRandom : public RandomSource {
public:
    std::optional<std::uint64_t> BeginMatch(std::optional<std::uint64_t> seed) override {
        SeedsGiven.push_back(seed);
        return seed;
    }

    void BeginSprinkle() override {
        ++Reseeds;
        scripted_ = !Sprinkles.empty();
        if (scripted_) {
            current_ = Sprinkles.front();
            Sprinkles.pop_front();
        }
        next_ = 0;
        columnNext_ = true;
    }

    double NextUnit() override {
        ++Draws;
        if (!scripted_) {
            return fallback_.NextUnit();
        }
        const Place& place = current_[next_ % current_.size()];
        const bool column = columnNext_;
        columnNext_ = !columnNext_;
        if (!column) {
            ++next_;
        }
        return ((column ? place.Column : place.Row) + 0.5) / 50.0;
    }

    std::deque<std::vector<Place>> Sprinkles;
    std::vector<std::optional<std::uint64_t>> SeedsGiven;
    int Reseeds = 0; // sprinkles begun
    int Draws = 0;

private:
    std::vector<Place> current_;
    std::size_t next_ = 0;
    bool columnNext_ = true;
    bool scripted_ = false;
    SeededRandom fallback_{20261220};
};

// Puts a match where a test wants it through the load button's own operation: the board's
// current layer as it stands, the match's settings, and these counters. Like a load, it
// pauses the match and counts the board's blue and red cells.
inline void LoadPosition(Match& match, const SavedCounters& counters) {
    SavedGame game;
    const Board& board = match.CurrentBoard();
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            game.Digits[static_cast<std::size_t>(row * Board::BoardWidth + column)] =
                static_cast<std::int8_t>(board.Cell(board.CurLayer(), column, row));
        }
    }
    game.Settings = match.Settings();
    game.Counters = counters;
    match.LoadSavedGame(game);
}

// The same with the counters as they stand but one.
template <typename Change>
void ChangeCounters(Match& match, Change change) {
    SavedCounters counters = match.CountersToSave();
    change(counters);
    LoadPosition(match, counters);
}

// A 2 x 2 block with its top-left place at (column, row): red alone, it is a still life.
inline std::vector<Place> Block(std::int32_t column, std::int32_t row) {
    return {{column, row}, {column + 1, row}, {column, row + 1}, {column + 1, row + 1}};
}

} // namespace kelvoran
