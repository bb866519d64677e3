// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/match/Challenge.h"

#include <optional>
#include <vector>

// What the game does before its windows open: the command line, and a display to open them
// on. Each answers the program's exit status when the game is not to start.

namespace kelvoran {

inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

// What the command line asks the game to start with.
struct StartRequest {
    std::optional<Challenge> Played; // the challenge of --challenge CODE
};

// Reads the command line into `request`: --help and --version print their text and end the
// program, as do a wrong option, a code of --challenge that is none (said in the interface
// language) and a missing display, each with one line on standard error. Qt's own options
// (-platform, -style...) are left for QApplication.
std::optional<int> ReadCommandLine(int argc, char* argv[], StartRequest& request);

// Watches the start of QApplication while it lives: when Qt finds no display to open the
// windows on, the program ends with one line on standard error and the status 1, where Qt
// would abort. What Qt says while it starts is held back, and handed on to the usual
// handler once Started() says that the display was found.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    void Started();

private:
    QtMessageHandler previous_;
    bool watching_ = true;
};

} // namespace kelvoran
