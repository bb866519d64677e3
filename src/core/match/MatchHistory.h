// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvoran {

// The blue and red counts of a match, generation by generation, for the population chart.
// However long a match runs, the history keeps at most a fixed number of spans: when they
// are all used, neighbouring spans merge, so memory and the cost of drawing stay bounded and
// every generation still counts towards the span that covers it.
class MatchHistory {
public:
    // The generations First .. First + Count - 1, with the extremes and the last counts seen.
    struct Span {
        std::int64_t First = 0;
        std::int64_t Count = 0;
        std::int64_t MinBlue = 0;
        std::int64_t MaxBlue = 0;
        std::int64_t LastBlue = 0;
        std::int64_t MinRed = 0;
        std::int64_t MaxRed = 0;
        std::int64_t LastRed = 0;
        bool Reinforced = false; // red was sprinkled in at a generation of the span
    };

    static constexpr std::size_t MaxSpans = 2048;

    // A new history that starts with the counts of one generation.
    void Start(std::int64_t generation, std::int64_t blue, std::int64_t red);
    // The counts of the next generation.
    void Record(std::int64_t generation, std::int64_t blue, std::int64_t red, bool reinforced);

    const std::vector<Span>& Spans() const { return spans_; }
    // How many generations each span holds (the last one may hold fewer).
    std::int64_t SpanLength() const { return spanLength_; }
    // A number that changes whenever the history does, for a view to tell if it must redraw.
    std::uint64_t Version() const { return version_; }

private:
    void Merge();

    std::vector<Span> spans_;
    std::int64_t spanLength_ = 1;
    std::uint64_t version_ = 0;
};

} // namespace kelvoran
