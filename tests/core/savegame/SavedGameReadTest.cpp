// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/SavedGame.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace kelvoran {
namespace {

// Checks how ReadSavedGame turns the text of a save into a SavedGame or into a SavedGameFailure
// with a problem, an item number and the item's text. BaseLines gives a well-formed save as lines
// and BaseGame the value it must load as. With, WithNumberLines and WithNumberItem change a part
// of it, Join makes text of the lines, and a test then compares the reading with the base game or
// with the expected failure. Items count from 1 through the whole text: the title is 1, the rows
// are 2 to 51, the settings 52 to 58 and the counters 59 to 62.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// --- A saved game to start from -------------------------------------------------------

// Row r holds the digits 0 to 3 in turn, starting with r mod 4.
std::string RowDigits(std::int32_t row) {
    std::string digits;
    for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
        // Neighbouring rows are shifted by one digit, so a row loaded one place too early or too
        // late differs in every cell: row 0 starts 0123, row 1 starts 1230, and row 4 is like row
        // 0 again.
        digits += static_cast<char>('0' + (column + row) % 4);
    }
    return digits;
}

// The lines of a well-formed saved game, without their line ends. All eleven numbers
// differ, so that a number read into the wrong place shows.
std::vector<std::string> BaseLines() {
    std::vector<std::string> lines{"\"kelvoran\""};
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        lines.push_back('"' + RowDigits(row) + '"');
    }
    lines.push_back("1000,31,100,5");
    lines.push_back("4,200,-7");
    lines.push_back("152,35,52,153");
    return lines;
}

// Indexes into BaseLines.
constexpr std::size_t TitleLine = 0;
constexpr std::size_t FirstRowLine = 1;
// One title line and fifty rows come before it. Lines count from 0 and items from 1, so this line
// holds items 52 to 55.
constexpr std::size_t FirstNumberLine = 51;

// What reading BaseLines gives, with row 0 replaced by other digits when asked.
SavedGame BaseGame(const std::string& row0 = RowDigits(0)) {
    SavedGame game;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        const std::string digits = row == 0 ? row0 : RowDigits(row);
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            // Cells lie row after row: column 3 of row 2 is at 2 * 50 + 3 = 103 and holds (3 + 2)
            // % 4 = 1. The at call throws when row0 has fewer digits than the board has columns,
            // so callers pass a full row.
            game.Digits[static_cast<std::size_t>(row * Board::BoardWidth + column)] =
                static_cast<std::int8_t>(digits.at(static_cast<std::size_t>(column)) - '0');
        }
    }
    // These are the numbers of BaseLines in item order. A change to either list, or to the one in
    // WithNumberItem, has to be made in all three.
    game.Settings = MatchSettings{1000, 31, 100, 5, 4, 200, -7};
    game.Counters = SavedCounters{152, 35, 52, 153};
    return game;
}

// The last line gets a line end too, so a test that cuts from the end has to count it. With the
// default line end the base text has 12 + 50 * 54 + 15 + 10 + 15 = 2752 bytes.
std::string Join(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + lineEnd;
    }
    return text;
}

// Works on its own copy of the lines, so the result of BaseLines can be passed straight in. An
// index past the last line throws instead of adding a line.
std::vector<std::string> With(std::vector<std::string> lines, std::size_t index,
                              const std::string& line) {
    lines.at(index) = line;
    return lines;
}

// The base lines with the eleven numbers given as their own lines.
std::vector<std::string> WithNumberLines(const std::vector<std::string>& numberLines) {
    std::vector<std::string> lines = BaseLines();
    // Keeps the title and the rows and drops the three number lines. The new lines may split the
    // numbers in other ways, since a comma and a line end both end an item.
    lines.resize(FirstNumberLine);
    lines.insert(lines.end(), numberLines.begin(), numberLines.end());
    return lines;
}

