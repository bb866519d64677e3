// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandTable.h"
#include "core/match/Challenge.h"

#include <optional>
#include <string>
#include <variant>

// What the commands that take a challenge share: how a code given on the command line is
// read, and the computer's par that play gives for one.

namespace kelvoran {

// A command line wrong in a way only its command could tell, said for that command.
UsageError CommandLineProblem(const CliRequest& request, const std::string& problem);

// The challenge of a code the command line gives: as the value of --challenge (asOption),
// which must have a match to play, or as the command's word. None when none is given; what
// is wrong with it when it is no code.
std::variant<std::optional<Challenge>, UsageError>
ChallengeGiven(const CliRequest& request, const std::optional<std::string>& code, bool asOption);

// play --challenge: the par of the player for the challenge, and its match as a replay when
// -o asks for it.
Outcome ParCommand(const CliRequest& request, const Challenge& challenge, Io& io);

} // namespace kelvoran
