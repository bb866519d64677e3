// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings/SettingsScreenLayout.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cassert>

namespace kelvoran {

namespace {

constexpr Rgb Navy{0, 0, 64};
constexpr Rgb BlueText{0, 0, 255};
constexpr Rgb RedText{255, 0, 0};
constexpr Rgb Ground = SettingsScreenGround;
constexpr Rgb Field{128, 255, 255};      // text boxes and lists
constexpr Rgb ButtonFace{180, 180, 180}; // the usual colour of an active window border
constexpr std::optional<Rgb> Platform;

constexpr int Size = 16; // 12 pt at 96 dpi

using enum ControlKind;

} // namespace

// Laid out in twips at 15 to a pixel; a position that falls between pixels is taken to
// the nearest one.
// clang-format off
const std::array<ControlSpec, 25> SettingsScreenLayout{{
    // name, kind, x, y, width, height, caption, text, background, font, bold, tab
    {"Label1", CaptionLabel, {40, 16, 366, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "設定を選択後、[ゲーム開始]ボタンを押してください"), Navy, Ground, Size, true},
    {"Label4", LeadingLabel, {88, 56, 77, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "制限時間："), Navy, Ground, Size, true},
    {"txtSeigen", TextBox, {176, 56, 113, 25}, "", Platform, Field, Size, false, 1},
    {"Label8", CaptionLabel, {296, 56, 133, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から50000まで）"), Navy, Ground, Size, true},
    {"Label5", CaptionLabel, {176, 88, 207, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0のとき制限はなくなります）"), Navy, Ground, Size, true},
    {"Label6", LeadingLabel, {57, 128, 108, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "初期持ちセル："), BlueText, Ground, Size, true},
    {"txtShokibrue", TextBox, {176, 128, 113, 25}, "", Platform, Field, Size, false, 2},
    {"Label9", CaptionLabel, {296, 128, 115, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から100まで）"), BlueText, Ground, Size, true},
    {"Label7", LeadingLabel, {7, 160, 159, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "手持ちセル増加時間："), BlueText, Ground, Size, true},
    {"txtJikanbrue", TextBox, {176, 160, 113, 25}, "", Platform, Field, Size, false, 3},
    {"Label10", CaptionLabel, {296, 160, 133, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から50000まで）"), BlueText, Ground, Size, true},
    {"Label2", CaptionLabel, {176, 192, 188, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0のとき増えなくなります）"), BlueText, Ground, Size, true},
    {"Label11", LeadingLabel, {23, 216, 142, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "手持ちセル増加量："), BlueText, Ground, Size, true},
    {"txtRyoubrue", TextBox, {176, 216, 113, 25}, "", Platform, Field, Size, false, 4},
    {"Label12", CaptionLabel, {296, 216, 115, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（1から100まで）"), BlueText, Ground, Size, true},
    {"Label3", LeadingLabel, {71, 264, 94, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "赤の初期量："), RedText, Ground, Size, true},
    {"cboShokired", List, {176, 264, 113, 24}, "", Platform, Field, Size, false, 5},
    {"Label13", LeadingLabel, {24, 296, 141, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "赤増加までの時間："), RedText, Ground, Size, true},
    {"txtJikanred", TextBox, {176, 296, 113, 25}, "", Platform, Field, Size, false, 6},
    {"Label14", CaptionLabel, {296, 296, 133, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0から50000まで）"), RedText, Ground, Size, true},
    {"Label15", CaptionLabel, {176, 328, 188, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "（0のとき増えなくなります）"), RedText, Ground, Size, true},
    {"Label16", LeadingLabel, {88, 352, 77, 16}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "赤増加量："), RedText, Ground, Size, true},
    {"cboRyoured", List, {176, 352, 113, 24}, "", Platform, Field, Size, false, 7},
    {"cmdStart", Button, {32, 400, 161, 33}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "ゲーム開始(&S)"), Platform, ButtonFace, Size, true, 8},
    {"cmdEnd", Button, {240, 400, 161, 33}, QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "終了する(&E)"), Platform, ButtonFace, Size, true, 9},
}};
// clang-format on

namespace {

// Each field of the record: its input control, the label that names it on the screen, and the
// labels beside it that tell its range and what 0 means.
struct FieldControls {
    SettingsInput Input;
    const char* Control;
    const char* Label; // the caption label in front of the input
    const char* Range; // none for a list
    const char* Note;  // none where 0 means nothing of its own
};

// clang-format off
constexpr std::array<FieldControls, 7> FieldControlTable{{
    {SettingsInput::txtSeigen,    "txtSeigen",    "Label4",  "Label8",  "Label5"},
    {SettingsInput::txtShokibrue, "txtShokibrue", "Label6",  "Label9",  nullptr},
    {SettingsInput::txtJikanbrue, "txtJikanbrue", "Label7",  "Label10", "Label2"},
    {SettingsInput::txtRyoubrue,  "txtRyoubrue",  "Label11", "Label12", nullptr},
    {SettingsInput::cboShokired,  "cboShokired",  "Label3",  nullptr,   nullptr},
    {SettingsInput::txtJikanred,  "txtJikanred",  "Label13", "Label14", "Label15"},
    {SettingsInput::cboRyoured,   "cboRyoured",   "Label16", nullptr,   nullptr},
}};
// clang-format on
static_assert(FieldControlTable.size() == SettingsFieldTable.size());

const FieldControls& ControlsOf(SettingsInput input) {
    const auto* controls =
        std::find_if(FieldControlTable.begin(), FieldControlTable.end(),
                     [input](const FieldControls& entry) { return entry.Input == input; });
    assert(controls != FieldControlTable.end());
    return *controls;
}

// The caption of a label of the table, in the interface language.
QString CaptionOf(std::string_view label) {
    const auto* control =
        std::find_if(SettingsScreenLayout.begin(), SettingsScreenLayout.end(),
                     [label](const ControlSpec& row) { return row.Name == label; });
    assert(control != SettingsScreenLayout.end());
    return QCoreApplication::translate(SettingsScreenContext, control->Caption);
}

} // namespace

const char* ControlNameOf(SettingsInput input) {
    return ControlsOf(input).Control;
}

const char* LabelNameOf(SettingsInput input) {
    return ControlsOf(input).Label;
}

QString FieldNameOf(SettingsInput input) {
    QString caption = CaptionOf(ControlsOf(input).Label);
    // The colon is a full-width one in Japanese.
    if (caption.endsWith(u'：') || caption.endsWith(u':')) {
        caption.chop(1);
    }
    return caption;
}

QString FieldDescriptionOf(SettingsInput input) {
    const FieldControls& controls = ControlsOf(input);
    QStringList told;
    for (const char* label : {controls.Range, controls.Note}) {
        if (label != nullptr) {
            told.append(CaptionOf(label));
        }
    }
    return told.join(QLatin1Char(' '));
}

// clang-format off
const std::array<const char*, LevelCount> LevelTexts{{
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "とても少ない"),
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "少ない"),
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "少し少ない"),
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "普通"),
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "少し多い"),
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "多い"),
    QT_TRANSLATE_NOOP("kelvoran::SettingsScreen", "とても多い"),
}};
// clang-format on

} // namespace kelvoran