// The eleven number items of the base game, one of them replaced by other text.
std::string WithNumberItem(std::int32_t item, const std::string& text) {
    std::vector<std::string> numbers{"1000", "31",  "100", "5",  "4",  "200",
                                     "-7",   "152", "35",  "52", "153"};
    // Items start at 52 here and the list at 0, so item 54 replaces numbers[2], the 100. The text
    // goes in as given: a comma in it would make two items and move the later ones on.
    numbers.at(static_cast<std::size_t>(item - FirstSettingsItem)) = text;
    // The end is exclusive: joined(4, 7) gives 4,200,-7. It reads numbers by reference and so sees
    // the replacement.
    const auto joined = [&](std::size_t first, std::size_t last) {
        std::string line;
        for (std::size_t i = first; i < last; ++i) {
            line += (i == first ? "" : ",") + numbers[i];
        }
        return line;
    };
    // The split into 4, 3 and 4 numbers is that of BaseLines, so a replaced item 55, 58 or 62 is
    // ended by a line end and the others by a comma.
    return Join(WithNumberLines({joined(0, 4), joined(4, 7), joined(7, 11)}));
}

// The value read into the setting or counter of a number item.
std::int64_t NumberOfItem(const SavedGame& game, std::int32_t item) {
    // The order has to be that of the items in the text, as the item number picks the entry: item
    // 59 gives index 7, the generation. Entries have 64 bits because the counters do.
    const std::array<std::int64_t, 11> numbers{
        game.Settings.TimeLimit,      game.Settings.InitialCells,    game.Settings.CellGainPeriod,
        game.Settings.CellGainAmount, game.Settings.RedInitialLevel, game.Settings.RedGainPeriod,
        game.Settings.RedGainLevel,   game.Counters.Generation,      game.Counters.HandCells,
        game.Counters.CellGainClock,  game.Counters.RedGainClock};
    return numbers.at(static_cast<std::size_t>(item - FirstSettingsItem));
}

// Gives the text for failed assertions; GoogleTest evaluates what is streamed into an assertion
// only when it fails. A saved game has to be ruled out first, since std::get throws when the
// variant holds the other type.
std::string Describe(const SavedGameReading& reading) {
    if (std::holds_alternative<SavedGame>(reading)) {
        return "a saved game";
    }
    const SavedGameFailure& failure = std::get<SavedGameFailure>(reading);
    return "problem " + std::to_string(static_cast<int>(failure.Problem)) + " at item " +
           std::to_string(failure.Item) + " \"" + failure.Text + '"';
}

TEST(ReadSavedGameTest, ReadsAWellFormedSaveWhole) {
    const SavedGameReading reading = ReadSavedGame(Join(BaseLines()));
    // The pointer is null when the reading holds a failure and otherwise points into reading,
    // which therefore has to outlive it. ASSERT_NE ends the test before a null pointer could be
    // followed.
    const auto* game = std::get_if<SavedGame>(&reading);
    ASSERT_NE(game, nullptr) << Describe(reading);
    EXPECT_EQ(*game, BaseGame());
}

// --- Forms written by hand that load all the same -------------------------------------

struct TolerantCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique in the suite and made
    // of letters and digits.
    std::string name;
    std::string text;
    std::string row0; // the digits that row 0 loads as; everything else is the base game
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TolerantCase& c, std::ostream* os) {
    *os << c.name;
}

class TolerantFormsTest : public testing::TestWithParam<TolerantCase> {};

// The whole game is compared, not just the changed part, so a form that moves a later row or
// number out of place fails as well.
TEST_P(TolerantFormsTest, LoadAsTheSaveTheyStandFor) {
    const SavedGameReading reading = ReadSavedGame(GetParam().text);
    const auto* game = std::get_if<SavedGame>(&reading);
    ASSERT_NE(game, nullptr) << Describe(reading);
    EXPECT_EQ(*game, BaseGame(GetParam().row0));
}

// The digits must fit in a row: the subtraction is unsigned and would wrap to a huge length
// otherwise. Padded("0123") gives these four digits and 46 zeros.
std::string Padded(const std::string& digits) {
    return digits + std::string(Board::BoardWidth - digits.size(), '0');
}

