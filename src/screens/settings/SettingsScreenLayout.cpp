// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings/SettingsScreenLayout.h"

#include "core/match/Captions.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelvoran {

// Turns the captions of the settings layout into the translated texts that name and describe a
// field. Both field functions find their labels through ControlsOf and take the text from
// CaptionOf. It translates anew at each call, so the translators must be installed before a text
// is asked for.
QString CaptionOf(SettingsControl control) {
    return QCoreApplication::translate(SettingsScreenContext,
                                       SettingsScreenLayout[control].Caption);
}

QString FieldNameOf(const SettingsField& field) {
    return QString::fromStdString(WithoutColon(CaptionOf(ControlsOf(field).Label).toStdString()));
}

QString FieldDescriptionOf(const SettingsField& field) {
    const SettingControls& controls = ControlsOf(field);
    QStringList told;
    // The time limit has both labels, so its range and note are joined by a space; a list has
    // neither and gives an empty text.
    for (const std::optional<SettingsControl> label : {controls.Range, controls.Note}) {
        if (label) {
            told.append(CaptionOf(*label));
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
