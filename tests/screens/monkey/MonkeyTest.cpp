// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/monkey/Monkey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace kelvoran::monkey {
namespace {

// Fixed, so that runs without the environment variable all start from the same seed.
constexpr std::uint64_t MonkeySeed = 20260418;

TEST(MonkeyTest, TenThousandRandomEventsBreakNothingAndEndOnlyWhenTold) {
    std::uint64_t seed = MonkeySeed;
    // Read as a decimal number; a text that does not begin with one gives seed 0.
    if (const char* chosen = std::getenv("KELVORAN_MONKEY_SEED")) {
        seed = std::strtoull(chosen, nullptr, 10);
    }
    TestFolder folder;
    Monkey monkey(seed, folder);
    // Run gives a text of what broke, empty when nothing did. The seed is printed with it so that
    // the same run can be asked for again.
    EXPECT_EQ(monkey.Run(), "") << "seed " << seed << " (KELVORAN_MONKEY_SEED chooses another)";
    std::printf("monkey: %d events, %d runs of the program, %lld generations, %d saves and %d "
                "loads of a game\n",
                MonkeyEvents, monkey.Runs(), static_cast<long long>(monkey.Steps()), monkey.Saves(),
                monkey.Loads());
}

} // namespace
} // namespace kelvoran::monkey
