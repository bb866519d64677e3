// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A match's record carried in a link's fragment (#replay=...), so that a replay can be sent
// as a link alone, without a server: the record packed into bits, then written in the 64
// characters that a URL carries as they are (base64url, without padding).
//
// The bits, first to last:
// - the link's format, 4 bits (0);
// - the challenge's code, as the core writes it: its length as (length - 10) / 2 in an
//   exponential Golomb code of order 0, then each character's value in 5 bits;
// - the number of presses (Golomb, order 0), then for each press the generations since the
//   press ahead of it (or since generation 0; Golomb, order 0) and its place as
//   column * 50 + row in 12 bits;
// - the end: 0 still running, 1 won, 2 lost, in 2 bits, and the generations since the last
//   press (Golomb, order 0);
// - zeros up to a whole byte, then a CRC-32 of the bytes before it, 4 bytes, first byte
//   first, so that a link damaged on its way is refused rather than shown as another match.
//
// A press a generation costs its 12 bits and a bit or a few: a default match of a hundred
// presses is a link of some three hundred characters.

namespace kelvoran {

// The format of the links this version of the page writes.
inline constexpr unsigned ReplayLinkFormat = 0;

// The link's text of a record: none for a record without a challenge, or whose presses'
// generations go backwards (the game never records one).
std::optional<std::string> ReplayLinkText(const MatchRecord& record);

// Why a text is no link of a record.
enum class ReplayLinkProblem {
    NotACharacter, // a character that base64url has not
    Damaged,       // the check does not match, or the bits end early or hold no record
    LaterFormat,   // a link of a format that a later version of the page writes
};

// The record a link's text holds, or why it holds none. The record is not told through the
// rules here (CheckRecord does that), but it is one that a replay file can hold.
std::variant<MatchRecord, ReplayLinkProblem> ReadReplayLink(std::string_view text);

} // namespace kelvoran
