// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/ReplayFile.h"

#include <charconv>
#include <utility>
#include <vector>

namespace kelvoran {

namespace {

// Turns a match record into the lines of a replay and back, with files and streams as thin ends
// around the same two paths. Saving builds the whole text first, refuses a record that could not
// be read again, and only then calls the writer it was given. Loading takes all the bytes, splits
// them into lines and checks them from the top, so the first bad line is the one reported. The
// line helpers work on views into those bytes, which must outlive them, while records and failures
// hold copies.
constexpr std::string_view ChallengeWord = "challenge ";

// The words of the end line, by the outcome they stand for.
constexpr std::string_view WonWord = "won ";
constexpr std::string_view LostWord = "lost ";
constexpr std::string_view RunningWord = "running ";

std::string FormatText() {
    return std::string(ReplayFormat) + " " + std::to_string(ReplayVersion);
}

// A whole number of plain digits, or none.
std::optional<std::int64_t> Digits(std::string_view text) {
    // Signs and spaces are refused here, so a result is never negative and callers need to check
    // upper bounds only. Leading zeros pass: "007" gives 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Any number of digits is taken, so that one too large is told apart from no number.
    std::int64_t value = 0;
    for (const char digit : text) {
        // Stopping once the value is past the limit keeps the next multiplication far from
        // overflow. Twenty nines stop at 9999999999, which callers still see as too large.
        if (value > MostRecordedGenerations) {
            break;
        }
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The lines are views into the text that was split, without their line ends. An empty text gives
// no lines at all.
struct Lines {
    std::vector<std::string_view> Each;
    bool LastHasNoEnd = false;
};

Lines LinesOf(std::string_view bytes) {
    Lines lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            // The unfinished line is kept, so that a failure can quote it.
            lines.Each.push_back(bytes);
            lines.LastHasNoEnd = true;
            break;
        }
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.Each.push_back(line);
        // The original `end` is used here, not the shortened line's size, so a removed carriage
        // return is skipped along with the line feed.
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

ReplayFailure Failure(ReplayProblem problem, std::int64_t line, std::string_view text) {
    ReplayFailure failure{problem, line, std::string(text)};
    return failure;
}

// The version a format line names, if it names the format at all.
std::optional<std::int64_t> VersionOf(std::string_view line) {
    // The space belongs to the prefix, so what is left must be digits alone; anything else after
    // it gives no version.
    const std::string prefix = std::string(ReplayFormat) + " ";
    if (!line.starts_with(prefix)) {
        return std::nullopt;
    }
    return Digits(line.substr(prefix.size()));
}

// The end line's outcome and generation, if it is one; a bad generation is the caller's.
struct EndLine {
    // Empty for a match still running, which is different from EndOf giving nothing: that means
    // the line is no end line.
    std::optional<MatchOutcome> Outcome;
    std::string_view Generation;
};

std::optional<EndLine> EndOf(std::string_view line) {
    const std::pair<std::string_view, std::optional<MatchOutcome>> words[] = {
        {WonWord, MatchOutcome::Won}, {LostWord, MatchOutcome::Lost}, {RunningWord, std::nullopt}};
    for (const auto& [word, outcome] : words) {
        if (line.starts_with(word)) {
            // Each word includes its space, so "won 734" leaves "734", while "won734" matches no
            // word and is tried as a press.
            return EndLine{outcome, line.substr(word.size())};
        }
    }
    return std::nullopt;
}

// A press line, "G C,R", or what is wrong with it.
std::variant<RecordedPress, ReplayProblem> PressOf(std::string_view line) {
    // For "152 40,2" the space is at 3 and the comma at 6, which gives "152", "40" and "2". A
    // second space or comma ends up inside one of the pieces, and Digits refuses it.
    const std::size_t space = line.find(' ');
    const std::size_t comma = line.find(',');
    if (space == std::string_view::npos || comma == std::string_view::npos || comma < space) {
        return ReplayProblem::NotAPress;
    }
    const std::optional<std::int64_t> generation = Digits(line.substr(0, space));
    const std::optional<std::int64_t> column = Digits(line.substr(space + 1, comma - space - 1));
    const std::optional<std::int64_t> row = Digits(line.substr(comma + 1));
    if (!generation || !column || !row) {
        return ReplayProblem::NotAPress;
    }
    // The larger limit is tested first, since a generation beyond it is beyond LongestReplay too
    // and would otherwise be reported as TooLong.
    if (*generation > MostRecordedGenerations) {
        return ReplayProblem::TooLate;
    }
    if (*generation > LongestReplay) {
        return ReplayProblem::TooLong;
    }
    if (*column >= Board::BoardWidth || *row >= Board::BoardHeight) {
        return ReplayProblem::OffTheBoard;
    }
    // Both numbers are known to be on the board by now, so narrowing them loses nothing.
    return RecordedPress{*generation,
                         {static_cast<std::int32_t>(*column), static_cast<std::int32_t>(*row)}};
}

// `write` takes the finished text and gives a FileFailure or nothing. It is called only after both
// checks on the record pass, so a refused record leaves the target untouched. A record that has no
// challenge and is also too long is reported as having no challenge.
template <typename Write>
std::optional<ReplaySaveFailure> SaveReplayWith(const MatchRecord& record, Write write) {
    const std::optional<std::string> text = ReplayText(record);
    if (!text) {
        return RecordWithoutChallenge{};
    }
    if (LongerThanAReplay(record)) {
        return RecordTooLong{};
    }
    if (std::optional<FileFailure> failure = write(*text)) {
        return std::move(*failure);
    }
    return std::nullopt;
}

// Shared by the file and stream readers. The parameter owns the bytes, which keeps them alive
// while ReadReplay's views point into them. Failures of reading and failures of the text both end
// up in the one ReplayLoadFailure.
std::variant<MatchRecord, ReplayLoadFailure>
RecordOf(std::variant<std::string, FileFailure> bytes) {
    if (auto* failure = std::get_if<FileFailure>(&bytes)) {
        return ReplayLoadFailure{std::move(*failure)};
    }
    std::variant<MatchRecord, ReplayFailure> reading = ReadReplay(std::get<std::string>(bytes));
    if (auto* failure = std::get_if<ReplayFailure>(&reading)) {
        return ReplayLoadFailure{std::move(*failure)};
    }
    return std::move(std::get<MatchRecord>(reading));
}

} // namespace

std::int64_t LineOf(const RecordFault& fault) {
    switch (fault.Part) {
    case RecordPart::Challenge:
        return ChallengeLine;
    case RecordPart::Press:
    case RecordPart::End:
        return FirstPressLine + static_cast<std::int64_t>(fault.Press);
    }
    return ChallengeLine;
}

std::optional<std::string> ReplayText(const MatchRecord& record) {
    if (!record.From) {
        return std::nullopt;
    }
    std::string text = FormatText() + "\n";
    text += std::string(ChallengeWord) + ChallengeCode(*record.From) + "\n";
    // Presses are written in the order the record holds them, and ReadReplay adds them back in
    // file order.
    for (const RecordedPress& press : record.Presses) {
        text += std::to_string(press.Generation) + " " + std::to_string(press.At.Column) + "," +
                std::to_string(press.At.Row) + "\n";
    }
    // A missing outcome has to be tested first, because the next test reads its value.
    const std::string_view end = !record.Outcome                        ? RunningWord
                                 : *record.Outcome == MatchOutcome::Won ? WonWord
                                                                        : LostWord;
    return text + std::string(end) + std::to_string(record.Generation) + "\n";
}

std::variant<MatchRecord, ReplayFailure> ReadReplay(std::string_view bytes) {
    const Lines lines = LinesOf(bytes);
    const std::vector<std::string_view>& each = lines.Each;
    const auto count = static_cast<std::int64_t>(each.size());

    // What the file is comes first: a file of another kind is said to be so, cut short or not.
    const std::string_view first = each.empty() ? std::string_view() : each.front();
    // The whole line must match. "kelvoran replay 2" goes on to be reported as a later version,
    // while "kelvoran replay 01" names version 1 but is still no replay.
    if (first != FormatText()) {
        const std::optional<std::int64_t> version = VersionOf(first);
        if (version && *version > ReplayVersion) {
            ReplayFailure failure = Failure(ReplayProblem::LaterVersion, FormatLine, first);
            failure.Version = *version;
            return failure;
        }
        return Failure(ReplayProblem::NotAReplay, FormatLine, first);
    }
    // The first line has matched by now, so there is at least one line and `back()` is valid.
    // Testing this before the contents means that a cut line is reported as cut, not as a bad
    // press or code.
    if (lines.LastHasNoEnd) {
        return Failure(ReplayProblem::NoLineEnd, count, each.back());
    }
    if (count < ChallengeLine) {
        return Failure(ReplayProblem::EndsEarly, ChallengeLine, {});
    }

    MatchRecord record;
    const std::string_view challenge = each[ChallengeLine - 1];
    if (!challenge.starts_with(ChallengeWord)) {
        return Failure(ReplayProblem::NoChallenge, ChallengeLine, challenge);
    }
    std::variant<Challenge, ChallengeCodeFailure> code =
        ReadChallengeCode(challenge.substr(ChallengeWord.size()));
    if (const auto* failure = std::get_if<ChallengeCodeFailure>(&code)) {
        ReplayFailure bad = Failure(ReplayProblem::BadCode, ChallengeLine, challenge);
        bad.Code = *failure;
        return bad;
    }
    record.From = std::get<Challenge>(code);

    for (std::int64_t line = FirstPressLine; line <= count; ++line) {
        const std::string_view text = each[static_cast<std::size_t>(line - 1)];
        // The end is tried before a press, so a line that begins with an end word is judged as an
        // end even when its number is bad.
        if (const std::optional<EndLine> end = EndOf(text)) {
            const std::optional<std::int64_t> generation = Digits(end->Generation);
            if (!generation) {
                return Failure(ReplayProblem::NotAPress, line, text);
            }
            if (*generation > MostRecordedGenerations) {
                return Failure(ReplayProblem::TooLate, line, text);
            }
            if (*generation > LongestReplay) {
                return Failure(ReplayProblem::TooLong, line, text);
            }
            if (line < count) {
                // Index `line` is the line after this one, which is why the failure says `line +
                // 1`. An empty line there counts as well.
                return Failure(ReplayProblem::AfterTheEnd, line + 1,
                               each[static_cast<std::size_t>(line)]);
            }
            record.Outcome = end->Outcome;
            record.Generation = *generation;
            return record;
        }
        std::variant<RecordedPress, ReplayProblem> press = PressOf(text);
        if (const auto* problem = std::get_if<ReplayProblem>(&press)) {
            return Failure(*problem, line, text);
        }
        record.Presses.push_back(std::get<RecordedPress>(press));
    }
    // Reached when each line from the third on was a good press and no end followed. The missing
    // line is the one after the last, so there is no text to quote.
    return Failure(ReplayProblem::EndsEarly, count + 1, {});
}

std::optional<ReplaySaveFailure> SaveReplayFile(const std::filesystem::path& path,
                                                const MatchRecord& record, FileSystem& files) {
    return SaveReplayWith(
        record, [&](std::string_view bytes) { return WriteWholeFile(path, bytes, files); });
}

std::optional<ReplaySaveFailure> SaveReplayTo(std::ostream& out, const MatchRecord& record) {
    return SaveReplayWith(record, [&](std::string_view bytes) { return WriteStream(out, bytes); });
}

std::variant<MatchRecord, ReplayLoadFailure> ReadReplayFile(const std::filesystem::path& path,
                                                            FileSystem& files) {
    return RecordOf(ReadWholeFile(path, files));
}

std::variant<MatchRecord, ReplayLoadFailure> ReadReplayFrom(std::istream& in) {
    return RecordOf(ReadStream(in));
}

} // namespace kelvoran
