// SPDX-License-Identifier: GPL-3.0-or-later
// A build tool, never installed: writes kelvoran-cli's manual page from its template and the
// program's own tables (see ManualPage.h).
//
//     kelvoran-cli-manual TEMPLATE PAGE
#include "cli/ManualPage.h"
#include "core/savegame/WholeFile.h"

#include <iostream>
#include <optional>
#include <string>
#include <variant>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: kelvoran-cli-manual TEMPLATE PAGE\n";
        return 2;
    }
    const std::variant<std::string, kelvoran::FileFailure> page = kelvoran::ReadWholeFile(argv[1]);
    if (const auto* failure = std::get_if<kelvoran::FileFailure>(&page)) {
        std::cerr << argv[1] << ": " << failure->Reason << '\n';
        return 1;
    }
    const std::optional<std::string> made = kelvoran::ManualPage(std::get<std::string>(page));
    if (!made) {
        std::cerr << argv[1]
                  << ": the lines .\\\" -- synopsis --, -- commands -- and -- options "
                     "-- are not all there, in that order\n";
        return 1;
    }
    if (const auto failure = kelvoran::WriteWholeFile(argv[2], *made)) {
        std::cerr << argv[2] << ": " << failure->Reason << '\n';
        return 1;
    }
    return 0;
}
