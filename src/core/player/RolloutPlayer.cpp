// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/RolloutPlayer.h"

#include "core/board/RowMasks.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace kelvoran {

namespace {

// A future that ends in a win is worth more than any that goes on, and the sooner the more;
// a loss is worth less than any.
constexpr double WinWorth = 100000;

// The first matching case wins. A win 40 generations after start gives 100000 - 40 = 99960, while
// a future still running with 30 blue and 20 red cells, at a blueWorth of 0.5, gives 15 - 20 = -5.
double Worth(const MatchState& future, std::optional<MatchOutcome> end, std::int64_t start,
             double blueWorth) {
    if (end == MatchOutcome::Won) {
        return WinWorth - static_cast<double>(future.Counters.Generation - start);
    }
    if (end == MatchOutcome::Lost) {
        // Losses all weigh the same however late they come, so candidates that lose alike are told
        // apart by Order alone.
        return -WinWorth;
    }
    return blueWorth * static_cast<double>(future.Counters.BlueCount) -
           static_cast<double>(future.Counters.RedCount);
}

// Orders differ between candidates, so no two ever compare as equal and the sort has one possible
// result.
bool Better(double worth, std::uint32_t order, double otherWorth, std::uint32_t otherOrder) {
    return worth > otherWorth || (worth == otherWorth && order < otherOrder);
}

} // namespace

RolloutPlayer::RolloutPlayer(std::uint64_t seed, const RolloutTuning& tuning)
    : seed_(seed), tuning_(tuning) {}

const std::array<RolloutPlayer::Shape, 6>& RolloutPlayer::Shapes() {
    // Offsets count from the top left corner of the shape's box, which the shape itself need not
    // cover: the last one leaves (0, 0) out, so its anchor may be a place that is taken.
    static constexpr std::array<Shape, 6> shapes{{
        {{{0, 0}, {1, 0}, {2, 0}}}, // a line across
        {{{0, 0}, {0, 1}, {0, 2}}}, // a line down
        {{{0, 0}, {1, 0}, {0, 1}}}, // the corners of a 2 x 2 square, each missing one place
        {{{0, 0}, {1, 0}, {1, 1}}},
        {{{0, 0}, {0, 1}, {1, 1}}},
        {{{1, 0}, {0, 1}, {1, 1}}},
    }};
    return shapes;
}

template <typename Visit>
void RolloutPlayer::ForEachEdgeShape(const MatchState& position, Visit visit) {
    const Board::Layer& layer = position.Board.Bits(position.Board.CurLayer());
    const RowMask placeable = PlaceableRows(layer);
    // Where the ground on which cells may be placed meets red: two places from a red cell.
    const RowMask nearRed = Grown(Grown(layer.Red));
    RowMask edge{};
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        edge[row] = placeable[row] & nearRed[row];
    }

    for (const Shape& shape : Shapes()) {
        // The anchors from which every place of the shape may be placed, and one is on the
        // edge.
        RowMask fits{};
        RowMask touches{};
        fits.fill(Board::RowMask);
        for (const Place& cell : shape) {
            // Moves the place under this cell onto the anchor's bit: for the offset (2, 0), the
            // bit of column 5 tells whether column 7 is free. One AND per row then tests a whole
            // row of anchors.
            const RowMask free = ShiftedBack(placeable, cell.Column, cell.Row);
            const RowMask onEdge = ShiftedBack(edge, cell.Column, cell.Row);
            for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
                fits[row] &= free[row];
                touches[row] |= onEdge[row];
            }
        }
        for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
            fits[row] &= touches[row];
        }
        ForEachPlace(fits, [&](std::int32_t column, std::int32_t row) {
            Shape placed;
            for (std::size_t i = 0; i < shape.size(); ++i) {
                // An anchor near the border reaches over it, so the places are wrapped back onto
                // the board: a line across from the last column goes on in columns 0 and 1.
                placed[i] = {Board::WrapColumn(column + shape[i].Column),
                             Board::WrapRow(row + shape[i].Row)};
            }
            visit(placed);
        });
    }
}

std::vector<RolloutPlayer::Shape> RolloutPlayer::EdgeShapes(const MatchState& position) {
    std::vector<Shape> shapes;
    ForEachEdgeShape(position, [&](const Shape& shape) { shapes.push_back(shape); });
    return shapes;
}

