// SPDX-License-Identifier: GPL-3.0-or-later
// kelvoran-cli's challenges and replays: the challenge command, the replay command, and the
// computer's par that play gives for a challenge.
#include "cli/ChallengeCommands.h"

#include "cli/MessageText.h"
#include "cli/PlayReport.h"
#include "cli/PngFile.h"
#include "cli/ReplayTexts.h"
#include "core/match/Match.h"
#include "core/match/MatchReplay.h"
#include "core/match/Par.h"
#include "core/match/ReplayFile.h"
#include "pictures/BoardPicture.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <system_error>

namespace kelvoran {

UsageError CommandLineProblem(const CliRequest& request, const std::string& problem) {
    return UsageError{std::string(request.Command->Name) + ": " + problem, request.Command};
}

// The challenge of a code the command line gives: as the value of --challenge, or as the
// command's word. None when none is given.
std::variant<std::optional<Challenge>, UsageError>
ChallengeGiven(const CliRequest& request, const std::optional<std::string>& code, bool asOption) {
    if (!code) {
        return std::optional<Challenge>();
    }
    const std::string given = (asOption ? "--challenge '" : "'") + Escaped(*code) + "'";
    std::variant<Challenge, ChallengeCodeFailure> read = ReadChallengeCode(*code);
    if (const auto* failure = std::get_if<ChallengeCodeFailure>(&read)) {
        return CommandLineProblem(request,
                                  given + " is no challenge code: " + WhyNoChallengeCode(*failure));
    }
    const Challenge& challenge = std::get<Challenge>(read);
    if (asOption && !HasAMatch(challenge)) {
        return CommandLineProblem(request, given + " has no match to play: its first generation "
                                                   "has no red, so it is won before it starts");
    }
    return std::optional<Challenge>(challenge);
}

// The computer's par for a challenge, and its match as a replay when -o asks for it.
Outcome ParCommand(const CliRequest& request, const Challenge& challenge, Io& io) {
    const PlayerKind player = request.Player.value_or(PlayerKind::None);
    const std::int64_t generations = request.Generations.value_or(10000);
    const MatchRecord par = ChallengePar(challenge, player, generations);
    if (request.Output) {
        const std::optional<ReplaySaveFailure> failure =
            request.Output == StandardStream ? SaveReplayTo(io.Out, par)
                                             : SaveReplayFile(*request.Output, par, io.Files);
        if (failure) {
            return ReplaySaveProblem(*request.Output, *failure);
        }
    }
    // What the player spent, as the rules tell its match again.
    const auto checked = CheckRecord(par);
    assert(std::holds_alternative<CheckedRecord>(checked) && "the computer plays by the rules");
    const RecordVerdict& verdict = std::get<CheckedRecord>(checked).Verdict();
    // The line never goes into a replay on standard output.
    std::ostream& said = request.Output == StandardStream ? io.Err : io.Out;
    const std::string code = ChallengeCode(challenge);
    said << (request.Json ? ParJson(code, player, generations, verdict)
                          : ParLine(code, player, verdict));
    return {};
}

Outcome ChallengeCommand(const CliRequest& request, Io& io) {
    auto given = ChallengeGiven(request, request.Input, false);
    if (auto* problem = std::get_if<UsageError>(&given)) {
        return std::move(*problem);
    }
    if (const std::optional<Challenge>& challenge = std::get<std::optional<Challenge>>(given)) {
        if (request.Settings || request.Seed) {
            return CommandLineProblem(request,
                                      std::string(request.Settings ? "--settings" : "--seed") +
                                          " makes a code, and is not taken with a code to explain");
        }
        io.Out << ChallengeText(*request.Input, *challenge, HasAMatch(*challenge));
        return {};
    }
    const MatchSettings settings = request.Settings.value_or(DefaultSettings);
    std::optional<Challenge> challenge;
    if (request.Seed) {
        challenge = Challenge{settings, *request.Seed};
        if (!HasAMatch(*challenge)) {
            return CommandLineProblem(request,
                                      "the seed " + std::to_string(*request.Seed) +
                                          " makes no match of these settings: its first "
                                          "generation has no red, so it is won before it starts");
        }
    } else {
        // A new seed as the game draws one for a match, never one whose match is won before it
        // starts.
        ProgramState state;
        state.Match.Settings = settings;
        ClockSeededRandom random;
        UnseenView view;
        Match match(state, random, view);
        match.NewMatch();
        challenge = match.Record().From;
        assert(challenge.has_value());
    }
    io.Out << ChallengeCode(*challenge) << '\n';
    return {};
}

namespace {

// The name of a generation's picture, in as many digits as the last one needs, at least
// four, so that the pictures sort by their names.
std::string FrameName(std::int64_t generation, std::int64_t last) {
    std::string digits = std::to_string(generation);
    const std::size_t width = std::max<std::size_t>(4, std::to_string(last).size());
    return std::string(width - std::min(width, digits.size()), '0') + digits + ".png";
}

// A picture of the board of every generation of a checked record, each after the presses
// made at it, into the folder.
Outcome WriteFrames(const CheckedRecord& record, const std::string& folder, Io& io) {
    FileStatus status;
    if (const int error = io.Files.Status(folder, true, status)) {
        return FileProblem{OutputName(folder), "cannot write its pictures into it: " +
                                                   std::generic_category().message(error)};
    }
    if (status.Kind != FileKind::Folder) {
        return FileProblem{OutputName(folder), "not a folder, which the pictures are written into"};
    }
    RecordPlayback playback(record);
    BoardPicture picture;
    for (;;) {
        while (playback.PressDue()) {
            playback.MakePress();
        }
        const Board& board = playback.State().Board;
        picture.DrawGeneration(board, board.CurLayer());
        const std::optional<std::string> bytes = EncodePng(picture.Pixels());
        const std::string path =
            (std::filesystem::path(folder) /
             FrameName(playback.Position().Generation, record.Record().Generation))
                .string();
        if (!bytes) {
            return OutputProblem(path, "cannot make the PNG picture");
        }
        if (const std::optional<FileFailure> failure = WriteWholeFile(path, *bytes, io.Files)) {
            return OutputProblem(path, *failure);
        }
        if (playback.Finished()) {
            return {};
        }
        playback.Step();
    }
}

} // namespace

Outcome ReplayCommand(const CliRequest& request, Io& io) {
    if (request.Output == StandardStream) {
        return CommandLineProblem(request, "-o - is standard output, and the pictures of the "
                                           "generations go into a folder");
    }
    const std::string& path = *request.Input;
    std::variant<MatchRecord, ReplayLoadFailure> read =
        path == StandardStream ? ReadReplayFrom(io.In) : ReadReplayFile(path, io.Files);
    if (const auto* failure = std::get_if<ReplayLoadFailure>(&read)) {
        return ReplayLoadProblem(path, *failure);
    }
    const MatchRecord& record = std::get<MatchRecord>(read);
    std::variant<CheckedRecord, RecordFault> checked = CheckRecord(record);
    if (const auto* fault = std::get_if<RecordFault>(&checked)) {
        return RecordProblem(path, record, *fault);
    }
    const CheckedRecord& legal = std::get<CheckedRecord>(checked);
    if (request.Output) {
        if (Outcome written = WriteFrames(legal, *request.Output, io);
            !std::holds_alternative<std::monostate>(written)) {
            return written;
        }
    }
    io.Out << "challenge " << ChallengeCode(legal.From()) << ": " << VerdictText(legal.Verdict())
           << '\n';
    return {};
}

} // namespace kelvoran
