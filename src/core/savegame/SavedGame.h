// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/settings/MatchSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The saved game: a small text file of 54 lines that holds the board in play, the seven
// match settings and the four running numbers of a match.
//
//     "kelvoran"                                   the title
//     "0000000000 ... 0000000000"                  50 rows of 50 cell digits, top row first
//     ...
//     1000,30,100,5                                TimeLimit .. CellGainAmount
//     5,200,0                                      RedInitialLevel .. RedGainLevel
//     152,35,52,152                                the four counters of SavedCounters
//
// Every line ends with CR LF. Read back, the file is a stream of 62 items rather than of
// lines, so hand-edited files with other line breaks still load; see ReadSavedGame.

namespace kelvoran {

// The running numbers of a match that a saved game keeps, in the order it keeps them.
struct SavedCounters {
    std::int64_t Generation = 0;    // generations elapsed (lblJikan)
    std::int64_t HandCells = 0;     // hand cells left to place (lblShokibrue)
    std::int64_t CellGainClock = 0; // the hand-cell gain clock (lblJikanbrue)
    std::int64_t RedGainClock = 0;  // the red reinforcement clock (lblJikanred)

    friend bool operator==(const SavedCounters&, const SavedCounters&) = default;
};

inline constexpr std::string_view SavedGameTitle = "kelvoran";

// The items of a saved game, numbered from 1 in the order they are read.
inline constexpr std::int32_t TitleItem = 1;
inline constexpr std::int32_t FirstRowItem = 2; // row r is item FirstRowItem + r
// The settings in record order: items 52 to 58.
inline constexpr std::int32_t FirstSettingsItem = FirstRowItem + Board::BoardHeight;
// The four counters in SavedCounters order: items 59 to 62.
inline constexpr std::int32_t FirstCounterItem =
    FirstSettingsItem + static_cast<std::int32_t>(SettingsFieldTable.size());
inline constexpr std::int32_t SavedCounterCount = 4;
inline constexpr std::int32_t SavedGameItemCount = FirstCounterItem + SavedCounterCount - 1;

// What an item of a saved game holds, so that a failure can name it to the player.
enum class SavedItemKind { Title, Row, Setting, Counter };

struct SavedItem {
    SavedItemKind Kind;
    // The row 0 .. 49 from the top, the setting 0 .. 6 in record order, or the counter
    // 0 .. 3 in SavedCounters order; 0 for the title.
    std::int32_t Index;
    friend bool operator==(const SavedItem&, const SavedItem&) = default;
};

// The item numbered 1 .. SavedGameItemCount.
SavedItem ItemAt(std::int32_t item);

// A counter by its index in SavedCounters order.
std::int64_t CounterAt(const SavedCounters& counters, std::int32_t index);

// The whole text of a saved game: the current layer of the board, the settings and the
// counters, as 54 lines ending in CR LF.
std::string WriteSavedGame(const Board& board, const MatchSettings& settings,
                           const SavedCounters& counters);

// The item of the first counter that does not fit in 32 bits, if any. The reader takes no
// number beyond 32 bits, so a game saved with such a counter could never be loaded again;
// only a very long match or settings edited into a saved game get there.
std::optional<std::int32_t> UnreadableCounter(const SavedCounters& counters);

inline constexpr std::int32_t SavedPlaces = Board::BoardWidth * Board::BoardHeight;

// What a saved game holds once read.
struct SavedGame {
    // For every place, at row * BoardWidth + column, the digit that its row text gives:
    // 0 to 9 for the characters "0" to "9", and 0 for any other character or for a place
    // beyond the end of a short row. The digits 4 to 9 are kept as they are: such a cell
    // keeps whatever it held before the load (see CodeOfDigit).
    std::array<std::int8_t, SavedPlaces> Digits{};
    MatchSettings Settings{};
    SavedCounters Counters{};

    std::int8_t Digit(std::int32_t column, std::int32_t row) const {
        return Digits[static_cast<std::size_t>(row * Board::BoardWidth + column)];
    }

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// The cell code a saved digit stands for: 0 to 3 give CellEmpty, CellBlue, CellRed and
// CellPending; 4 to 9 give none, and the cell is left as it is.
std::optional<CellCode> CodeOfDigit(std::int32_t digit);

// Why a saved game could not be read.
enum class SavedGameProblem {
    // The first item is not the title. The game ignores such a file without a word: it is
    // not one of its saved games at all.
    WrongTitle,
    // The file ends before its last item is complete. A quoted item whose closing quote is
    // missing counts as incomplete.
    EndsEarly,
    // A number item holds a number that does not fit in 32 bits.
    InvalidNumber,
};

struct SavedGameFailure {
    SavedGameProblem Problem;
    std::int32_t Item; // 1 to 62: the title, the missing item, or the invalid number
    std::string Text;  // the item as read: the title or the number; empty when it is missing

    // What the item holds.
    SavedItem What() const { return ItemAt(Item); }
};

// Either the whole saved game or the first problem met in reading order; nothing of a file
// that fails is returned.
using SavedGameReading = std::variant<SavedGame, SavedGameFailure>;

// Reads a saved game from its bytes. The bytes are taken as a stream of items, each ended
// by a comma or a line end (CR LF, LF alone or CR alone), so the reader only counts items
// and does not care how they are spread over lines:
//
// - Spaces before an item are skipped.
// - An item that starts with a double quote runs to the next double quote, line ends
//   included; the quotes are not part of it. Whatever follows the closing quote up to the
//   next comma or line end is skipped.
// - Any other item runs to the next comma or line end; it may be empty, so an empty line
//   is an empty item. The end of the file is no item, not even after a comma.
//
// The first item must be the title, with leading and trailing spaces removed, letter case
// included. Each row item gives 50 digits; characters past the 50th are ignored. A number
// item is read as the game reads any number from text: its leading number (LeadingNumber:
// fractions and exponents allowed, the rest of the item ignored, 0 when the item does not
// start with a number), rounded to the nearest integer, halves to even. A number that does
// not fit in 32 bits makes the file invalid rather than being changed to fit. Nothing is
// range-checked. Whatever follows the 62nd item is ignored.
//
// Since the last item is a number that may end the file, a file cut short within it reads
// as a shorter number; a cut anywhere before it is noticed.
SavedGameReading ReadSavedGame(std::string_view bytes);

} // namespace kelvoran
