// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/SavedGame.h"

#include "core/settings/Numbers.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <limits>

namespace kelvoran {

namespace {

// Turns a match into the text of a saved game and that text back into values. Both directions go
// through the same sequence of title, rows, settings and counters, and both take the number order
// from SettingsFieldTable and CounterOrder, so a change to either table changes writer and reader
// together. Reading pulls items one at a time from an ItemStream and stops at the first one that
// is missing or not acceptable, reporting its item number, which ItemAt turns into a kind and an
// index. The writer does not check the size of counters; UnreadableCounter tells whether the
// reader would refuse one.
constexpr char Quote = '"';
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view ItemEnds = ",\r\n";

// The counters in the order a saved game keeps them.
constexpr std::array<std::int64_t SavedCounters::*, 4> CounterOrder{
    &SavedCounters::Generation, &SavedCounters::HandCells, &SavedCounters::CellGainClock,
    &SavedCounters::RedGainClock};

// These checks tie the item numbers to the tables: 2 + 50 rows = 52, 52 + 7 settings = 59, 59 + 4
// counters - 1 = 62. A table that grows without its constants stops the build instead of shifting
// items.
static_assert(FirstRowItem + Board::BoardHeight == FirstSettingsItem);
static_assert(FirstSettingsItem + static_cast<std::int32_t>(SettingsFieldTable.size()) ==
              FirstCounterItem);
static_assert(FirstCounterItem + static_cast<std::int32_t>(CounterOrder.size()) - 1 ==
              SavedGameItemCount);

// Line 52 holds the first four settings, line 53 the other three.
constexpr std::size_t SettingsOnFirstLine = 4;

// Nothing is escaped, so the item must not hold a double quote: the reader would end the item
// there.
void AppendQuoted(std::string& text, std::string_view item) {
    text += Quote;
    text += item;
    text += Quote;
    text += LineEnd;
}

void AppendNumbers(std::string& text, const std::int64_t* first, const std::int64_t* last) {
    for (const std::int64_t* number = first; number != last; ++number) {
        // The comma goes before each number but the first. One after the last number would be read
        // back as an extra empty item and shift all that follow.
        if (number != first) {
            text += ',';
        }
        text += DecimalText(*number);
    }
    text += LineEnd;
}

// The items of a saved game, one after another.
class ItemStream {
public:
    // Only a view is kept, and the items handed out point into it too, so the bytes must outlive
    // both.
    explicit ItemStream(std::string_view bytes) : bytes_(bytes) {}

