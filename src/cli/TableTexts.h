// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/MatchSettings.h"

#include <string>
#include <string_view>
#include <vector>

// The texts of kelvoran-cli's tables (its commands, its options) are written once, and what
// they say of the game's own tables (the settings, the players) is made from those: a text
// holds a mark where such a list goes, and Filled puts the list in.
//
//     @SETTINGS@       T,I,CP,CA,RI,RP,RL        the letters of --settings
//     @SETTING_COUNT@  seven
//     @SETTING_LIST@   the time limit, ... and the red gain level
//     @DEFAULTS@       1000,30,100,5,5,200,0     what the settings screen first offers
//     @PLAYERS@        none|random|rollout
//     @PLAYER_CHOICE@  none, random or rollout
//     @PLAYED_BY@      by nobody (none, unless told), by ..., or by ... (rollout)
//
// @RULES@, the folder the rule tables are installed in, is put into the manual page by
// WithRuleFolder alone, as the installer chooses it; the help says instead where they are
// when it runs (HelpText.h).

namespace kelvoran {

// The text with every mark above replaced by what it stands for.
std::string Filled(std::string_view text);

// The text with every @RULES@ replaced by the folder the rule tables are installed in.
std::string WithRuleFolder(std::string_view text);

// The text with every mark replaced by the words by.
std::string Replaced(std::string text, std::string_view mark, std::string_view by);

// The words one after another, between each two ", " and before the last one last: "a, b
// and c" for " and ".
std::string Listed(const std::vector<std::string>& words, std::string_view last);

// The settings as --settings takes them: the numbers in record order, separated by commas.
std::string SettingsText(const MatchSettings& settings);

// The lines of a paragraph broken afresh: every line indented as the first, as many words on
// each as fit in width columns, but a word with a hyphen in it never ends a line (it goes to
// the next), as the help has always been written, and the file name - never starts one (the
// word before it goes along). A word longer than a line stands alone.
std::string Refilled(std::string_view paragraph, std::size_t width);

// How many columns a line of UTF-8 text takes on a terminal: one for each character, and two
// for each that East Asian scripts write wide, as the Japanese ones.
std::size_t Columns(std::string_view text);

} // namespace kelvoran
