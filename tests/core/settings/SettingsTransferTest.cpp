// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/SettingsTransfer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// The fields by their place in SettingsFieldTable, which is the record's order.
enum Field : std::size_t {
    // Counting from 0 without gaps lets these values serve directly as the std::size_t keys that
    // FieldIndex gives FakeInputs. A field that moves in the table has to move here too, or the
    // expectations below name the wrong input.
    TimeLimit,
    InitialCells,
    CellGainPeriod,
    CellGainAmount,
    RedInitialLevel,
    RedGainPeriod,
    RedGainLevel,
};

// Stands in for the settings screen: keeps what is written and logs the order of writes.
class FakeInputs : public SettingsInputs {
public:
    // The kind check is a non-fatal EXPECT, so asking for a list's text records a failure and
    // carries on. The lookup then uses at(), which throws for a box that was never filled, so a
    // missing text can't pass as an empty one.
    std::string Text(const SettingsField& box) const override {
        EXPECT_EQ(box.Kind, InputKind::TextBox);
        return texts.at(FieldIndex(box));
    }
    void SetText(const SettingsField& box, std::string_view text) override {
        EXPECT_EQ(box.Kind, InputKind::TextBox);
        // The view is copied into an owned string, since the characters it points at need not
        // outlive the call.
        texts[FieldIndex(box)] = std::string(text);
        writes.push_back(FieldIndex(box));
    }
    std::int32_t SelectedIndex(const SettingsField& list) const override {
        EXPECT_EQ(list.Kind, InputKind::List);
        return selected.at(FieldIndex(list));
    }
    void Select(const SettingsField& list, std::int32_t index) override {
        EXPECT_EQ(list.Kind, InputKind::List);
        selected[FieldIndex(list)] = index;
        writes.push_back(FieldIndex(list));
    }

    std::map<std::size_t, std::string> texts;
    std::map<std::size_t, std::int32_t> selected;
    // Only SetText and Select append here. A test that fills the two maps directly leaves this log
    // empty.
    std::vector<std::size_t> writes;
};

TEST(ShowSettingsTest, FirstTimeAppliesTheDefaultsAndShowsThemInRecordOrder) {
    MatchSettings settings;
    bool settingsReady = false;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_TRUE(settingsReady);
    EXPECT_EQ(settings, DefaultSettings);
    // Comparing the whole vector checks order and number of writes together. A field written twice
    // would look right in the maps but fails here.
    EXPECT_EQ(inputs.writes,
              (std::vector<std::size_t>{TimeLimit, InitialCells, CellGainPeriod, CellGainAmount,
                                        RedInitialLevel, RedGainPeriod, RedGainLevel}));
    EXPECT_EQ(inputs.texts, (std::map<std::size_t, std::string>{{TimeLimit, "1000"},
                                                                {InitialCells, "30"},
                                                                {CellGainPeriod, "100"},
                                                                {CellGainAmount, "5"},
                                                                {RedGainPeriod, "200"}}));
    EXPECT_EQ(inputs.selected,
              (std::map<std::size_t, std::int32_t>{{RedInitialLevel, 5}, {RedGainLevel, 0}}));
}

TEST(ShowSettingsTest, FirstTimeReplacesWhatASavedGameBrought) {
    // Each of the seven values differs from its default, so a field left unreplaced breaks the
    // comparison with DefaultSettings.
    MatchSettings settings{60000, 1, 2, 3, 4, 5, 6};
    bool settingsReady = false;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_EQ(settings, DefaultSettings);
    EXPECT_EQ(inputs.texts[TimeLimit], "1000");
}

TEST(ShowSettingsTest, LaterTimesShowTheRecordAsItStands) {
    // With the flag already true the record must survive untouched, and values such as -1 and
    // 60000 must appear as plain decimal text, not pulled into a range.
    MatchSettings settings{60000, -1, 0, 101, 2, 50000, 6};
    bool settingsReady = true;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_TRUE(settingsReady);
    EXPECT_EQ(settings, (MatchSettings{60000, -1, 0, 101, 2, 50000, 6}));
    EXPECT_EQ(inputs.texts, (std::map<std::size_t, std::string>{{TimeLimit, "60000"},
                                                                {InitialCells, "-1"},
                                                                {CellGainPeriod, "0"},
                                                                {CellGainAmount, "101"},
                                                                {RedGainPeriod, "50000"}}));
    EXPECT_EQ(inputs.selected,
              (std::map<std::size_t, std::int32_t>{{RedInitialLevel, 2}, {RedGainLevel, 6}}));
}

