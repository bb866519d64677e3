// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/MatchSettings.h"

#include <string>
#include <string_view>

namespace kelvoran {

// The inputs that show the settings, one a field of SettingsFieldTable, as the record sees
// them: a text box for a number, a pick-only list for a level. The settings screen and the
// page implement this; tests use a fake.
class SettingsInputs {
public:
    virtual ~SettingsInputs() = default;

    // For the fields typed into a text box.
    virtual std::string Text(const SettingsField& box) const = 0;
    virtual void SetText(const SettingsField& box, std::string_view text) = 0;

    // For the fields picked from a list: the index of the selected entry, -1 when none is
    // selected.
    virtual std::int32_t SelectedIndex(const SettingsField& list) const = 0;
    virtual void Select(const SettingsField& list, std::int32_t index) = 0;
};

// Fills the inputs from the record, in record order. The first time (settingsReady false)
// it first sets settingsReady and replaces the whole record with DefaultSettings. A level
// outside 0 .. 6 selects the nearest entry of its list.
void ShowSettings(MatchSettings& settings, bool& settingsReady, SettingsInputs& inputs);

// Commits the inputs into the record, in record order: each text box as its leading number
// rounded to a 32-bit integer, each list as its selected index. It validates nothing, since
// the settings screen's change checks keep every text a number within its range. Should a
// text's number still not fit in 32 bits, nothing is committed and the answer is false.
[[nodiscard]] bool ReadSettings(MatchSettings& settings, const SettingsInputs& inputs);

} // namespace kelvoran
