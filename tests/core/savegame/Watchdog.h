// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

namespace kelvoran {

// Ends the test program if the test it guards is still running after a generous while, as
// one that waits for a named pipe's writer would be: a failure, where otherwise the run
// would hang. Each test runs in a program of its own, so no other test is lost with it.
class Watchdog {
public:
    Watchdog() { ::alarm(Seconds); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static constexpr unsigned Seconds = 60;
};

} // namespace kelvoran
