// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/Player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvoran {

// How hard the rollout player thinks.
struct RolloutTuning {
    // Every candidate is first screened by one future of this many generations, the same
    // future for all; at most Screened of them, chosen at random when there are more.
    std::int32_t Screened = 400;
    std::int32_t ScreenDepth = 50;
    // The best few of the screen, and placing nothing, are then played through several
    // futures of their own, each with another red to come.
    std::int32_t Finalists = 16;
    std::int32_t Futures = 4;
    std::int32_t FutureDepth = 150;
    // How a future that has not ended is judged: each blue cell is worth this much against
    // a red one.
    double BlueWorth = 0.5;
};

// The strong player. It places one small shape of three cells at a time, on the edge of the
// ground where it may place (two places from red, where the shape meets red the generation
// after it has turned blue), and chooses the shape by trying it out: every candidate is
// screened by a short future of the match, and the best few are judged, beside placing
// nothing, by the average of several futures, in which red is sprinkled in at random as
// the match's own reinforcements would sprinkle it.
class RolloutPlayer final : public Player {
public:
    // The shapes are the six ways three cells can touch: two lines and four corners.
    static constexpr std::int32_t ShapeCells = 3;
    using Shape = std::array<Place, ShapeCells>;

    explicit RolloutPlayer(std::uint64_t seed, const RolloutTuning& tuning = {});

    std::vector<Place> Decide(const MatchState& position) override;

    // The shapes the player may place, each as the places it covers from its anchor.
    static const std::array<Shape, 6>& Shapes();
    // Every shape the player considers in a position: all three places free to be placed
    // on, at least one of them on the edge of that ground, two places from red. Each once,
    // shape by shape in the order of Shapes(), anchors in reading order.
    static std::vector<Shape> EdgeShapes(const MatchState& position);

private:
    struct Candidate {
        Shape Cells;
        double Screen = 0;
        double Judged = 0;
        std::uint32_t Order = 0; // settles ties, so that a decision never depends on sorting
    };

    void FindCandidates(const MatchState& position, std::uint64_t seed);
    template <typename Visit>
    static void ForEachEdgeShape(const MatchState& position, Visit visit);
    double Judge(const MatchState& position, const Candidate* candidate,
                 const SplitMixRandom& future, std::int32_t depth) const;

    std::uint64_t seed_;
    RolloutTuning tuning_;
    std::vector<Candidate> candidates_; // kept between decisions, to spare the allocations
};

} // namespace kelvoran
