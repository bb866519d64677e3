// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/Player.h"

#include "core/player/RolloutPlayer.h"

#include <array>
#include <cassert>
#include <utility>

namespace kelvoran {

namespace {

// Leaves the match to itself.
class NoPlayer final : public Player {
public:
    explicit NoPlayer(std::uint64_t /*seed*/) {}

    std::vector<Place> Decide(const MatchState&) override { return {}; }
};

// Places one of the rollout player's shapes at every decision while it has the hand cells,
// chosen at random among those it considers, without trying any out: what a player does who
// knows where a shape may go but not which one helps. Spending every hand cell on random free
// places is no baseline: a lone cell dies at once and no cell may stand next to red, so its
// matches end exactly as those of nobody.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : seed_(seed) {}

    std::vector<Place> Decide(const MatchState& position) override {
        if (position.Counters.HandCells < RolloutPlayer::ShapeCells) {
            return {};
        }
        const std::vector<RolloutPlayer::Shape> shapes = RolloutPlayer::EdgeShapes(position);
        if (shapes.empty()) {
            return {};
        }
        SplitMixRandom random(DecisionSeed(seed_, position));
        const RolloutPlayer::Shape& shape = shapes[random.Below(shapes.size())];
        return {shape.begin(), shape.end()};
    }

private:
    std::uint64_t seed_;
};

template <typename Kind>
std::unique_ptr<Player> Made(std::uint64_t seed) {
    return std::make_unique<Kind>(seed);
}

// Every player: its name, who plays in the help's words, what it does in the manual page's,
// and how one is made.
// clang-format off
constexpr auto Registry = std::to_array<PlayerType>({
    {"none",
     "nobody",
     "places nothing",
     Made<NoPlayer>},
    {"random",
     "a player that places the computer player's shapes at random",
     "places one shape of three cells at a time, chosen at random among those the rollout player "
     "considers, while it has the hand cells",
     Made<RandomPlayer>},
    {"rollout",
     "the computer player of the game's Ctrl+D",
     "is the computer player of the game's Ctrl+D, which places one shape of three cells at a "
     "time where short futures of the match show it does most against red",
     Made<RolloutPlayer>},
});
// clang-format on
static_assert(Registry.front().Name == "none", "a request that names no player gets nobody");

} // namespace

std::span<const PlayerType> PlayerTypes() {
    return Registry;
}

std::optional<PlayerKind> PlayerNamed(std::string_view name) {
    for (std::size_t row = 0; row < Registry.size(); ++row) {
        if (Registry[row].Name == name) {
            return PlayerKind{row};
        }
    }
    return std::nullopt;
}

const PlayerType& TypeOf(PlayerKind kind) {
    assert(kind.Row < Registry.size());
    return Registry[kind.Row];
}

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed) {
    return TypeOf(kind).Make(seed);
}

std::uint64_t PositionKey(const MatchState& position) {
    const Board& board = position.Board;
    const Board::Layer& layer = board.Bits(board.CurLayer());
    std::uint64_t key = 0;
    const auto add = [&](std::uint64_t word) { key = MixBits(key ^ word) + 0x9E3779B97F4A7C15ull; };
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        add(layer.Blue[row]);
        add(layer.Red[row]);
        add(layer.Pending[row]);
    }
    const MatchCounters& counters = position.Counters;
    for (const std::int64_t counter :
         {counters.Generation, counters.HandCells, counters.CellGainClock, counters.RedGainClock}) {
        add(static_cast<std::uint64_t>(counter));
    }
    return key;
}

std::uint64_t PlayerSeed(std::uint64_t matchSeed) {
    return MixBits(matchSeed ^ 0xB1E0B1E0B1E0B1E0ull);
}

std::uint64_t DecisionSeed(std::uint64_t playerSeed, const MatchState& position) {
    return MixBits(playerSeed ^ PositionKey(position));
}

} // namespace kelvoran
