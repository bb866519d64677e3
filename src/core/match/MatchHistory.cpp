// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchHistory.h"

#include <algorithm>
#include <cassert>

namespace kelvoran {

// Keeps a match's blue and red counts in a bounded list of spans. Start opens the list with one
// generation; Record then widens the last span until it is full and opens another after it. When
// no slot is left, Merge halves the list and doubles the span length.
void MatchHistory::Start(std::int64_t generation, std::int64_t blue, std::int64_t red) {
    spans_.clear();
    spans_.reserve(MaxSpans);
    spanLength_ = 1;
    spans_.push_back({generation, 1, blue, blue, blue, red, red, red, false});
    ++version_;
}

void MatchHistory::Record(std::int64_t generation, std::int64_t blue, std::int64_t red,
                          bool reinforced) {
    if (spans_.empty() || spans_.back().Count >= spanLength_) {
        if (spans_.size() == MaxSpans) {
            // From 2048 spans of 1 this leaves 1024 of 2, all full, so the test below opens span
            // 1025.
            Merge();
        }
    }
    if (spans_.empty() || spans_.back().Count >= spanLength_) {
        spans_.push_back({generation, 1, blue, blue, blue, red, red, red, reinforced});
    } else {
        Span& span = spans_.back();
        // The generation is not looked at here, so calls must come in order and without gaps for
        // First and Count to stay true.
        span.Count += 1;
        span.MinBlue = std::min(span.MinBlue, blue);
        span.MaxBlue = std::max(span.MaxBlue, blue);
        span.LastBlue = blue;
        span.MinRed = std::min(span.MinRed, red);
        span.MaxRed = std::max(span.MaxRed, red);
        span.LastRed = red;
        span.Reinforced = span.Reinforced || reinforced;
    }
    ++version_;
}

// Every two neighbouring spans become one of twice the length.
void MatchHistory::Merge() {
    // With an odd count, the loop would drop the last span.
    assert(spans_.size() % 2 == 0);
    std::vector<Span> merged;
    merged.reserve(MaxSpans);
    for (std::size_t i = 0; i + 1 < spans_.size(); i += 2) {
        const Span& a = spans_[i];
        const Span& b = spans_[i + 1];
        merged.push_back({a.First, a.Count + b.Count, std::min(a.MinBlue, b.MinBlue),
                          std::max(a.MaxBlue, b.MaxBlue), b.LastBlue, std::min(a.MinRed, b.MinRed),
                          std::max(a.MaxRed, b.MaxRed), b.LastRed, a.Reinforced || b.Reinforced});
    }
    spans_ = std::move(merged);
    spanLength_ *= 2;
}

} // namespace kelvoran
