// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OptionTable.h"

#include "core/player/Player.h"
#include "core/settings/MatchSettings.h"

#include <array>
#include <cassert>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace kelvoran {

namespace {

// Holds the table of the command line's options and the readers that turn their values into fields
// of a CliRequest. The caller gets the rows from OptionTable, or one row from OptionNamed, and
// hands the value to the row's Take. Take reads it through WholeNumber, Counted, SettingsList,
// PlaceOf or PlayerNamed where it has a form to check, stores it, and answers with a ValueCheck.
// The row's texts then serve the messages and the manual page, so a limit changed in Take must be
// changed in those texts as well.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be the number: "12x" stops before its end and is refused.
    // std::from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused too,
    // and a number that does not fit the type gives an error rather than a wrapped value.
    if (error != std::errc{} || end != last || text.empty()) {
        return std::nullopt;
    }
    return number;
}

// A whole number from least to most, put into slot; a number of digits alone above most is
// told apart from what is no such number, so that the message can say what the limit is.
template <typename Number>
ValueCheck Counted(std::string_view text, Number least, Number most, std::optional<Number>& slot) {
    const std::optional<Number> number = WholeNumber<Number>(text);
    // The slot is written only here, so a value that is refused leaves what the slot held before.
    if (number && *number >= least && *number <= most) {
        slot = number;
        return ValueCheck::Taken;
    }
    const bool digits =
        !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    // A number too big for the type arrives here as no number, so digits alone decide that it is
    // too large. With 1 to 1024, "5000" and a string of thirty nines are TooLarge, while "0", "-3"
    // and "4x" are Refused: the limit would explain nothing about them.
    return digits && (!number || *number > most) ? ValueCheck::TooLarge : ValueCheck::Refused;
}

// Any 32-bit whole numbers, one for each field of the record, separated by commas.
std::optional<MatchSettings> SettingsList(std::string_view text) {
    MatchSettings settings;
    std::size_t field = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<std::int32_t> number = WholeNumber<std::int32_t>(text.substr(0, comma));
        // The count is checked before the table is indexed, so one number too many is refused
        // instead of reaching past the last field. An empty piece, as in "1,,2" or after a comma
        // at the end, is no number and is refused as well.
        if (!number || field == SettingsFieldTable.size()) {
            return std::nullopt;
        }
        // The position in the list chooses the field, so the order of SettingsFieldTable is part
        // of what users type: moving a row there changes the meaning of their lists.
        settings.*SettingsFieldTable[field++].Member = *number;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    // Too few numbers are refused too, so no field is left without a value from the list.
    if (field != SettingsFieldTable.size()) {
        return std::nullopt;
    }
    return settings;
}

std::optional<Place> PlaceOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> column = WholeNumber<std::int32_t>(text.substr(0, comma));
    // Everything after the first comma must be the row, so "3,4,5" fails here on "4,5" without a
    // check of its own.
    const std::optional<std::int32_t> row = WholeNumber<std::int32_t>(text.substr(comma + 1));
    if (!column || !row) {
        return std::nullopt;
    }
    return Place{*column, *row};
}

template <typename Value>
ValueCheck Store(std::optional<Value> value, std::optional<Value>& slot) {
    // The slot is overwritten even by an empty value, unlike in Counted: a refused value also
    // clears one stored earlier, and the slot alone then tells which answer to give.
    slot = std::move(value);
    return slot ? ValueCheck::Taken : ValueCheck::Refused;
}