void RolloutPlayer::FindCandidates(const MatchState& position, std::uint64_t seed) {
    candidates_.clear();
    std::uint32_t order = 0;
    ForEachEdgeShape(position, [&](const Shape& shape) {
        Candidate candidate;
        candidate.Cells = shape;
        // Numbered before the random choice below shuffles the list, so ties follow the order of
        // the enumeration.
        candidate.Order = order++;
        candidates_.push_back(candidate);
    });

    // Too many to screen: a random choice of them, the same for the same decision.
    const auto screened = static_cast<std::size_t>(std::max(1, tuning_.Screened));
    if (candidates_.size() > screened) {
        SplitMixRandom random(MixBits(seed ^ 0x5C5EE4ull));
        // A shuffle that stops early: of 1000 candidates with 400 to keep, the first draw is among
        // all 1000, the second among the 999 left. No candidate is picked twice.
        for (std::size_t i = 0; i < screened; ++i) {
            const std::size_t pick = i + random.Below(candidates_.size() - i);
            std::swap(candidates_[i], candidates_[pick]);
        }
        candidates_.resize(screened);
    }
}

// Plays on a copy, so position stays as it was for the next trial. A null candidate stands for
// placing nothing.
double RolloutPlayer::Judge(const MatchState& position, const Candidate* candidate,
                            const SplitMixRandom& future, std::int32_t depth) const {
    MatchState trial = position;
    if (candidate != nullptr) {
        for (const Place& cell : candidate->Cells) {
            // The press stands outside the assert, because a build without asserts would otherwise
            // drop it and judge every candidate as placing nothing.
            [[maybe_unused]] const PressEffect effect = PressPlace(trial, cell);
            assert(effect == PressEffect::Placed);
        }
    }
    // The run draws from a copy, so the caller's generator stays at its start and the next
    // candidate meets the same future.
    SplitMixRandom red = future;
    const std::optional<MatchOutcome> end = RunMatch(trial, depth, red);
    return Worth(trial, end, position.Counters.Generation, tuning_.BlueWorth);
}

std::vector<Place> RolloutPlayer::Decide(const MatchState& position) {
    if (position.Counters.HandCells < ShapeCells) {
        return {};
    }
    const std::uint64_t seed = DecisionSeed(seed_, position);
    FindCandidates(position, seed);
    if (candidates_.empty()) {
        return {};
    }

    // The screen: one future, the same for every candidate.
    const SplitMixRandom screen(MixBits(seed ^ 0x5C4EE7ull));
    for (Candidate& candidate : candidates_) {
        candidate.Screen = Judge(position, &candidate, screen, tuning_.ScreenDepth);
    }
    const std::size_t finalists =
        std::min(candidates_.size(), static_cast<std::size_t>(std::max(1, tuning_.Finalists)));
    // Only the first finalists entries are in order afterwards; the loops below read no others.
    std::partial_sort(candidates_.begin(),
                      candidates_.begin() + static_cast<std::ptrdiff_t>(finalists),
                      candidates_.end(), [](const Candidate& a, const Candidate& b) {
                          return Better(a.Screen, a.Order, b.Screen, b.Order);
                      });

    // The finalists and placing nothing, through the same futures each.
    double nothing = 0;
    // Sharing each future makes the sums differ by what was placed, not by luck. With no futures
    // at all, every sum stays 0 and nothing is placed.
    for (std::int32_t f = 0; f < tuning_.Futures; ++f) {
        const SplitMixRandom future(MixBits(seed + static_cast<std::uint64_t>(f) + 1));
        nothing += Judge(position, nullptr, future, tuning_.FutureDepth);
        for (std::size_t i = 0; i < finalists; ++i) {
            // Sums serve as well as averages here, since nothing and each finalist add up the same
            // number of futures.
            candidates_[i].Judged += Judge(position, &candidates_[i], future, tuning_.FutureDepth);
        }
    }
    const Candidate* best = nullptr;
    for (std::size_t i = 0; i < finalists; ++i) {
        const Candidate& candidate = candidates_[i];
        if (best == nullptr ||
            Better(candidate.Judged, candidate.Order, best->Judged, best->Order)) {
            best = &candidate;
        }
    }
    // A tie keeps the hand cells: against -40 for nothing, a best sum of -40 places no shape and
    // -38.5 does.
    if (best == nullptr || best->Judged <= nothing) {
        return {};
    }
    return {best->Cells.begin(), best->Cells.end()};
}

} // namespace kelvoran
