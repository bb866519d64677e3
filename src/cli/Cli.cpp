// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "cli/CommandLine.h"
#include "cli/CommandTable.h"

#include <string_view>
#include <variant>

namespace kelvoran {

namespace {

constexpr std::string_view Program = "kelvoran-cli";

} // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, FileSystem& files, bool outIsTerminal) {
    std::variant<CliRequest, ShownText, UsageError> parsed = ParseCommandLine(args);
    // A picture's bytes would garble a terminal, as gzip's would: the command line has to send
    // them elsewhere.
    if (const auto* request = std::get_if<CliRequest>(&parsed); request && outIsTerminal &&
                                                                request->Command->WritesPicture &&
                                                                request->Output == StandardStream) {
        parsed = UsageError{std::string(request->Command->Name) +
                                ": standard output is a terminal, which takes no picture: "
                                "redirect it, or name a file with -o",
                            request->Command};
    }
    const auto usage = [&](const UsageError& error) {
        err << Program << ": " << error.Problem << " (" << Program << ' '
            << (error.For ? std::string(error.For->Name) + " " : std::string())
            << "--help tells more)\n";
        return ExitUsage;
    };
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return usage(*error);
    }
    Outcome outcome;
    if (const auto* text = std::get_if<ShownText>(&parsed)) {
        out << text->Text;
    } else {
        const CliRequest& request = std::get<CliRequest>(parsed);
        Io io{in, out, err, files};
        outcome = request.Command->Run(request, io);
    }
    // What only the command could tell is wrong with its command line; it has written nothing.
    if (const auto* error = std::get_if<UsageError>(&outcome)) {
        return usage(*error);
    }
    // Whatever went to standard output must have got there: a full disk or a closed stream
    // is a failure like any other file's.
    if (std::holds_alternative<std::monostate>(outcome)) {
        if (const std::optional<FileFailure> failure = WriteStream(out, {})) {
            outcome = OutputProblem(std::string(StandardStream), *failure);
        }
    }
    if (const auto* problem = std::get_if<FileProblem>(&outcome)) {
        err << Program << ": " << problem->Path << ": " << problem->Problem << '\n';
        return ExitFileProblem;
    }
    return ExitDone;
}

} // namespace kelvoran
