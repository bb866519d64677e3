// SPDX-License-Identifier: GPL-3.0-or-later
// kelvoran-cli interrupted by a signal in the middle of a save: it ends of that signal, and
// the old file is as it was, with nothing left beside it.
#include "cli/CliFixture.h"
#include "cli/Signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <string>

namespace kelvoran {
namespace {

// The program runs in a child forked from the test as it stands, so that it saves into the
// test's own folder, which the test then looks into.
class CliSignalsTest : public CliFixture {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_F(CliSignalsTest, ASignalDuringASaveTakesTheNewFileAwayAndEndsTheProgram) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Written whole beside the old file, and written in place after a copy is made: the
        // signal comes at the first write, into the new file or the copy.
        for (const bool inPlace : {false, true}) {
            Put("old", "the file that was there");
            files = FailingFiles{};
            files.ownerError = inPlace ? EPERM : 0;
            files.atWrite = [signal] { std::raise(signal); };
            EXPECT_EXIT(
                {
                    RemoveUnfinishedFilesOnSignals();
                    Run({"new", "-o", "@old"});
                    std::exit(0);
                },
                testing::KilledBySignal(signal), "")
                << signal << " " << inPlace;
            EXPECT_EQ(Content("old"), "the file that was there") << signal;
            EXPECT_EQ(folder.Names(), std::set<std::string>{"old"}) << signal << " " << inPlace;
        }
    }
}

TEST_F(CliSignalsTest, ASignalThatWasIgnoredStaysIgnored) {
    files.atWrite = [] { std::raise(SIGINT); };
    EXPECT_EXIT(
        {
            std::signal(SIGINT, SIG_IGN);
            RemoveUnfinishedFilesOnSignals();
            std::exit(Run({"new", "-o", "@new.dat"}).Status == 0 ? 3 : 4);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"new.dat"});
}

} // namespace
} // namespace kelvoran