// The list entries run from 0 to 6, so 9 shows as 6 and -4 shows as 0.
TEST(ShowSettingsTest, LevelOutsideTheListSelectsTheNearestEntry) {
    MatchSettings settings = DefaultSettings;
    settings.RedInitialLevel = 9;
    settings.RedGainLevel = -4;
    bool settingsReady = true;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_EQ(inputs.selected[RedInitialLevel], 6);
    EXPECT_EQ(inputs.selected[RedGainLevel], 0);
    // Only what is shown is adjusted; the record keeps its values until start game.
    EXPECT_EQ(settings.RedInitialLevel, 9);
    EXPECT_EQ(settings.RedGainLevel, -4);
}

// Fills the maps directly instead of calling the setters, so a reading test depends on nothing
// ShowSettings does. The two levels go in as list selections, the rest as texts.
FakeInputs InputsWith(std::map<std::size_t, std::string> texts, std::int32_t initialLevel,
                      std::int32_t gainLevel) {
    FakeInputs inputs;
    inputs.texts = std::move(texts);
    inputs.selected = {{RedInitialLevel, initialLevel}, {RedGainLevel, gainLevel}};
    return inputs;
}

TEST(ReadSettingsTest, CommitsEachTextAsItsLeadingNumberRoundedHalvesToEven) {
    // Ties go to the even neighbour: 2.5 gives 2, while 3.5 gives 4 and 99.5 gives 100. Blanks
    // around 7 are ignored, and full-width digits read as 12.
    const FakeInputs inputs = InputsWith({{TimeLimit, "2.5"},
                                          {InitialCells, "3.5"},
                                          {CellGainPeriod, "99.5"},
                                          {CellGainAmount, " 7 "},
                                          {RedGainPeriod, "１２"}},
                                         3, 6);
    MatchSettings settings;

    ASSERT_TRUE(ReadSettings(settings, inputs));

    EXPECT_EQ(settings, (MatchSettings{2, 4, 100, 7, 3, 12, 6}));
}

TEST(ReadSettingsTest, RoundTripsWhatShowSettingsShowed) {
    // Levels here stay within 0 to 6, because ShowSettings would show any other level as the
    // nearest entry and the record could not come back equal. The other fields may hold any 32-bit
    // value, including both extremes.
    const MatchSettings records[] = {
        DefaultSettings,
        {0, 0, 0, 1, 0, 0, 0},
        {50000, 100, 50000, 100, 6, 50000, 6},
        {60000, -5, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(), 1, 7, 2},
    };
    for (const MatchSettings& record : records) {
        MatchSettings settings = record;
        // Were this false, ShowSettings would put the defaults in place of the record under test.
        bool settingsReady = true;
        FakeInputs inputs;
        ShowSettings(settings, settingsReady, inputs);

        MatchSettings read;
        ASSERT_TRUE(ReadSettings(read, inputs));
        EXPECT_EQ(read, record);
    }
}

// A selection of -1 is committed as it stands and the read still succeeds; the pull to the nearest
// entry happens only when showing. Starting from default levels 5 and 0 proves that both were
// overwritten.
TEST(ReadSettingsTest, ListWithNothingSelectedCommitsMinusOne) {
    const FakeInputs inputs = InputsWith({{TimeLimit, "0"},
                                          {InitialCells, "0"},
                                          {CellGainPeriod, "0"},
                                          {CellGainAmount, "1"},
                                          {RedGainPeriod, "0"}},
                                         -1, -1);
    MatchSettings settings = DefaultSettings;
    ASSERT_TRUE(ReadSettings(settings, inputs));
    EXPECT_EQ(settings.RedInitialLevel, -1);
    EXPECT_EQ(settings.RedGainLevel, -1);
}

TEST(ReadSettingsTest, NumberBeyond32BitsCommitsNothing) {
    // The first two lie just one past either end of the 32-bit range. 1e10 gets there through its
    // exponent, and 1e400 is too large even for a double.
    for (const char* text : {"2147483648", "-2147483649", "1e10", "1e400"}) {
        const FakeInputs inputs = InputsWith({{TimeLimit, "10"},
                                              {InitialCells, "20"},
                                              {CellGainPeriod, "30"},
                                              {CellGainAmount, "40"},
                                              {RedGainPeriod, text}},
                                             1, 2);
        MatchSettings settings = DefaultSettings;
        EXPECT_FALSE(ReadSettings(settings, inputs)) << text;
        // The bad text sits in the last text box, after four valid ones. Had fields been stored as
        // they were read, TimeLimit would already be 10 instead of 1000, so equality shows that a
        // failed read leaves the whole record alone.
        EXPECT_EQ(settings, DefaultSettings) << text;
    }
}

} // namespace
} // namespace kelvoran
