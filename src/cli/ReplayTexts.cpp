// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReplayTexts.h"

#include "cli/MessageText.h"
#include "cli/TableTexts.h"

#include <algorithm>

namespace kelvoran {

namespace {

// Words the messages about replays, match records and challenge codes. Small helpers make the
// pieces, such as a line prefix, a press or the standing of a match; WhyNoReplay, WhyNoMatch and
// WhyNoChallengeCode choose the sentence for a problem; and the public functions join that
// sentence with the file's name into a FileProblem. Text that comes from the file goes through
// Quoted or Escaped on its way into a message. Nothing here reads a file or judges a match: the
// failure passed in must already say what is wrong.
std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::string Cells(std::int64_t count) {
    return Number(count) + (count == 1 ? " hand cell" : " hand cells");
}

std::string Line(std::int64_t line) {
    return "line " + Number(line) + ": ";
}

std::string OutcomeText(MatchOutcome outcome) {
    return outcome == MatchOutcome::Won ? "won" : "lost";
}

// How a match stands at a generation: "lost at generation 115", "still running at ...".
std::string Standing(const std::optional<MatchOutcome>& outcome, std::int64_t generation) {
    return (outcome ? OutcomeText(*outcome) : std::string("still running")) + " at generation " +
           Number(generation);
}

std::string PressText(const RecordedPress& press) {
    return "the press on " + Number(press.At.Column) + "," + Number(press.At.Row) +
           " at generation " + Number(press.Generation);
}

// Placed and TakenBack are no refusals, so they share the general answer at the end. They are
// listed instead of covered by a default, which lets a compiler that checks switches point out an
// effect added later.
std::string WhyRefused(PressEffect effect) {
    switch (effect) {
    case PressEffect::NoHandCells:
        return "no hand cell is left";
    case PressEffect::OnBlue:
        return "it is on a blue cell, which is never touched";
    case PressEffect::NearRed:
        return "it is next to red, where nothing may be placed or taken back";
    case PressEffect::Placed:
    case PressEffect::TakenBack:
        break;
    }
    return "the rules refuse it";
}

std::string WhyNoReplay(const ReplayFailure& failure) {
    // Built from the same constants as the version message below, so the expected first line
    // follows a change of the format's version.
    const std::string expected = std::string(ReplayFormat) + " " + Number(ReplayVersion);
    switch (failure.Problem) {
    case ReplayProblem::NotAReplay:
        return "not a replay: its first line is " + Quoted(failure.Text) + ", not \"" + expected +
               "\"";
    case ReplayProblem::LaterVersion:
        return "a replay of version " + Number(failure.Version) +
               ", which a later version of the game writes; this one reads version " +
               Number(ReplayVersion);
    case ReplayProblem::NoLineEnd:
        return "ends early: " + Line(failure.Line) + Quoted(failure.Text) +
               " has no line end, and the file is cut short there";
    case ReplayProblem::EndsEarly:
        // What is missing depends on where the file stops: at the challenge's line it is the
        // challenge, and on any other line it is the line that ends the match.
        return "ends early: " + Line(failure.Line) +
               (failure.Line == ChallengeLine
                    ? std::string("the challenge is missing")
                    : std::string("the end of the match, \"won G\", \"lost G\" or \"running G\", "
                                  "is missing"));
    case ReplayProblem::NoChallenge:
        return Line(failure.Line) + Quoted(failure.Text) + " is not \"challenge CODE\"";
    // The line number is put before the same explanation that WhyNoChallengeCode gives for a code
    // from elsewhere, so both read alike.
    case ReplayProblem::BadCode:
        return Line(failure.Line) +
               "the challenge's code is none: " + WhyNoChallengeCode(failure.Code);
    case ReplayProblem::NotAPress:
        return Line(failure.Line) + Quoted(failure.Text) +
               " is neither a press \"G C,R\" nor the end \"won G\", \"lost G\" or \"running G\"";
    case ReplayProblem::TooLate:
        return Line(failure.Line) + Quoted(failure.Text) +
               " names a generation beyond 2147483647, more than the game counts";
    case ReplayProblem::TooLong:
        return Line(failure.Line) + Quoted(failure.Text) + " names a generation beyond " +
               Number(LongestReplay) + ", more than a replay runs";
    case ReplayProblem::OffTheBoard:
        return Line(failure.Line) + Quoted(failure.Text) +
               " presses off the board, whose columns and rows are 0 to 49";
    // The 49 is written out here, as 2147483647 is above, so neither follows a change of the board
    // or of the counter by itself.
    case ReplayProblem::AfterTheEnd:
        return Line(failure.Line) + Quoted(failure.Text) + " follows the line that ends the match";
    }
    return "cannot be read as a replay";
}

std::string WhyNoMatch(const MatchRecord& record, const RecordFault& fault) {
    const std::string line = Line(LineOf(fault));
    // A function rather than a ready string, because at() throws when the fault's index is not
    // that of a press. It is called only in the cases that speak of a press; a fault at the end of
    // the record must not reach it.
    const auto press = [&] { return PressText(record.Presses.at(fault.Press)); };
    switch (fault.Problem) {
    case RecordProblem::NoChallenge:
        return line + "the match has no challenge to be told from";
    case RecordProblem::WonBeforeStart:
        return line + "the challenge's first generation has no red: it is won before it "
                      "starts, and there is no match to tell";
    case RecordProblem::Backwards:
        // The end line can go backwards as well as a press, and then the generation to show is the
        // record's own, not that of a press.
        if (fault.Part == RecordPart::End) {
            return line + "the end at generation " + Number(record.Generation) +
                   " comes before the press at generation " + Number(fault.EarlierGeneration);
        }
        return line + press() + " comes after one at generation " +
               Number(fault.EarlierGeneration) + ": the generations go backwards";
    case RecordProblem::AfterTheEnd:
        return line + press() + " comes after the match was " +
               Standing(fault.ActualOutcome, fault.ActualGeneration);
    case RecordProblem::Refused:
        return line + press() + " is refused by the rules: " + WhyRefused(fault.Effect);
    case RecordProblem::EndDiffers:
        // Sets the record's claim beside the result found, as in "the replay says won at
        // generation 120, but the match is lost at generation 115". An outcome left empty reads
        // "still running" on either side.
        return line + "the replay says " + Standing(record.Outcome, record.Generation) +
               ", but the match is " + Standing(fault.ActualOutcome, fault.ActualGeneration);
    }
    return line + "no legal match";
}

} // namespace

// Gives a clause without a capital or a full stop, since callers such as WhyNoReplay put it after
// a colon.
std::string WhyNoChallengeCode(const ChallengeCodeFailure& failure) {
    const std::string length = Number(static_cast<std::int64_t>(failure.Length));
    switch (failure.Problem) {
    case ChallengeCodeProblem::Empty:
        return "it is empty";
    case ChallengeCodeProblem::NotACharacter:
        return "its character " + Number(static_cast<std::int64_t>(failure.Position)) + ", " +
               Quoted(std::string(1, failure.Character)) +
               ", is none of a code's, which are digits and letters but U";
    case ChallengeCodeProblem::OddLength:
        return "it has " + length +
               " characters, and every code has an even number: one is missing, or one too many";
    case ChallengeCodeProblem::TooShort:
        return "it has " + length + " characters, fewer than the " +
               Number(static_cast<std::int64_t>(ShortestChallengeCode)) + " of the shortest code";
    case ChallengeCodeProblem::CheckFails:
        return "its check characters do not match: a character is mistyped, or two are swapped";
    case ChallengeCodeProblem::LaterFormat:
        return "it is a code of a later version of the game";
    case ChallengeCodeProblem::Malformed:
        return "it holds no challenge as the game writes one";
    }
    return "it is none";
}

// The failure is either a file that could not be read or a text that is no replay, and only the
// second is worded here. Another alternative added to the variant would make std::get throw.
FileProblem ReplayLoadProblem(const std::string& path, const ReplayLoadFailure& failure) {
    if (const auto* file = std::get_if<FileFailure>(&failure)) {
        return InputProblem(path, *file);
    }
    return {InputName(path), WhyNoReplay(std::get<ReplayFailure>(failure))};
}

// The file was read as a replay, but its match breaks the rules; the record is needed because the
// fault refers to its presses by index.
FileProblem RecordProblem(const std::string& path, const MatchRecord& record,
                          const RecordFault& fault) {
    return {InputName(path), WhyNoMatch(record, fault)};
}

FileProblem ReplaySaveProblem(const std::string& path, const ReplaySaveFailure& failure) {
    if (const auto* file = std::get_if<FileFailure>(&failure)) {
        return OutputProblem(path, *file);
    }
    if (std::holds_alternative<RecordTooLong>(failure)) {
        return {OutputName(path), "cannot save: the match ran past generation " +
                                      std::to_string(LongestReplay) +
                                      ", more than a replay is told to"};
    }
    // Reached by whatever is neither a file failure nor a record too long, so a new kind of
    // failure needs its own test above or it gets this text.
    return {OutputName(path), "cannot save: the match has no challenge to be told from"};
}

std::string ChallengeText(const std::string& code, const Challenge& challenge, bool hasAMatch) {
    const MatchSettings& settings = challenge.Settings;
    // The first line spells the challenge as options that can be given back to the program, with
    // the settings in the order --settings reads them.
    std::string text = "challenge " + Escaped(code) + ": --settings " + SettingsText(settings) +
                       " --seed " + std::to_string(challenge.Seed) + "\n";
    // Starts from "seed", the one row that is not in the table, so that the column is wide enough
    // for it too.
    std::size_t width = std::string_view("seed").size();
    for (const SettingsField& field : SettingsFieldTable) {
        width = std::max(width, field.CliName.size());
    }
    const auto row = [&](std::string_view name, const std::string& value) {
        // No name is longer than width, so the count of blanks cannot wrap below zero. If the
        // longest name has 9 letters, "seed" is followed by 9 + 2 - 4 = 7 blanks.
        return "  " + std::string(name) + std::string(width + 2 - name.size(), ' ') + value;
    };
    for (const SettingsField& field : SettingsFieldTable) {
        const std::int32_t value = settings.*field.Member;
        text += row(field.CliName, Number(value));
        // Such a value is only remarked on, not refused, since a challenge may hold numbers that
        // the settings screen does not offer.
        if (value < field.Lowest || value > field.Highest) {
            text += " (the settings screen takes " + Number(field.Lowest) + " to " +
                    Number(field.Highest) + ")";
        }
        text += "\n";
    }
    // Uses std::to_string directly, because Number takes a signed value and would show a seed
    // above 9223372036854775807 as negative.
    text += row("seed", std::to_string(challenge.Seed)) + "\n";
    if (!hasAMatch) {
        text += "  Its first generation has no red: it is won before it starts, and there is no "
                "match to play.\n";
    }
    return text;
}

// Leaves out the line end and the subject, so that the caller can put the verdict into a line of
// its own, as ParLine does.
std::string VerdictText(const RecordVerdict& verdict) {
    return Standing(verdict.Outcome, verdict.Generation) + ", " + Cells(verdict.HandCellsSpent) +
           " spent";
}

} // namespace kelvoran
