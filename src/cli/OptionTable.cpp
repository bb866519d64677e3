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

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last || text.empty()) {
        return std::nullopt;
    }
    return number;
}

template <typename Number>
std::optional<Number> Within(std::string_view text, Number least, Number most) {
    const std::optional<Number> number = WholeNumber<Number>(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

template <typename Number>
std::optional<Number> AtLeast(std::string_view text, Number least) {
    return Within(text, least, std::numeric_limits<Number>::max());
}

// Any 32-bit whole numbers, one for each field of the record, separated by commas.
std::optional<MatchSettings> SettingsList(std::string_view text) {
    MatchSettings settings;
    std::size_t field = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<std::int32_t> number = WholeNumber<std::int32_t>(text.substr(0, comma));
        if (!number || field == SettingsFieldTable.size()) {
            return std::nullopt;
        }
        settings.*SettingsFieldTable[field++].Member = *number;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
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
    const std::optional<std::int32_t> row = WholeNumber<std::int32_t>(text.substr(comma + 1));
    if (!column || !row) {
        return std::nullopt;
    }
    return Place{*column, *row};
}

template <typename Value>
bool Store(std::optional<Value> value, std::optional<Value>& slot) {
    slot = std::move(value);
    return slot.has_value();
}

// clang-format off
constexpr auto Options = std::to_array<CliOption>({
    {"-o", "FILE", "a file", "the file to write",
     [](std::string_view value, CliRequest& request) {
         return Store(std::optional<std::string>(value), request.Output);
     },
     R"(The file to write: the saved game for
.BR new ,
.B step
and
.BR import ,
the picture for
.BR render ,
the pattern for
.B export
and the rule table for
.BR rule .
An existing file is replaced only once the new one is complete: the new file is written
beside it, in the same folder, and then takes its place with the old one's permissions,
and its owner and group where the system allows.
A symbolic link is followed: the file it leads to is replaced, and the link stays a link.
A file with other hard links is replaced under this name only, as every program that
replaces files whole does: its other names keep the old content.
A read-only file, a folder, a device or a named pipe is never replaced; nor is a file in a
folder that takes no new file, since writing over the old file in place could lose it.
.B \-o \-
writes to standard output.
)"},
    {"--settings", "@SETTINGS@", "@SETTING_COUNT@ 32-bit whole numbers separated by commas", {},
     [](std::string_view value, CliRequest& request) {
         return Store(SettingsList(value), request.Settings);
     },
     R"(@FOR@
the @SETTING_COUNT@ match settings, in this order: @SETTING_LIST@.
Any 32-bit numbers are taken, as a saved game may hold them.
Without this option the match gets the settings that the settings screen offers first:
.BR @DEFAULTS@ .
)"},
    {"-n", "N", "a whole number of 0 or more", {},
     [](std::string_view value, CliRequest& request) {
         return Store(AtLeast<std::int64_t>(value, 0), request.Steps);
     },
     R"(@FOR@
how many steps to run, 0 or more; 1 when not given.
)"},
    {"--seed", "N", "a whole number from 0 to 18446744073709551615", {},
     [](std::string_view value, CliRequest& request) {
         return Store(WholeNumber<std::uint64_t>(value), request.Seed);
     },
     R"(@FOR@
starts the random red sprinkles from
.I N
(0 to 18446744073709551615), so that every run with the same seed gives the same match.
Without it the sprinkles follow the clock, as in the game.
)"},
    {"--late", {}, {}, {},
     [](std::string_view, CliRequest& request) { return request.Late = true; },
     R"(@FOR@
the rule once the time limit has run out, KelvoranLate, in which red also spreads where
it is crowded.
)"},
    {"--at", "X,Y", "a column and a row, two 32-bit whole numbers separated by a comma", {},
     [](std::string_view value, CliRequest& request) {
         return Store(PlaceOf(value), request.At);
     },
     R"(@FOR@
the column and row of the board where the pattern's top-left cell goes; 0,0 when not
given.
)"},
    {"--matches", "N", "a whole number from 1 to 10000000", "the number of matches",
     [](std::string_view value, CliRequest& request) {
         return Store(Within<std::int64_t>(value, 1, MostMatches), request.Matches);
     },
     R"(@FOR@
how many matches to play, 1 to 10000000.
)"},
    {"--generations", "G", "a whole number of 0 or more", {},
     [](std::string_view value, CliRequest& request) {
         return Store(AtLeast<std::int64_t>(value, 0), request.Generations);
     },
     R"(@FOR@
the most generations a match is played; a match still running then is counted as
running.
10000 when not given.
)"},
    {"--jobs", "J", "a whole number from 1 to 1024", {},
     [](std::string_view value, CliRequest& request) {
         return Store(Within<unsigned>(value, 1, MostJobs), request.Jobs);
     },
     R"(@FOR@
how many threads play the matches, 1 to 1024; every core when not given.
)"},
    {"--player", "P", "@PLAYER_CHOICE@", {},
     [](std::string_view value, CliRequest& request) {
         return Store(PlayerNamed(value), request.Player);
     },
     R"(@FOR@
who plays blue, asked before every generation:
@PLAYER_MANUAL@
)"},
    {"--json", {}, {}, {},
     [](std::string_view, CliRequest& request) { return request.Json = true; },
     R"(@FOR@
prints the result as one JSON object.
)"},
});
// clang-format on

} // namespace

std::span<const CliOption> OptionTable() {
    return Options;
}

const CliOption& OptionNamed(std::string_view name) {
    for (const CliOption& option : Options) {
        if (option.Name == name) {
            return option;
        }
    }
    assert(false && "every option a usage names is in the table");
    return Options.front();
}

} // namespace kelvoran