// clang-format off
constexpr auto Options = std::to_array<CliOption>({
    {"-o", "FILE", "a file name", {}, "the file to write", {},
     [](std::string_view value, CliRequest& request) {
         // An empty name is no file at all: the command line is wrong, not the file.
         return value.empty() ? ValueCheck::Refused
                              : Store(std::optional<std::string>(value), request.Output);
     },
     R"(The file to write: the saved game for
.BR new ,
.B step
and
.BR import ,
the picture for
.BR render ,
the pattern for
.BR export ,
the rule table for
.B rule
and the computer's replay for
.BR play ;
.B \-o \-
writes to standard output.
For
.BR replay ,
the folder, which must be there, that a picture of every generation is written into.
An existing file is never left half-written.
The new content goes into a new file beside it, in the same folder, which then takes its
place with the old file's owner, group, permissions, access control list and extended
attributes.
Where a new file cannot have all of them, as when you save over another user's file that
you may write, the old file is written in place instead: a copy of it is made beside it
first, and removed once the file holds the new content.
If writing in place fails, the old content is written back from the copy; only if even
that fails is the copy left beside the file, and the message names it.
A symbolic link is followed: the file it leads to is replaced, and the link stays a link.
A file with other hard links is replaced under this name only, as by every program that
replaces files whole, and its other names keep the old content; a file written in place
stays one file, and all its names show the new content.
A file you may not write is never replaced (the superuser may write any file, read-only
ones included), nor is a folder, a device or a named pipe; nor is a file in a folder where
no new file can be made, or one to be written in place that you may not read, since no
copy of it could be kept.
)",
     {}, {}},
    {"--settings", "@SETTINGS@", "@SETTING_COUNT@ 32-bit whole numbers separated by commas", {}, {}, {},
     [](std::string_view value, CliRequest& request) {
         return Store(SettingsList(value), request.Settings);
     },
     R"(@FOR@
the @SETTING_COUNT@ match settings, in this order: @SETTING_LIST@.
Any 32-bit numbers are taken, as a saved game may hold them.
Without this option the match gets the settings that the settings screen offers first:
.BR @DEFAULTS@ .
)",
     {}, {}},
    {"-n", "N", "a whole number from 0 to 2147483647",
     "the game counts at most 2147483647 generations", {}, "5",
     [](std::string_view value, CliRequest& request) {
         // Read as 64 bits, so that 2147483648 is still a number here and is found too large by
         // comparison with the limit.
         return Counted<std::int64_t>(value, 0, MostGenerations, request.Steps);
     },
     R"(@FOR@
how many steps to run, 0 to 2147483647 (the most generations the game counts); 1 when
not given.
With
.BR \-o ,
steps that could take the generation counter past 2147483647, more than a saved game
holds, are refused before the first one.
)",
     {}, {}},
    {"--seed", "N", "a whole number from 0 to 18446744073709551615",
     "the largest seed is 18446744073709551615", {}, "7",
     [](std::string_view value, CliRequest& request) {
         // The limit is the type's own largest value, so no number that fits can exceed it:
         // 18446744073709551616 is told as too large only because it overflows and is all digits.
         // "-1" is refused, since std::from_chars takes no minus sign for an unsigned type.
         return Counted<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max(),
                                       request.Seed);
     },
     R"(@FOR@
