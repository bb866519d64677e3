// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bindings/ReplayLink.h"

#include "core/match/ReplayFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <ostream>

namespace kelvoran {
namespace {

// Checks that a match record turned into link text reads back as the same record, and that a
// spoiled link is refused with the right problem. The parameterised tests run over one shared
// table of records, first for the round trip and then for damage at each position. The plain tests
// cover foreign characters, records that get no link, and the length of a link.
const Challenge Default{DefaultSettings, 123456789};
// Every setting off its default and the seed at its most costly: the longest kind of code.
const Challenge Unusual{{-2147483647, 2147483647, 7, -13, 9, 123457, -1},
                        std::numeric_limits<std::uint64_t>::max()};

// The 64 characters a link may hold, with - and _ where ordinary Base64 has + and /.
const std::string LinkAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

struct LinkCase {
    const char* Name;
    MatchRecord Record;
};

// Order matters: a later test picks the second entry by its index.
const LinkCase Cases[] = {
    {"no press, at the set-up", {Default, {}, std::nullopt, 0}},
    {"presses in one generation",
     {Default, {{0, {12, 30}}, {0, {13, 30}}, {0, {12, 30}}}, MatchOutcome::Won, 734}},
    {"the board's corners",
     {Default, {{0, {0, 0}}, {1, {49, 49}}, {1, {0, 49}}, {9, {49, 0}}}, MatchOutcome::Lost, 9}},
    {"a long code", {Unusual, {{5, {7, 8}}}, std::nullopt, 6}},
    {"the last generation counted",
     {Default, {{2147483646, {3, 4}}}, MatchOutcome::Won, MostRecordedGenerations}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LinkCase; without it a failure would print raw bytes.
void PrintTo(const LinkCase& linkCase, std::ostream* out) {
    *out << linkCase.Name;
}

class ReplayLinkCases : public testing::TestWithParam<LinkCase> {};

TEST_P(ReplayLinkCases, ALinkGivesBackTheSameRecordAndTheSameFile) {
    const MatchRecord& record = GetParam().Record;
    const std::optional<std::string> link = ReplayLinkText(record);
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->find_first_not_of(LinkAlphabet), std::string::npos);
    const auto read = ReadReplayLink(*link);
    // Stops the test here on a problem value, since std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(read));
    EXPECT_EQ(std::get<MatchRecord>(read), record);
    EXPECT_EQ(ReplayText(std::get<MatchRecord>(read)), ReplayText(record));
}

TEST_P(ReplayLinkCases, EveryCharacterChangedOrCutIsRefused) {
    const std::string link = ReplayLinkText(GetParam().Record).value();
    for (std::size_t at = 0; at < link.size(); ++at) {
        for (const char other : LinkAlphabet) {
            // Putting the same character back would leave the link whole, and it would rightly be
            // read.
            if (other == link[at]) {
                continue;
            }
            std::string damaged = link;
            damaged[at] = other;
            // The replacement is still in the alphabet, so the answer must be Damaged and not
            // NotACharacter.
            EXPECT_EQ(ReadReplayLink(damaged),
                      (std::variant<MatchRecord, ReplayLinkProblem>(ReplayLinkProblem::Damaged)))
                << "character " << at << " as " << other;
        }
        // The first cut, at 0, leaves an empty link, which must be refused too.
        EXPECT_EQ(ReadReplayLink(link.substr(0, at)),
                  (std::variant<MatchRecord, ReplayLinkProblem>(ReplayLinkProblem::Damaged)))
            << "cut to " << at;
    }
    EXPECT_EQ(ReadReplayLink(link + "A"),
              (std::variant<MatchRecord, ReplayLinkProblem>(ReplayLinkProblem::Damaged)));
}

INSTANTIATE_TEST_SUITE_P(Records, ReplayLinkCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.Name)) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "no press, at the set-up" becomes no_press__at_the_set_up.
                                 // Names differing only in punctuation would clash. The cast keeps
                                 // isalnum defined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(ReplayLinkTest, ACharacterALinkHasNotIsSaidSo) {
    const std::string link = ReplayLinkText(Cases[1].Record).value();
    for (const std::string bad : {"+", "/", "=", "%", " ", "\xe3\x81\x82"}) {
        // Swaps out the fourth character; the last bad string is three bytes long, so that link
        // also grows by two.
        EXPECT_EQ(ReadReplayLink(link.substr(0, 3) + bad + link.substr(4)),
                  (std::variant<MatchRecord, ReplayLinkProblem>(ReplayLinkProblem::NotACharacter)))
            << bad;
    }
}

TEST(ReplayLinkTest, ARecordThatCannotBeToldHasNoLink) {
    EXPECT_EQ(ReplayLinkText(MatchRecord{std::nullopt, {{0, {1, 1}}}, std::nullopt, 3}),
              std::nullopt);
    // Presses must not go back in time: generation 4 follows 5 here.
    EXPECT_EQ(ReplayLinkText(MatchRecord{Default, {{5, {1, 1}}, {4, {2, 2}}}, std::nullopt, 9}),
              std::nullopt);
    // A press at 5 lies past the record's end at 4; one exactly at the end is allowed, as the
    // corners case shows with 9.
    EXPECT_EQ(ReplayLinkText(MatchRecord{Default, {{5, {1, 1}}}, std::nullopt, 4}), std::nullopt);
}

TEST(ReplayLinkTest, APressAGenerationCostsAFewCharacters) {
    // A hundred presses, one every few generations, as a player makes them.
    MatchRecord record{Default, {}, MatchOutcome::Won, 0};
    for (std::int32_t i = 0; i < 100; ++i) {
        record.Presses.push_back({i * 5, {i % 50, (i * 7) % 50}});
    }
    record.Generation = 600;
    // The last press falls at 99 * 5 = 495, inside the 600 generations. The limit leaves about
    // three characters a press, with the challenge and outcome included.
    EXPECT_LE(ReplayLinkText(record)->size(), 320u);
}

} // namespace
} // namespace kelvoran
