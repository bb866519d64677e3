// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/SettingsTransfer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// Stands in for the settings screen: keeps what is written and logs the order of writes.
class FakeInputs : public SettingsInputs {
public:
    std::string Text(SettingsInput box) const override {
        EXPECT_EQ(FieldOf(box).Kind, InputKind::TextBox);
        return texts.at(box);
    }
    void SetText(SettingsInput box, std::string_view text) override {
        EXPECT_EQ(FieldOf(box).Kind, InputKind::TextBox);
        texts[box] = std::string(text);
        writes.push_back(box);
    }
    std::int32_t SelectedIndex(SettingsInput list) const override {
        EXPECT_EQ(FieldOf(list).Kind, InputKind::List);
        return selected.at(list);
    }
    void Select(SettingsInput list, std::int32_t index) override {
        EXPECT_EQ(FieldOf(list).Kind, InputKind::List);
        selected[list] = index;
        writes.push_back(list);
    }

    std::map<SettingsInput, std::string> texts;
    std::map<SettingsInput, std::int32_t> selected;
    std::vector<SettingsInput> writes;
};

using enum SettingsInput;

TEST(ShowSettingsTest, FirstTimeAppliesTheDefaultsAndShowsThemInRecordOrder) {
    MatchSettings settings;
    bool settingsReady = false;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_TRUE(settingsReady);
    EXPECT_EQ(settings, DefaultSettings);
    EXPECT_EQ(inputs.writes,
              (std::vector<SettingsInput>{txtSeigen, txtShokibrue, txtJikanbrue, txtRyoubrue,
                                          cboShokired, txtJikanred, cboRyoured}));
    EXPECT_EQ(inputs.texts, (std::map<SettingsInput, std::string>{{txtSeigen, "1000"},
                                                                  {txtShokibrue, "30"},
                                                                  {txtJikanbrue, "100"},
                                                                  {txtRyoubrue, "5"},
                                                                  {txtJikanred, "200"}}));
    EXPECT_EQ(inputs.selected,
              (std::map<SettingsInput, std::int32_t>{{cboShokired, 5}, {cboRyoured, 0}}));
}

TEST(ShowSettingsTest, FirstTimeReplacesWhatASavedGameBrought) {
    MatchSettings settings{60000, 1, 2, 3, 4, 5, 6};
    bool settingsReady = false;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_EQ(settings, DefaultSettings);
    EXPECT_EQ(inputs.texts[txtSeigen], "1000");
}

TEST(ShowSettingsTest, LaterTimesShowTheRecordAsItStands) {
    MatchSettings settings{60000, -1, 0, 101, 2, 50000, 6};
    bool settingsReady = true;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_TRUE(settingsReady);
    EXPECT_EQ(settings, (MatchSettings{60000, -1, 0, 101, 2, 50000, 6}));
    EXPECT_EQ(inputs.texts, (std::map<SettingsInput, std::string>{{txtSeigen, "60000"},
                                                                  {txtShokibrue, "-1"},
                                                                  {txtJikanbrue, "0"},
                                                                  {txtRyoubrue, "101"},
                                                                  {txtJikanred, "50000"}}));
    EXPECT_EQ(inputs.selected,
              (std::map<SettingsInput, std::int32_t>{{cboShokired, 2}, {cboRyoured, 6}}));
}

TEST(ShowSettingsTest, LevelOutsideTheListSelectsTheNearestEntry) {
    MatchSettings settings = DefaultSettings;
    settings.RedInitialLevel = 9;
    settings.RedGainLevel = -4;
    bool settingsReady = true;
    FakeInputs inputs;

    ShowSettings(settings, settingsReady, inputs);

    EXPECT_EQ(inputs.selected[cboShokired], 6);
    EXPECT_EQ(inputs.selected[cboRyoured], 0);
    // Only what is shown is adjusted; the record keeps its values until start game.
    EXPECT_EQ(settings.RedInitialLevel, 9);
    EXPECT_EQ(settings.RedGainLevel, -4);
}

FakeInputs InputsWith(std::map<SettingsInput, std::string> texts, std::int32_t initialLevel,
                      std::int32_t gainLevel) {
    FakeInputs inputs;
    inputs.texts = std::move(texts);
    inputs.selected = {{cboShokired, initialLevel}, {cboRyoured, gainLevel}};
    return inputs;
}

TEST(ReadSettingsTest, CommitsEachTextAsItsLeadingNumberRoundedHalvesToEven) {
    const FakeInputs inputs = InputsWith({{txtSeigen, "2.5"},
                                          {txtShokibrue, "3.5"},
                                          {txtJikanbrue, "99.5"},
                                          {txtRyoubrue, " 7 "},
                                          {txtJikanred, "１２"}},
                                         3, 6);
    MatchSettings settings;

    ASSERT_TRUE(ReadSettings(settings, inputs));

    EXPECT_EQ(settings, (MatchSettings{2, 4, 100, 7, 3, 12, 6}));
}

TEST(ReadSettingsTest, RoundTripsWhatShowSettingsShowed) {
    const MatchSettings records[] = {
        DefaultSettings,
        {0, 0, 0, 1, 0, 0, 0},
        {50000, 100, 50000, 100, 6, 50000, 6},
        {60000, -5, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(), 1, 7, 2},
    };
    for (const MatchSettings& record : records) {
        MatchSettings settings = record;
        bool settingsReady = true;
        FakeInputs inputs;
        ShowSettings(settings, settingsReady, inputs);

        MatchSettings read;
        ASSERT_TRUE(ReadSettings(read, inputs));
        EXPECT_EQ(read, record);
    }
}

TEST(ReadSettingsTest, ListWithNothingSelectedCommitsMinusOne) {
    const FakeInputs inputs = InputsWith({{txtSeigen, "0"},
                                          {txtShokibrue, "0"},
                                          {txtJikanbrue, "0"},
                                          {txtRyoubrue, "1"},
                                          {txtJikanred, "0"}},
                                         -1, -1);
    MatchSettings settings = DefaultSettings;
    ASSERT_TRUE(ReadSettings(settings, inputs));
    EXPECT_EQ(settings.RedInitialLevel, -1);
    EXPECT_EQ(settings.RedGainLevel, -1);
}

TEST(ReadSettingsTest, NumberBeyond32BitsCommitsNothing) {
    for (const char* text : {"2147483648", "-2147483649", "1e10", "1e400"}) {
        const FakeInputs inputs = InputsWith({{txtSeigen, "10"},
                                              {txtShokibrue, "20"},
                                              {txtJikanbrue, "30"},
                                              {txtRyoubrue, "40"},
                                              {txtJikanred, text}},
                                             1, 2);
        MatchSettings settings = DefaultSettings;
        EXPECT_FALSE(ReadSettings(settings, inputs)) << text;
        EXPECT_EQ(settings, DefaultSettings) << text;
    }
}

} // namespace
} // namespace kelvoran
