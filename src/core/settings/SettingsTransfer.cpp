// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/SettingsTransfer.h"

#include "core/settings/Numbers.h"

#include <optional>

namespace kelvoran {

// Carries a settings record to a set of inputs and back by walking SettingsFieldTable, whose
// member pointers let one loop serve every field in each direction.
void ShowSettings(MatchSettings& settings, bool& settingsReady, SettingsInputs& inputs) {
    if (!settingsReady) {
        settingsReady = true;
        settings = DefaultSettings;
    }
    for (const SettingsField& field : SettingsFieldTable) {
        const std::int32_t value = settings.*field.Member;
        if (field.Kind == InputKind::TextBox) {
            inputs.SetText(field, DecimalText(value));
        } else {
            inputs.Select(field, NearestLevel(value));
        }
    }
}

bool ReadSettings(MatchSettings& settings, const SettingsInputs& inputs) {
    // Values gather in a copy, so a text that fails in a later field leaves settings untouched
    // even though earlier fields were already read.
    MatchSettings read = settings;
    for (const SettingsField& field : SettingsFieldTable) {
        if (field.Kind == InputKind::TextBox) {
            const std::optional<std::int32_t> value =
                RoundToInt32(LeadingNumber(inputs.Text(field)));
            if (!value) {
                return false;
            }
            read.*field.Member = *value;
        } else {
            // The index is stored as it comes: a list with nothing selected puts -1 in the record.
            read.*field.Member = inputs.SelectedIndex(field);
        }
    }
    settings = read;
    return true;
}

} // namespace kelvoran
