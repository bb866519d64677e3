// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"
#include "core/savegame/SavedGame.h"
#include "fuzz/FuzzCheck.h"

#include <string>
#include <variant>

// The saved-game reader over any bytes at all: it never fails in any other way than with a
// problem it names, a game it reads writes out and reads back the same, and a match takes
// it, however odd its settings and counters, and plays on from it.

namespace kelvoran {
namespace {

void CheckFailure(const SavedGameFailure& failure) {
    fuzz::Require(failure.Item >= TitleItem && failure.Item <= SavedGameItemCount,
                  "a failure names one of the 62 items");
    switch (failure.Problem) {
    case SavedGameProblem::WrongTitle:
        fuzz::Require(failure.Item == TitleItem, "only the first item can be a wrong title");
        break;
    case SavedGameProblem::InvalidNumber:
        fuzz::Require(failure.Item >= FirstSettingsItem, "only a number item can be invalid");
        break;
    case SavedGameProblem::EndsEarly:
        fuzz::Require(failure.Text.empty(), "a missing item has no text");
        break;
    }
}

void CheckGame(const SavedGame& game, std::string_view bytes) {
    Board board;
    std::int64_t blue = 0;
    std::int64_t red = 0;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            const std::int8_t digit = game.Digit(column, row);
            fuzz::Require(digit >= 0 && digit <= 9, "every place reads as a digit");
            const CellCode code = CodeOfDigit(digit).value_or(CellEmpty);
            board.SetCell(0, column, row, code);
            blue += code == CellBlue ? 1 : 0;
            red += code == CellRed ? 1 : 0;
        }
    }

    // What the game would write of it reads back as it stands, whatever follows it.
    const std::string written = WriteSavedGame(board, game.Settings, game.Counters);
    for (const std::string& text : {written, written + std::string(bytes)}) {
        const SavedGameReading again = ReadSavedGame(text);
        const auto* read = std::get_if<SavedGame>(&again);
        fuzz::Require(read != nullptr, "a written game reads back");
        fuzz::Require(read->Settings == game.Settings, "the settings read back");
        fuzz::Require(read->Counters == game.Counters, "the counters read back");
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                fuzz::Require(read->Digit(column, row) == board.Cell(0, column, row),
                              "the board reads back");
            }
        }
    }

    // Loaded into a match, and played on for a few steps with whatever settings it holds.
    ProgramState state;
    SeededRandom random(1);
    UnseenView view;
    Match match(state, random, view);
    match.LoadSavedGame(game);
    fuzz::Require(match.Counters().BlueCount == blue && match.Counters().RedCount == red,
                  "the loaded counts are those of the places given");
    fuzz::Require(match.CountersToSave() == game.Counters, "the saved counters are taken");
    for (int step = 0; step < 3; ++step) {
        const MatchCounters before = match.Counters();
        match.StepWithoutEndTest();
        fuzz::Require(state.Match.Board.HoldsOnlyCellCodes(), "every place holds one code");
        fuzz::Require(match.Counters().Generation == before.Generation + 1,
                      "each step counts one generation");
        fuzz::Require(match.Counters().BlueCount ==
                              state.Match.Board.Count(state.Match.Board.CurLayer(), CellBlue) &&
                          match.Counters().RedCount ==
                              state.Match.Board.Count(state.Match.Board.CurLayer(), CellRed),
                      "after a step the counts are the board's");
    }
}

} // namespace
} // namespace kelvoran

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvoran;
    const std::string_view bytes = fuzz::AsText(data, size);
    const SavedGameReading reading = ReadSavedGame(bytes);
    if (const auto* failure = std::get_if<SavedGameFailure>(&reading)) {
        CheckFailure(*failure);
    } else {
        CheckGame(std::get<SavedGame>(reading), bytes);
    }
    return 0;
}
