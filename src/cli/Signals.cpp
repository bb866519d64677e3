// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Signals.h"

#include "core/savegame/UnfinishedFiles.h"

#include <csignal>

namespace kelvoran {

namespace {

// Installed with SA_RESETHAND, so that the signal's own action is back when the handler runs:
// raised again, it waits until the handler returns, and then ends the program.
void RemoveAndEnd(int signal) {
    RemoveUnfinishedFiles();
    std::raise(signal);
}

} // namespace

void RemoveUnfinishedFilesOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        struct sigaction was {};
        if (sigaction(signal, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

} // namespace kelvoran
