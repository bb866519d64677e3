// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"
#include "cli/Signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A standard stream that was closed before the program started keeps its number, held by
// /dev/null opened the other way round: a file the program opens would otherwise take that
// number and get what is meant for the stream, while now reading or writing it fails just
// as it would on the closed stream, and the command says so.
void HoldClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free number is the stream's, as the ones below it are open.
            const int held = open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (held != stream && held != -1) {
                dup2(held, stream);
                close(held);
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardStreams();
    kelvoran::RemoveUnfinishedFilesOnSignals();
    // The streams read and write the descriptors themselves, so that a failure sets their
    // state, and reading standard input whole needs no line-by-line synchronisation.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kelvoran::RunCli(args, std::cin, std::cout, std::cerr, kelvoran::SystemFiles(),
                            isatty(STDOUT_FILENO) == 1);
}
