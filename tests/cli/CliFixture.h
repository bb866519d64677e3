// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Cli.h"

#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kelvoran {

struct Result {
    int Status;
    std::string Out;
    std::string Err;
};

// The text of a saved game as the game writes it: rows of digits by their number (rows
// not given are empty), then the eleven numbers on their three lines.
inline std::string SaveText(const std::map<int, std::string>& rows, const std::string& numbers) {
    std::string text = "\"kelvoran\"\r\n";
    for (int r = 0; r < 50; ++r) {
        text += '"' + (rows.contains(r) ? rows.at(r) : std::string(50, '0')) + "\"\r\n";
    }
    return text + numbers;
}

inline std::string Row(std::initializer_list<std::pair<int, char>> digits) {
    std::string row(50, '0');
    for (const auto& [column, digit] : digits) {
        row[static_cast<std::size_t>(column)] = digit;
    }
    return row;
}

// A red block, which stays as it is, beside three pending cells in a row, which turn blue
// and then blink; no gains, no limit.
inline const std::string Blinker =
    SaveText({{10, Row({{10, '2'}, {11, '2'}})},
              {11, Row({{10, '2'}, {11, '2'}, {30, '3'}, {31, '3'}, {32, '3'}})}},
             "0,9,0,0\r\n0,0,0\r\n40,5,0,0\r\n");

// kelvoran-cli's commands run in-process on a folder of their own; a word "@name" of a
// command line is the file name in that folder.
class CliFixture : public testing::Test {
protected:
    Result Run(std::vector<std::string> args) { return RunOn(files, std::move(args)); }

    // The same on other files than the fixture's, or with a terminal for standard output.
    Result RunOn(FileSystem& on, std::vector<std::string> args, bool terminal = false) {
        for (std::string& arg : args) {
            if (arg.starts_with("@")) {
                arg = (folder / arg.substr(1)).string();
            }
        }
        std::istringstream in(Stdin);
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(args, in, out, err, on, terminal);
        return {status, out.str(), err.str()};
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Put(const std::string& name, const std::string& bytes) {
        TestFolder::Put(folder / name, bytes);
    }
    std::string Content(const std::string& name) const {
        return TestFolder::Content(folder / name);
    }

    TestFolder folder;
    FailingFiles files;
    std::string Stdin; // what a command reads as -
};

} // namespace kelvoran