std::string AlternatingLineEnds(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The title ends in both characters, row 0 in a line feed, row 1 in a carriage return, and
        // so on in turn. A reader that took the first line end it met as the kind for the whole
        // file would fail here.
        text += lines[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    return text;
}

const std::string QuotedRow0 = '"' + RowDigits(0) + '"';

// Whatever stands in a row takes one column per byte. In the case with non-digits, the letter,
// space and signs load as 0 between the digits, which gives 010203, and the three bytes above 127
// at the end add more zeros. A quoted row goes on to its closing quote, so the carriage return and
// line feed inside one fill two columns: 01, 00, 23. NoLineEndAfterTheLastItem takes off the two
// characters of the final line end.
INSTANTIATE_TEST_SUITE_P(
    Texts, TolerantFormsTest,
    testing::Values(
        TolerantCase{"TitleWithSpacesInsideTheQuotes",
                     Join(With(BaseLines(), TitleLine, "\"  kelvoran   \"")), RowDigits(0)},
        TolerantCase{"TitleWithoutQuotes", Join(With(BaseLines(), TitleLine, "kelvoran")),
                     RowDigits(0)},
        TolerantCase{"TitleWithoutQuotesWithSpacesAround",
                     Join(With(BaseLines(), TitleLine, "   kelvoran  ")), RowDigits(0)},
        TolerantCase{"SpacesBeforeTheQuotedTitle",
                     Join(With(BaseLines(), TitleLine, "  \"kelvoran\"")), RowDigits(0)},
        TolerantCase{"TextAfterTheClosingQuoteIsSkipped",
                     Join(With(BaseLines(), TitleLine, "\"kelvoran\" v2")), RowDigits(0)},
        TolerantCase{"RowWithoutQuotes", Join(With(BaseLines(), FirstRowLine, RowDigits(0))),
                     RowDigits(0)},
        TolerantCase{"SpacesBeforeARow", Join(With(BaseLines(), FirstRowLine, "   " + QuotedRow0)),
                     RowDigits(0)},
        TolerantCase{"ShortRowLoadsEmptyCellsAtItsEnd",
                     Join(With(BaseLines(), FirstRowLine, "\"0123\"")), Padded("0123")},
        TolerantCase{"EmptyRow", Join(With(BaseLines(), FirstRowLine, "\"\"")), Padded("")},
        TolerantCase{"LongRowLosesItsExtraCharacters",
                     Join(With(BaseLines(), FirstRowLine, '"' + RowDigits(0) + "3333\"")),
                     RowDigits(0)},
        TolerantCase{"NonDigitsLoadAsEmptyCells",
                     Join(With(BaseLines(), FirstRowLine, "\"a1 2-3+.x\xEF\xBC\x91\"")),
                     Padded("010203")},
        TolerantCase{"DigitsFourToNineAreKept",
                     Join(With(BaseLines(), FirstRowLine, "\"4567890123\"")), Padded("4567890123")},
        TolerantCase{"QuotedRowRunsOverALineEndToItsClosingQuote",
                     Join(With(BaseLines(), FirstRowLine, "\"01\r\n23\"")), Padded("010023")},
        TolerantCase{"NumbersJoinedOnOneLine",
                     Join(WithNumberLines({"1000,31,100,5,4,200,-7,152,35,52,153"})), RowDigits(0)},
        TolerantCase{"NumbersOneALine",
                     Join(WithNumberLines({"1000", "31", "100", "5", "4", "200", "-7", "152", "35",
                                           "52", "153"})),
                     RowDigits(0)},
        TolerantCase{
            "SpacesBeforeNumbers",
            Join(WithNumberLines({"  1000,   31, 100,5", " 4,200,-7", "152, 35,52,  153"})),
            RowDigits(0)},
        TolerantCase{
            "QuotedNumbers",
            Join(WithNumberLines({"\"1000\",\"31\",100,5", "4,200,\"-7\"", "152,35,52,153"})),
            RowDigits(0)},
        TolerantCase{"LineFeedsAlone", Join(BaseLines(), "\n"), RowDigits(0)},
        TolerantCase{"CarriageReturnsAlone", Join(BaseLines(), "\r"), RowDigits(0)},
        TolerantCase{"MixedLineEnds", AlternatingLineEnds(BaseLines()), RowDigits(0)},
        TolerantCase{"NoLineEndAfterTheLastItem",
                     Join(BaseLines()).substr(0, Join(BaseLines()).size() - 2), RowDigits(0)},
        TolerantCase{"AnythingAfterTheLastItemIsIgnored",
                     Join(BaseLines()) + "\"kelvoran\",1,2\r\n\r\nx", RowDigits(0)},
        TolerantCase{"MoreItemsOnTheLastLineAreIgnored",
                     Join(WithNumberLines({"1000,31,100,5", "4,200,-7", "152,35,52,153,99,x"})),
                     RowDigits(0)}),
    [](const testing::TestParamInfo<TolerantCase>& info) { return info.param.name; });

// --- The title --------------------------------------------------------------------------

struct TitleCase {
    std::string name;
    std::string line; // line 1
    std::string item; // the first item as the failure reports it
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class WrongTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(WrongTitleTest, RefusesTheFile) {
    const SavedGameReading reading =
        ReadSavedGame(Join(With(BaseLines(), TitleLine, GetParam().line)));
    // Everything after the title is well formed here, so the title alone can cause the failure.
    const auto* failure = std::get_if<SavedGameFailure>(&reading);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Problem, SavedGameProblem::WrongTitle);
    EXPECT_EQ(failure->Item, TitleItem);
    EXPECT_EQ(failure->Text, GetParam().item);
}

// Spaces around a title are dropped but a tab is not. Quotes delimit an item when at most spaces
// come before them; with three other bytes in front the item counts as unquoted, and the reported
// text keeps those bytes and the quotes. An empty first line is a wrong title, not a missing one,
// because its line end completes an empty item.
INSTANTIATE_TEST_SUITE_P(
    Titles, WrongTitleTest,
    testing::Values(TitleCase{"CapitalFirstLetter", "\"Kelvoran\"", "Kelvoran"},
                    TitleCase{"AllCapitals", "\"KELVORAN\"", "KELVORAN"},
                    TitleCase{"ACharacterAdded", "\"kelvoranx\"", "kelvoranx"},
                    TitleCase{"ACharacterBefore", "\"xkelvoran\"", "xkelvoran"},
                    TitleCase{"ASpaceInside", "\"kel voran\"", "kel voran"},
                    TitleCase{"TabsAreNoSpaces", "\"\tkelvoran\"", "\tkelvoran"},
                    TitleCase{"EmptyQuotes", "\"\"", ""}, TitleCase{"EmptyLine", "", ""},
                    TitleCase{"ByteOrderMark", "\xEF\xBB\xBF\"kelvoran\"",
                              "\xEF\xBB\xBF\"kelvoran\""},
                    TitleCase{"TitleAndMoreBeforeTheComma", "kelvoran 2", "kelvoran 2"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST(ReadSavedGameTest, AWrongTitleIsNoticedBeforeAnythingElse) {
    // None of these texts has rows, so a reader that looked for all items first would report an
    // early end. The last literal is split because a hex escape takes in all hex digits that
    // follow, and the E is one.
    for (const std::string text : {"\"Kelvoran\"", "kelvoran2,",
                                   "\x7F"
                                   "ELF\x02\x01"}) {
        const SavedGameReading reading = ReadSavedGame(text);
        const auto* failure = std::get_if<SavedGameFailure>(&reading);
        ASSERT_NE(failure, nullptr) << text;
        EXPECT_EQ(failure->Problem, SavedGameProblem::WrongTitle) << text;
    }
}

// --- Files that end early ---------------------------------------------------------------

TEST(ReadSavedGameTest, AnEmptyFileLacksItsTitle) {
    // Spaces before an item are skipped, so three of them leave as little to read as an empty
    // file. No line end follows, so there is not even an empty item.
    for (const std::string text : {"", "   "}) {
        const SavedGameReading reading = ReadSavedGame(text);
        const auto* failure = std::get_if<SavedGameFailure>(&reading);
        ASSERT_NE(failure, nullptr) << '"' << text << '"';
        EXPECT_EQ(failure->Problem, SavedGameProblem::EndsEarly);
        EXPECT_EQ(failure->Item, TitleItem);
        EXPECT_EQ(failure->Text, "");
    }
}

TEST(ReadSavedGameTest, AFileCutAnywhereBeforeItsLastItemEndsEarlyAtTheItemItLacks) {
    const std::string text = Join(BaseLines());
    // Where each item is complete: a text item once its closing quote is there, a number
    // item once its first character is. The last item is a number, so it is complete as
    // soon as it has begun.
    std::vector<std::size_t> completeAt;
    // Moves start from the first character of one item to that of the next. No row holds a comma
    // or line feed, so the search can't stop inside one. The title is complete at 10, after its
    // closing quote at 9; the first row starts at 12 and is complete at 12 + 52 = 64.
    for (std::size_t start = 0; completeAt.size() < SavedGameItemCount;
         start = text.find_first_of(",\n", start) + 1) {
        completeAt.push_back(text[start] == '"' ? text.find('"', start + 1) + 1 : start + 1);
    }
    ASSERT_EQ(text.substr(0, completeAt.back() - 1), text.substr(0, text.size() - 5))
        << "the last item should be the 153 before the final line end";

    for (std::size_t length = 0; length < text.size(); ++length) {
        const SavedGameReading reading = ReadSavedGame(text.substr(0, length));
        std::size_t item = 0;
        // Counts the items that are complete within the cut text. The positions rise, so the first
        // one that doesn't fit belongs to the item the reader must miss. At length 63 the first
        // row lacks its closing quote: the count stops at 1 and item 2 is expected.
        while (item < completeAt.size() && completeAt[item] <= length) {
            ++item;
        }
        if (item < completeAt.size()) {
            const auto* failure = std::get_if<SavedGameFailure>(&reading);
            ASSERT_NE(failure, nullptr) << "cut at " << length;
            EXPECT_EQ(failure->Problem, SavedGameProblem::EndsEarly) << "cut at " << length;
            EXPECT_EQ(failure->Item, static_cast<std::int32_t>(item) + 1) << "cut at " << length;
        } else {
            // Reached for lengths 2748 to 2751, where the last number reads as 1, 15 or 153, all
            // of them valid.
            ASSERT_TRUE(std::holds_alternative<SavedGame>(reading))
                << "cut at " << length << ": " << Describe(reading);
        }
    }
}

TEST(ReadSavedGameTest, ACutInTheMiddleOfARowIsNoticedInThatRow) {
    // The title line is 12 bytes long, every row line 54.
    const std::size_t row5 = 12 + 5 * 54;

    // Row 5 starts at byte 282, and 20 bytes more give its opening quote and 19 digits. A short
    // row loads when its closing quote is there; here the quote is missing, so the failure names
    // item 7.
    const SavedGameReading reading = ReadSavedGame(Join(BaseLines()).substr(0, row5 + 20));

    const auto* failure = std::get_if<SavedGameFailure>(&reading);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Problem, SavedGameProblem::EndsEarly);
    EXPECT_EQ(failure->Item, FirstRowItem + 5);
}

TEST(ReadSavedGameTest, ALastNumberCutShortReadsAsTheShorterNumber) {
    // Nothing tells "153" cut to "15" from a file whose last number is 15.
    const std::string text = Join(BaseLines());
    // Takes off the last digit and the two characters of the line end.
    const SavedGameReading reading = ReadSavedGame(text.substr(0, text.size() - 3));
    const auto* game = std::get_if<SavedGame>(&reading);
    ASSERT_NE(game, nullptr) << Describe(reading);
    EXPECT_EQ(game->Counters.RedGainClock, 15);
}

// --- Number items -----------------------------------------------------------------------

struct NumberCase {
    std::int32_t item;
    std::string text;
    std::int32_t value;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << "item " << c.item << " \"" << c.text << '"';
}

class NumberItemTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberItemTest, ReadsTheLeadingNumberRoundedHalfToEven) {
    const SavedGameReading reading =
        ReadSavedGame(WithNumberItem(GetParam().item, GetParam().text));
    const auto* game = std::get_if<SavedGame>(&reading);
    ASSERT_NE(game, nullptr) << Describe(reading);
    EXPECT_EQ(NumberOfItem(*game, GetParam().item), GetParam().value) << GetParam().text;
}

// The cases touch all eleven items. A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Reading stops where the number can't go on, so 12abc gives 12, while abc, a lone minus and an
// empty item give 0. A value too small for a double, 1e-400, is 0 and no failure.
INSTANTIATE_TEST_SUITE_P(
    Items, NumberItemTest,
    testing::Values(NumberCase{52, "2.5", 2}, NumberCase{53, "3.5", 4}, NumberCase{54, "-2.5", -2},
                    NumberCase{55, "0.5", 0}, NumberCase{56, "1e3", 1000},
                    NumberCase{57, "2147483647.4", Max32}, NumberCase{58, "-2147483648", Min32},
                    NumberCase{59, "abc", 0}, NumberCase{60, "", 0}, NumberCase{61, "12abc", 12},
                    NumberCase{62, "7  ", 7}, NumberCase{52, "+7", 7}, NumberCase{53, "007", 7},
                    NumberCase{54, "\"152\"", 152}, NumberCase{55, "-", 0},
                    NumberCase{56, ".5e1", 5}, NumberCase{57, "1e-400", 0},
                    NumberCase{62, "2147483647", Max32}));

struct InvalidCase {
    std::int32_t item;
    std::string text;     // as written
    std::string reported; // as the failure reports it
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << "item " << c.item << " \"" << c.text << '"';
}

class InvalidNumberTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidNumberTest, RefusesTheFileRatherThanChangeTheNumber) {
    const SavedGameReading reading =
        ReadSavedGame(WithNumberItem(GetParam().item, GetParam().text));
    const auto* failure = std::get_if<SavedGameFailure>(&reading);
    ASSERT_NE(failure, nullptr) << GetParam().text;
    EXPECT_EQ(failure->Problem, SavedGameProblem::InvalidNumber);
    EXPECT_EQ(failure->Item, GetParam().item);
    EXPECT_EQ(failure->Text, GetParam().reported);
}

// The limit applies to the rounded value: 2147483647.4 still loads, but 2147483647.5 is a tie,
// goes to the even 2147483648 and is refused. The reported text lacks the quotes but keeps what
// follows the number, as in -1e400x.
INSTANTIATE_TEST_SUITE_P(
    Items, InvalidNumberTest,
    testing::Values(InvalidCase{52, "2147483648", "2147483648"},
                    InvalidCase{53, "-2147483649", "-2147483649"},
                    InvalidCase{55, "\"3000000000\"", "3000000000"},
                    InvalidCase{56, "1e10", "1e10"},
                    InvalidCase{59, "99999999999999999999", "99999999999999999999"},
                    InvalidCase{60, "1e400", "1e400"}, InvalidCase{61, "-1e400x", "-1e400x"},
                    InvalidCase{62, "2147483647.5", "2147483647.5"}));

TEST(ReadSavedGameTest, TheFirstProblemInReadingOrderIsTheOneReported) {
    // An invalid number before a missing one.
    const std::string text = WithNumberItem(53, "1e10");
    // The last line has 15 characters with its line end, so taking off 10 leaves 152,3 and items
    // 61 and 62 are missing too. Item 53 comes before them and has to win.
    const SavedGameReading reading = ReadSavedGame(text.substr(0, text.size() - 10));
    const auto* failure = std::get_if<SavedGameFailure>(&reading);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Problem, SavedGameProblem::InvalidNumber);
    EXPECT_EQ(failure->Item, 53);
}

TEST(ReadSavedGameTest, AnEmptyLineOrATrailingCommaIsAnEmptyItem) {
    // Either puts an empty item between the settings lines: it reads as 0 for
    // RedInitialLevel, and every later number moves one place on.
    std::vector<std::string> emptyLine = BaseLines();
    // Puts the empty line at index 52, between the line that ends in 5 and the one that starts
    // with 4.
    emptyLine.insert(emptyLine.begin() + FirstNumberLine + 1, "");
    const std::vector<std::string> trailingComma =
        With(BaseLines(), FirstNumberLine, "1000,31,100,5,");

    for (const std::string& text : {Join(emptyLine), Join(trailingComma, "\n")}) {
        const SavedGameReading reading = ReadSavedGame(text);
        const auto* game = std::get_if<SavedGame>(&reading);
        ASSERT_NE(game, nullptr) << Describe(reading);
        // The -7 moves from the last setting to the first counter, and the 153 becomes a twelfth
        // number, which is ignored. The parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        EXPECT_EQ(game->Settings, (MatchSettings{1000, 31, 100, 5, 0, 4, 200}));
        EXPECT_EQ(game->Counters, (SavedCounters{-7, 152, 35, 52}));
    }
}

} // namespace
} // namespace kelvoran
