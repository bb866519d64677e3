// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/MatchRecord.h"
#include "core/match/MatchReplay.h"
#include "core/match/ReplayFile.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// How the game screen words challenges and replays in the interface language: its title, why
// a code or a replay is refused, and the computer's result in the end box. The core says
// each as data.

namespace kelvoran {

// What the game screen's title tells: the replay shown, or else the challenge played (its
// code, from a code or taken up from a replay), or neither; and whether the computer plays.
struct TitleSubject {
    std::optional<std::string> Replay;
    std::optional<std::string> Challenge;
    bool Auto = false;
};
QString GameScreenTitle(const TitleSubject& subject);

// Why a text is no challenge code; `code` is the text, as the core was given it.
QString WhyNoChallengeCode(const ChallengeCodeFailure& failure, std::string_view code);
// Why a file's text is no replay, naming its line.
QString WhyNoReplay(const ReplayFailure& failure);
// Why a record is no legal match, naming its line.
QString WhyNoMatch(const MatchRecord& record, const RecordFault& fault);

// What the end box adds of the computer's result on the same challenge: nothing when its
// match did not end.
QString ParText(const MatchRecord& par);

} // namespace kelvoran
