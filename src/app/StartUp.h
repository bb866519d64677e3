// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/match/Challenge.h"

#include <optional>
#include <string>
#include <vector>

// What the game does before its windows open: the command line, and a display to open them
// on. Each answers the program's exit status when the game is not to start.

namespace kelvoran {

inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

// What the command line asks the game to start with.
struct StartRequest {
    std::optional<std::string> ChallengeCode; // --challenge CODE, as given
};

// Reads the command line into `request`: --help and --version print their text and end the
// program, as do a wrong option and a missing display, each with one line on standard error.
// Qt's own options (-platform, -style...) are left for QApplication.
std::optional<int> ReadCommandLine(int argc, char* argv[], StartRequest& request);

// The challenge of the code --challenge gave, if it gave one; or, when the code is none, the
// status 2 after one line on standard error that says why in the interface language. It
// needs no display, and no application set up.
std::optional<int> ReadRequestedChallenge(const StartRequest& request, int& argc, char* argv[],
                                          std::optional<Challenge>& challenge);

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