    // The next item, or none when the file ends before it is complete.
    std::optional<std::string_view> Next() {
        while (pos_ < bytes_.size() && bytes_[pos_] == ' ') {
            ++pos_;
        }
        // Checked after the spaces are skipped, so spaces at the end of the file make no item.
        if (pos_ == bytes_.size()) {
            return std::nullopt;
        }
        std::string_view item;
        if (bytes_[pos_] == Quote) {
            const std::size_t closing = bytes_.find(Quote, pos_ + 1);
            if (closing == std::string_view::npos) {
                return std::nullopt;
            }
            item = bytes_.substr(pos_ + 1, closing - pos_ - 1);
            pos_ = closing + 1;
        } else {
            // Without a further comma or line end the search gives npos, which min turns into the
            // size: the last item may simply end with the file.
            const std::size_t end = std::min(bytes_.find_first_of(ItemEnds, pos_), bytes_.size());
            item = bytes_.substr(pos_, end - pos_);
            pos_ = end;
        }
        // After an unquoted item this steps over its end only; after a quoted one it also drops
        // stray text, so "ab"x,5 gives ab and then 5.
        SkipPastItemEnd();
        return item;
    }

private:
    // Moves past the comma or line end that ends the item, and past anything before it.
    void SkipPastItemEnd() {
        const std::size_t end = bytes_.find_first_of(ItemEnds, pos_);
        if (end == std::string_view::npos) {
            pos_ = bytes_.size();
            return;
        }
        pos_ = end + 1;
        // CR LF is one line end, not a line end and an empty line.
        if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of nothing but spaces must leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The digit at one position of a row: the leading number of that one character, which is
// the digit's value for "0" to "9" and 0 for anything else.
std::int8_t RowDigit(std::string_view row, std::size_t position) {
    if (position >= row.size() || row[position] < '0' || row[position] > '9') {
        return 0;
    }
    return static_cast<std::int8_t>(row[position] - '0');
}

SavedGameFailure Missing(std::int32_t item) {
    return {SavedGameProblem::EndsEarly, item, {}};
}

} // namespace

std::string WriteSavedGame(const Board& board, const MatchSettings& settings,
                           const SavedCounters& counters) {
    std::string text;
    AppendQuoted(text, SavedGameTitle);

    std::string row;
    for (std::int32_t r = 0; r < Board::BoardHeight; ++r) {
        row.clear();
        for (std::int32_t c = 0; c < Board::BoardWidth; ++c) {
            // The reader takes one character per column, so each cell has to come out as a single
            // digit; a longer number would push the rest of the row to the right.
            row += DecimalText(board.Cell(board.CurLayer(), c, r));
        }
        AppendQuoted(text, row);
    }

    std::array<std::int64_t, SettingsFieldTable.size()> settingValues{};
    for (std::size_t i = 0; i < SettingsFieldTable.size(); ++i) {
        settingValues[i] = settings.*SettingsFieldTable[i].Member;
    }
    AppendNumbers(text, settingValues.data(), settingValues.data() + SettingsOnFirstLine);
    AppendNumbers(text, settingValues.data() + SettingsOnFirstLine,
                  settingValues.data() + settingValues.size());

    std::array<std::int64_t, CounterOrder.size()> counterValues{};
    for (std::size_t i = 0; i < CounterOrder.size(); ++i) {
        counterValues[i] = counters.*CounterOrder[i];
    }
    AppendNumbers(text, counterValues.data(), counterValues.data() + counterValues.size());
    return text;
}

SavedItem ItemAt(std::int32_t item) {
    assert(item >= TitleItem && item <= SavedGameItemCount);
    if (item == TitleItem) {
        return {SavedItemKind::Title, 0};
    }
    // The kinds are tested in ascending order, so each test needs only its upper bound: item 51 is
    // row 49, item 52 setting 0 and item 62 counter 3.
    if (item < FirstSettingsItem) {
        return {SavedItemKind::Row, item - FirstRowItem};
    }
    if (item < FirstCounterItem) {
        return {SavedItemKind::Setting, item - FirstSettingsItem};
    }
    return {SavedItemKind::Counter, item - FirstCounterItem};
}

std::int64_t CounterAt(const SavedCounters& counters, std::int32_t index) {
    assert(index >= 0 && index < static_cast<std::int32_t>(CounterOrder.size()));
    return counters.*CounterOrder[static_cast<std::size_t>(index)];
}

std::optional<std::int32_t> UnreadableCounter(const SavedCounters& counters) {
    for (std::size_t i = 0; i < CounterOrder.size(); ++i) {
        const std::int64_t value = counters.*CounterOrder[i];
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            // The answer is an item number, not an index, so it fits ItemAt: index 2 gives 61.
            return FirstCounterItem + static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

std::optional<CellCode> CodeOfDigit(std::int32_t digit) {
    assert(digit >= 0 && digit <= 9);
    // CellPending is the highest code, 3, so 3 still converts and 4 gives none.
    if (digit > CellPending) {
        return std::nullopt;
    }
    return static_cast<CellCode>(digit);
}

SavedGameReading ReadSavedGame(std::string_view bytes) {
    ItemStream items(bytes);
    // Kept in step with the stream, so that a failure can name the item being read.
    std::int32_t item = TitleItem;

    const std::optional<std::string_view> title = items.Next();
    if (!title) {
        return Missing(item);
    }
    // The stream skips spaces only before an item; those inside the quotes or after an unquoted
    // title are still there and are trimmed for the comparison. The failure carries the title
    // untrimmed.
    if (TrimSpaces(*title) != SavedGameTitle) {
        return SavedGameFailure{SavedGameProblem::WrongTitle, item, std::string(*title)};
    }

    SavedGame game;
    for (std::int32_t r = 0; r < Board::BoardHeight; ++r) {
        item = FirstRowItem + r;
        const std::optional<std::string_view> row = items.Next();
        if (!row) {
            return Missing(item);
        }
        for (std::int32_t c = 0; c < Board::BoardWidth; ++c) {
            game.Digits[static_cast<std::size_t>(r * Board::BoardWidth + c)] =
                RowDigit(*row, static_cast<std::size_t>(c));
        }
    }

    // The settings in record order, then the counters, all read the same way.
    std::array<std::int32_t, SettingsFieldTable.size() + CounterOrder.size()> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        item = FirstSettingsItem + static_cast<std::int32_t>(i);
        const std::optional<std::string_view> text = items.Next();
        if (!text) {
            return Missing(item);
        }
        // An empty item has no leading number and counts as 0, so only a number beyond 32 bits
        // fails here.
        const std::optional<std::int32_t> number = RoundToInt32(LeadingNumber(*text));
        if (!number) {
            return SavedGameFailure{SavedGameProblem::InvalidNumber, item, std::string(*text)};
        }
        numbers[i] = *number;
    }
    assert(item == SavedGameItemCount);

    for (std::size_t i = 0; i < SettingsFieldTable.size(); ++i) {
        game.Settings.*SettingsFieldTable[i].Member = numbers[i];
    }
    for (std::size_t i = 0; i < CounterOrder.size(); ++i) {
        // The counters follow the seven settings in numbers, so counter 0 is at index 7.
        game.Counters.*CounterOrder[i] = numbers[SettingsFieldTable.size() + i];
    }
    return game;
}

} // namespace kelvoran
