// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace kelvoran {

// Checks the captions made from a match's counters and features, the names given to a saved game's
// items, and the trimming of a label's last colon. Shared helpers supply the numbers and the
// words, and the tests compare whole texts, both the shown and the spoken one. This printer lets
// GoogleTest write both texts when a comparison fails; it is found through the namespace of
// CounterText, so it has to stay outside the unnamed namespace.
void PrintTo(const CounterText& text, std::ostream* out) {
    *out << '"' << text.Shown << "\" (read \"" << text.Spoken << "\")";
}

namespace {

// Words unlike the game's own, so that a caption shows which word it took.
const CaptionWords Words{"per ", "[", "]", "<lv ", ">", "level "};

// The values differ from one another, so a caption that reads the wrong counter shows a wrong
// number instead of passing by chance.
MatchCounters Counters() {
    MatchCounters counters;
    counters.Generation = 12;
    counters.BlueCount = 340;
    counters.RedCount = 2500;
    counters.HandCells = -3;
    counters.CellGainClock = 7;
    // Beyond 32 bits, so a caption that narrowed the clock would show another number.
    counters.RedGainClock = 5000000000;
    return counters;
}

MatchFeatures Features() {
    MatchFeatures features;
    features.TimeLimit = 1000;
    features.CellGain = MatchFeatures::Gain{100, 5};
    // An amount of 0 is a real level, shown as 1; it must not be taken for a gain that is absent.
    features.RedGain = MatchFeatures::Gain{200, 0};
    return features;
}

TEST(CaptionsTest, EachCounterCaptionPutsTheCallersWordsAroundItsNumber) {
    struct Case {
        CounterCaption caption;
        std::optional<CounterText> expected;
    };
    const Case cases[] = {
        {CounterCaption::Fixed, std::nullopt},
        {CounterCaption::Generation, CounterText{"12", "12"}},
        {CounterCaption::TimeLimit, CounterText{"per 1000", "1000"}},
        {CounterCaption::BlueCount, CounterText{"340", "340"}},
        {CounterCaption::HandCells, CounterText{"-3", "-3"}},
        {CounterCaption::CellGainAmount, CounterText{"[5]", "5"}},
        {CounterCaption::CellGainClock, CounterText{"7", "7"}},
        {CounterCaption::CellGainPeriod, CounterText{"per 100", "100"}},
        {CounterCaption::RedCount, CounterText{"2500", "2500"}},
        // Levels 0 .. 6 are shown as 1 .. 7.
        {CounterCaption::RedGainLevel, CounterText{"<lv 1>", "level 1"}},
        {CounterCaption::RedGainClock, CounterText{"5000000000", "5000000000"}},
        {CounterCaption::RedGainPeriod, CounterText{"per 200", "200"}},
    };
    // A caption added to the enumeration without a row in the table above fails here.
    ASSERT_EQ(std::size(cases), CounterCaptionCount);
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionOf(c.caption, Counters(), Features(), Words), c.expected)
            << static_cast<int>(c.caption);
    }
}

TEST(CaptionsTest, TheHighestLevelIsShownAsSeven) {
    MatchFeatures features = Features();
    features.RedGain->Amount = 6;
    EXPECT_EQ(CaptionOf(CounterCaption::RedGainLevel, Counters(), features, Words),
              (CounterText{"<lv 7>", "level 7"}));
}

// A feature that has never been in force leaves its labels as they were.
TEST(CaptionsTest, AFeatureWithoutNumbersGivesNoCaption) {
    const MatchFeatures none;
    for (const CounterCaption caption :
         {CounterCaption::TimeLimit, CounterCaption::CellGainAmount, CounterCaption::CellGainPeriod,
          CounterCaption::RedGainLevel, CounterCaption::RedGainPeriod}) {
        EXPECT_EQ(CaptionOf(caption, Counters(), none, Words), std::nullopt)
            << static_cast<int>(caption);
    }
    // The generation comes from the counters, so it has its caption even when no feature has
    // numbers.
    EXPECT_EQ(CaptionOf(CounterCaption::Generation, Counters(), none, Words),
              (CounterText{"12", "12"}));
}

// The place in each list decides which item a word names, and the labels mix full-width, plain and
// missing colons on purpose.
ItemWords Items() {
    return {"タイトル",
            "盤面の%1行目",
            {"制限時間：", "Starting cells:", "c", "d", "e", "f:", "g："},
            {"時間", "手持ちセル", "手持ち増加時間", "赤増加時間"}};
}

TEST(CaptionsTest, ItemsAreNamedByTheirKind) {
    // Rows are named from 1 while their items count from the first row: offset 49 becomes row 50.
    const std::pair<std::int32_t, std::string> cases[] = {
        {TitleItem, "タイトル"},
        {FirstRowItem, "盤面の1行目"},
        {FirstRowItem + 49, "盤面の50行目"},
        // A setting by its label, without the colon that ends it, full-width or not.
        {FirstSettingsItem, "制限時間"},
        {FirstSettingsItem + 1, "Starting cells"},
        {FirstSettingsItem + 2, "c"},
        {FirstSettingsItem + 6, "g"},
        {FirstCounterItem, "時間"},
        {FirstCounterItem + 3, "赤増加時間"},
    };
    for (const auto& [item, name] : cases) {
        EXPECT_EQ(ItemName(item, Items()), name) << item;
    }
}

TEST(CaptionsTest, EveryMarkOfTheRowIsReplaced) {
    ItemWords words = Items();
    words.Row = "%1/%1";
    EXPECT_EQ(ItemName(FirstRowItem + 9, words), "10/10");
}

TEST(CaptionsTest, OnlyTheColonThatEndsALabelIsTakenAway) {
    // One colon at most goes, and only from the end: a doubled one keeps its first, and "a:b"
    // stays whole. The full-width colon takes several bytes in UTF-8, which must go together.
    const std::pair<std::string, std::string> cases[] = {
        {"Time limit:", "Time limit"},
        {"赤の数：", "赤の数"},
        {"a:b", "a:b"},
        {"時間：：", "時間："},
        {"", ""},
        {"：", ""},
    };
    for (const auto& [caption, name] : cases) {
        EXPECT_EQ(WithoutColon(caption), name) << caption;
    }
}

} // namespace
} // namespace kelvoran
