// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchPosition.h"

namespace kelvoran {

// Steps a match until one step ends it or the count runs out; zero or fewer steps change nothing.
std::optional<MatchOutcome> MatchPosition::Run(std::int64_t steps, RandomSource& random) {
    for (std::int64_t i = 0; i < steps; ++i) {
        if (const std::optional<MatchOutcome> end = Step(random)) {
            return end;
        }
    }
    return std::nullopt;
}

} // namespace kelvoran
