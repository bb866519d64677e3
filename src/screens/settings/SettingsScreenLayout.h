// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/MatchSettings.h"
#include "screens/widgets/Layout.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

namespace kelvoran {

// The window's own background.
inline constexpr Rgb SettingsScreenGround{0, 192, 192};

// The settings screen's texts are translated in the context of its class.
inline constexpr const char* SettingsScreenContext = "kelvoran::SettingsScreen";

// The controls of the settings screen, in the order of its layout.
enum class SettingsControl {
    Label1,
    Label4,
    txtSeigen,
    Label8,
    Label5,
    Label6,
    txtShokibrue,
    Label9,
    Label7,
    txtJikanbrue,
    Label10,
    Label2,
    Label11,
    txtRyoubrue,
    Label12,
    Label3,
    cboShokired,
    Label13,
    txtJikanred,
    Label14,
    Label15,
    Label16,
    cboRyoured,
    cmdStart,
    cmdEnd,
};

// Every control of the settings screen, as it was laid out in twips at 15 to a pixel; a
// position that falls between pixels is taken to the nearest one.
inline constexpr auto SettingsScreenLayout = [] {
    constexpr Rgb Navy{0, 0, 64};
    constexpr Rgb BlueText{0, 0, 255};
    constexpr Rgb RedText{255, 0, 0};
    constexpr Rgb Ground = SettingsScreenGround;
    constexpr Rgb Field{128, 255, 255};      // text boxes and lists
    constexpr Rgb ButtonFace{180, 180, 180}; // the usual colour of an active window border
    constexpr std::optional<Rgb> Platform;
    constexpr int Size = 16; // 12 pt at 96 dpi
    using enum SettingsControl;
    using enum ControlKind;
    // clang-format off
    return Layout<SettingsControl>({
        // control, name, kind, x, y, width, height, caption, text, background, font, bold, tab
        {Label1, "Label1", CaptionLabel, {40, 16, 366, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "設定を選択後、[ゲーム開始]ボタンを押してください"), Navy, Ground, Size, true},
        {Label4, "Label4", LeadingLabel, {88, 56, 77, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "制限時間："), Navy, Ground, Size, true},
        {txtSeigen, "txtSeigen", TextBox, {176, 56, 113, 25}, "", Platform, Field, Size, false, 1},
        {Label8, "Label8", CaptionLabel, {296, 56, 133, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から50000まで）"), Navy, Ground, Size, true},
        {Label5, "Label5", CaptionLabel, {176, 88, 207, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0のとき制限はなくなります）"), Navy, Ground, Size, true},
        {Label6, "Label6", LeadingLabel, {57, 128, 108, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "初期持ちセル："), BlueText, Ground, Size, true},
        {txtShokibrue, "txtShokibrue", TextBox, {176, 128, 113, 25}, "", Platform, Field, Size, false, 2},
        {Label9, "Label9", CaptionLabel, {296, 128, 115, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から100まで）"), BlueText, Ground, Size, true},
        {Label7, "Label7", LeadingLabel, {7, 160, 159, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "手持ちセル増加時間："), BlueText, Ground, Size, true},
        {txtJikanbrue, "txtJikanbrue", TextBox, {176, 160, 113, 25}, "", Platform, Field, Size, false, 3},
        {Label10, "Label10", CaptionLabel, {296, 160, 133, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から50000まで）"), BlueText, Ground, Size, true},
        {Label2, "Label2", CaptionLabel, {176, 192, 188, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0のとき増えなくなります）"), BlueText, Ground, Size, true},
        {Label11, "Label11", LeadingLabel, {23, 216, 142, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "手持ちセル増加量："), BlueText, Ground, Size, true},
        {txtRyoubrue, "txtRyoubrue", TextBox, {176, 216, 113, 25}, "", Platform, Field, Size, false, 4},
        {Label12, "Label12", CaptionLabel, {296, 216, 115, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（1から100まで）"), BlueText, Ground, Size, true},
        {Label3, "Label3", LeadingLabel, {71, 264, 94, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "赤の初期量："), RedText, Ground, Size, true},
        {cboShokired, "cboShokired", List, {176, 264, 113, 24}, "", Platform, Field, Size, false, 5},
        {Label13, "Label13", LeadingLabel, {24, 296, 141, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "赤増加までの時間："), RedText, Ground, Size, true},
        {txtJikanred, "txtJikanred", TextBox, {176, 296, 113, 25}, "", Platform, Field, Size, false, 6},
        {Label14, "Label14", CaptionLabel, {296, 296, 133, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から50000まで）"), RedText, Ground, Size, true},
        {Label15, "Label15", CaptionLabel, {176, 328, 188, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0のとき増えなくなります）"), RedText, Ground, Size, true},
        {Label16, "Label16", LeadingLabel, {88, 352, 77, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "赤増加量："), RedText, Ground, Size, true},
        {cboRyoured, "cboRyoured", List, {176, 352, 113, 24}, "", Platform, Field, Size, false, 7},
        {cmdStart, "cmdStart", Button, {32, 400, 161, 33}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "ゲーム開始(&S)"), Platform, ButtonFace, Size, true, 8},
        {cmdEnd, "cmdEnd", Button, {240, 400, 161, 33}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "終了する(&E)"), Platform, ButtonFace, Size, true, 9},
    });
    // clang-format on
}();

// The settings screen's controls, as its window has laid them out.
using SettingsScreenControls = LaidOut<SettingsScreenLayout>;

// Which controls show a setting: its input, the label that names it on the screen, and the
// labels beside it that tell its range and what 0 means.
struct SettingControls {
    std::int32_t MatchSettings::*Setting; // as SettingsFieldTable has it
    SettingsControl Input;
    SettingsControl Label;                // the caption label in front of the input
    std::optional<SettingsControl> Range; // none for a list
    std::optional<SettingsControl> Note;  // none where 0 means nothing of its own
};

// A row for each row of SettingsFieldTable, in its order.
inline constexpr auto SettingControlTable = [] {
    using enum SettingsControl;
    constexpr std::optional<SettingsControl> None;
    // clang-format off
    return std::to_array<SettingControls>({
        {&MatchSettings::TimeLimit,       txtSeigen,    Label4,  Label8,  Label5},
        {&MatchSettings::InitialCells,    txtShokibrue, Label6,  Label9,  None},
        {&MatchSettings::CellGainPeriod,  txtJikanbrue, Label7,  Label10, Label2},
        {&MatchSettings::CellGainAmount,  txtRyoubrue,  Label11, Label12, None},
        {&MatchSettings::RedInitialLevel, cboShokired,  Label3,  None,    None},
        {&MatchSettings::RedGainPeriod,   txtJikanred,  Label13, Label14, Label15},
        {&MatchSettings::RedGainLevel,    cboRyoured,   Label16, None,    None},
    });
    // clang-format on
}();
// Each setting has its row, in the record's order, and is shown in a control of its kind
// next to a label that names it.
static_assert(SettingControlTable.size() == SettingsFieldTable.size());
static_assert([] {
    for (std::size_t i = 0; i < SettingsFieldTable.size(); ++i) {
        const SettingsField& field = SettingsFieldTable[i];
        const SettingControls& controls = SettingControlTable[i];
        const ControlKind input =
            field.Kind == InputKind::TextBox ? ControlKind::TextBox : ControlKind::List;
        if (controls.Setting != field.Member ||
            SettingsScreenLayout[controls.Input].Kind != input ||
            SettingsScreenLayout[controls.Label].Kind != ControlKind::LeadingLabel ||
            controls.Range.has_value() != (field.Kind == InputKind::TextBox)) {
            return false;
        }
    }
    return true;
}());

// The controls that show a setting.
constexpr const SettingControls& ControlsOf(const SettingsField& field) {
    return SettingControlTable[FieldIndex(field)];
}
// What the screen calls a setting, in the interface language: the caption of its label,
// without the colon.
QString FieldNameOf(const SettingsField& field);
// What the screen tells of a setting beside it: its range and what 0 means, if anything.
QString FieldDescriptionOf(const SettingsField& field);
// The caption of a control of the table, in the interface language.
QString CaptionOf(SettingsControl control);

// The entries of the two level lists, from the fewest red cells to the most, as the source
// texts of their translations.
extern const std::array<const char*, LevelCount> LevelTexts;

} // namespace kelvoran