starts the random red sprinkles from
.I N
(0 to 18446744073709551615), so that every run with the same seed gives the same match.
Without it the sprinkles follow the clock, as in the game.
)",
     {}, {}},
    {"--challenge", "CODE", "a challenge code", {}, "the challenge to play", {},
     [](std::string_view value, CliRequest& request) {
         // The command reads the code, and says what is wrong with it.
         request.Challenge = std::string(value);
         // Any text counts as taken at this point, even an empty one, so Taken does not mean that
         // the code is valid.
         return ValueCheck::Taken;
     },
     R"(@FOR@
sets the match up from a challenge, a code of letters and digits that
.B challenge
makes or that the game shows, which holds the settings and the seed: it takes the place of
.B \-\-settings
and
.BR \-\-seed ,
and the match is the same as wherever else the code is played.
For
.BR play ,
it takes the place of
.B \-\-matches
too: the challenge's one match is played, and the computer's par printed.
)",
     "--settings --seed", "holds the settings and the seed"},
    {"--late", {}, {}, {}, {}, {},
     [](std::string_view, CliRequest& request) {
         // A flag has nothing to check: being called at all is what sets it, and the value is
         // ignored.
         request.Late = true;
         return ValueCheck::Taken;
     },
     R"(@FOR@
the rule once the time limit has run out, KelvoranLate, in which red also spreads where
it is crowded.
)",
     {}, {}},
    {"--at", "X,Y", "a column and a row, two 32-bit whole numbers separated by a comma", {}, {}, "3,4",
     [](std::string_view value, CliRequest& request) {
         // Negative numbers pass, as in "-1,0"; whether the place suits the board is not checked
         // here.
         return Store(PlaceOf(value), request.At);
     },
     R"(@FOR@
the column and row of the board where the pattern's top-left cell goes; 0,0 when not
given.
)",
     {}, {}},
    {"--matches", "N", "a whole number from 1 to 10000000",
     "at most 10000000 matches are played at once", "the number of matches", "100",
     [](std::string_view value, CliRequest& request) {
         // The least is 1, so "0" is answered with the text on what the value must be, and
         // 10000001 with the one on the limit.
         return Counted<std::int64_t>(value, 1, MostMatches, request.Matches);
     },
     R"(@FOR@
how many matches to play, 1 to 10000000.
)",
     {}, {}},
    {"--generations", "G", "a whole number from 0 to 2147483647",
     "the game counts at most 2147483647 generations", {}, "500",
     [](std::string_view value, CliRequest& request) {
         return Counted<std::int64_t>(value, 0, MostGenerations, request.Generations);
     },
     R"(@FOR@
the most generations a match is played, 0 to 2147483647; a match still running then is
counted as running.
10000 when not given.
)",
     {}, {}},
    {"--jobs", "J", "a whole number from 1 to 1024", "at most 1024 threads play", {}, "4",
     [](std::string_view value, CliRequest& request) {
         return Counted<unsigned>(value, 1, MostJobs, request.Jobs);
     },
     R"(@FOR@
how many threads play the matches, 1 to 1024; every core when not given.
)",
     {}, {}},
    {"--player", "P", "@PLAYER_CHOICE@", {}, {}, "rollout",
     [](std::string_view value, CliRequest& request) {
         // The name must match exactly, small letters included; an unknown one comes back empty,
         // which Store turns into Refused.
         return Store(PlayerNamed(value), request.Player);
     },
     R"(@FOR@
who plays blue, asked before every generation:
@PLAYER_MANUAL@
)",
     {}, {}},
    {"--json", {}, {}, {}, {}, {},
     [](std::string_view, CliRequest& request) {
         request.Json = true;
         return ValueCheck::Taken;
     },
     R"(@FOR@
prints the result as one JSON object.
Its seed is a string of digits, such as
.BR \(dq\&1797780530651151603\(dq ,
since JavaScript, jq and many other readers of JSON would lose the last digits of so
large a number;
.B \-\-seed
takes those digits back as they are, for the same run.
The player's name is a string as well, and every other value a number.
)",
     {}, {}},
});
// clang-format on

} // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it,
// and references to its rows, without copying.
std::span<const CliOption> OptionTable() {
    return Options;
}

// The relation goes one way: the row of --challenge names --seed, but the row of --seed names
// nothing, so a caller must ask the option that does the replacing. An option with empty Excludes
// answers false for every other.
bool CliOption::TakesThePlaceOf(const CliOption& other) const {
    for (std::size_t at = Excludes.find_first_not_of(' '); at != std::string_view::npos;
         at = Excludes.find_first_not_of(' ', at)) {
        // Whole names are compared, never parts of them. In "--settings --seed" the first name
        // runs from 0 to the blank at 10 and the second starts at 11; no blank follows it, and
        // substr cuts the oversized length at the end of the text.
        const std::string_view name = Excludes.substr(at, Excludes.find(' ', at) - at);
        if (name == other.Name) {
            return true;
        }
        at += name.size();
    }
    return false;
}

// Meant for names written in the program, not for words a user typed, which may well be missing
// from the table.
const CliOption& OptionNamed(std::string_view name) {
    for (const CliOption& option : Options) {
        if (option.Name == name) {
            return option;
        }
    }
    // An unknown name stops a debug build here. Where NDEBUG removes the assert, the first row is
    // returned, as a reference has to refer to something.
    assert(false && "every option a usage names is in the table");
    return Options.front();
}

} // namespace kelvoran
