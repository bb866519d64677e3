// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/golly/GollyPattern.h"

#include "core/golly/GollyRule.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <optional>
#include <utility>
#include <variant>

namespace kelvoran {

namespace {

constexpr std::size_t LongestLine = 70;

// The pattern's text, one token at a time, in lines no longer than LongestLine.
class PatternLines {
public:
    explicit PatternLines(std::string& text) : text_(text) {}

    void Run(std::int32_t count, char tag) {
        std::string token = count > 1 ? std::to_string(count) : std::string();
        token += tag;
        if (lineLength_ + token.size() > LongestLine) {
            text_ += '\n';
            lineLength_ = 0;
        }
        text_ += token;
        lineLength_ += token.size();
    }

private:
    std::string& text_;
    std::size_t lineLength_ = 0;
};

// What Golly gets for a place: pending cells are blue by the time the rule looks at them.
char StateTag(CellCode code) {
    switch (code) {
    case CellEmpty:
        return '.';
    case CellBlue:
    case CellPending:
        return 'A';
    case CellRed:
        return 'B';
    }
    assert(false && "a place with an unknown code");
    return '.';
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The lines of a text, whatever its line ends.
class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    // The next line without its line end, or nothing at the end of the text.
    std::optional<std::string_view> Next() {
        if (rest_.empty()) {
            return std::nullopt;
        }
        ++number_;
        const std::size_t end = rest_.find_first_of("\r\n");
        const std::string_view line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            rest_ = {};
        } else {
            const bool crlf =
                rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crlf ? 2 : 1));
        }
        return line;
    }

    std::int32_t Number() const { return number_; }

private:
    std::string_view rest_;
    std::int32_t number_ = 0;
};

bool IsComment(std::string_view line) {
    return !line.empty() && line[0] == '#';
}

// A size from a header, or nothing when it is no whole number of 0 or more.
std::optional<std::int64_t> HeaderSize(std::string_view text) {
    std::int64_t size = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, size);
    if (text.empty() || text[0] == '-' || end != last || error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    // Too large for 64 bits is still a size, and far too large for the board.
    return error == std::errc::result_out_of_range ? INT64_MAX : size;
}

// "x = W, y = H" and maybe more, such as the rule, which is not looked at.
std::optional<GollyPatternFailure> ReadHeader(std::string_view line, std::int32_t number,
                                              GollyPattern& pattern) {
    const GollyPatternFailure bad{GollyPatternProblem::BadHeader, number, std::string(line)};
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;
    std::string widthText;
    std::string heightText;
    std::string_view rest = line;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            return bad;
        }
        const std::string_view key = Trimmed(part.substr(0, equals));
        const std::string_view value = Trimmed(part.substr(equals + 1));
        if (key == "x" || key == "y") {
            std::optional<std::int64_t>& size = key == "x" ? width : height;
            if (size) {
                return bad;
            }
            size = HeaderSize(value);
            if (!size) {
                return bad;
            }
            (key == "x" ? widthText : heightText) = value;
        }
        // The rule is the last item: its name may hold commas, as in Kelvoran:T50,50.
        if (key == "rule" || comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (!width || !height) {
        return bad;
    }
    if (*width > Board::BoardWidth || *height > Board::BoardHeight) {
        return GollyPatternFailure{GollyPatternProblem::TooLarge, number,
                                   widthText + " x " + heightText};
    }
    pattern.Width = static_cast<std::int32_t>(*width);
    pattern.Height = static_cast<std::int32_t>(*height);
    pattern.Cells.assign(static_cast<std::size_t>(pattern.Width * pattern.Height), CellEmpty);
    return std::nullopt;
}

// A run count larger than this reaches beyond the board either way.
constexpr std::int64_t LargestCount = 1'000'000;

// The runs of a pattern's body, read into the pattern a line at a time: each run is a count
// (1 when none is written) and a tag, a state, "$" for the end of a row or "!" for the end.
class RunReader {
public:
    explicit RunReader(GollyPattern& pattern) : pattern_(pattern) {}

    // Reads one line; true once the pattern has ended, or the first problem met.
    std::variant<bool, GollyPatternFailure> ReadLine(std::string_view line, std::int32_t number) {
        number_ = number;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == ' ' || c == '\t') {
                continue;
            }
            if (c >= '0' && c <= '9') {
                count_ = std::min(count_ * 10 + (c - '0'), LargestCount);
                counted_ = true;
                continue;
            }
            std::variant<bool, GollyPatternFailure> tagged = Tag(c, line.substr(i));
            if (std::holds_alternative<GollyPatternFailure>(tagged) || std::get<bool>(tagged)) {
                return tagged;
            }
        }
        return false;
    }

private:
    // The tag that starts `rest`, with the count read before it.
    std::variant<bool, GollyPatternFailure> Tag(char c, std::string_view rest) {
        if (counted_ && count_ == 0) {
            return Fail(GollyPatternProblem::BadRunCount, "0");
        }
        const bool counted = counted_;
        const std::int64_t count = counted ? count_ : 1;
        counted_ = false;
        count_ = 0;
        switch (c) {
        case '!':
            if (counted) {
                return Fail(GollyPatternProblem::BadRunCount, "!");
            }
            return true;
        case '$':
            row_ += count;
            column_ = 0;
            return false;
        case 'b':
        case '.':
            column_ += count;
            return false;
        case 'o':
        case 'A':
            return Put(CellBlue, count);
        case 'B':
            return Put(CellRed, count);
        default:
            return UnknownTag(c, rest);
        }
    }

    std::variant<bool, GollyPatternFailure> Put(CellCode code, std::int64_t count) {
        if (row_ >= pattern_.Height || column_ + count > pattern_.Width) {
            return Fail(GollyPatternProblem::OutsideSize,
                        std::to_string(pattern_.Width) + " x " + std::to_string(pattern_.Height));
        }
        for (std::int64_t n = 0; n < count; ++n) {
            pattern_.Cells[static_cast<std::size_t>(row_ * pattern_.Width + column_ + n)] = code;
        }
        column_ += count;
        return false;
    }

    // A state of a pattern with more states than the game has ("pA" and the like, or a
    // letter of its own), or no tag at all.
    GollyPatternFailure UnknownTag(char c, std::string_view rest) const {
        if (c >= 'p' && c <= 'y' && rest.size() > 1 && rest[1] >= 'A' && rest[1] <= 'X') {
            return Fail(GollyPatternProblem::UnknownState, std::string(rest.substr(0, 2)));
        }
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return Fail(GollyPatternProblem::UnknownState, std::string(rest.substr(0, 1)));
        }
        return Fail(GollyPatternProblem::UnexpectedCharacter, std::string(rest.substr(0, 1)));
    }

    GollyPatternFailure Fail(GollyPatternProblem problem, std::string what) const {
        return GollyPatternFailure{problem, number_, std::move(what)};
    }

    GollyPattern& pattern_;
    std::int32_t number_ = 0; // the line being read
    std::int64_t column_ = 0;
    std::int64_t row_ = 0;
    bool counted_ = false;   // a run count has been read and waits for its tag
    std::int64_t count_ = 0; // that count
};

} // namespace

std::string WriteGollyPattern(const Board& board, bool late) {
    std::string text =
        "x = " + std::to_string(Board::BoardWidth) + ", y = " + std::to_string(Board::BoardHeight) +
        ", rule = " + std::string(GollyRuleName(late)) + ":T" + std::to_string(Board::BoardWidth) +
        "," + std::to_string(Board::BoardHeight) + "\n";
    PatternLines lines(text);
    const std::int32_t layer = board.CurLayer();
    // Empty places at the end of a row and empty rows at the end are left out; the row ends
    // owed are written only once a row with cells follows.
    std::int32_t rowEnds = 0;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        bool anyCell = false;
        std::int32_t column = 0;
        while (column < Board::BoardWidth) {
            const char tag = StateTag(board.Cell(layer, column, row));
            std::int32_t count = 1;
            while (column + count < Board::BoardWidth &&
                   StateTag(board.Cell(layer, column + count, row)) == tag) {
                ++count;
            }
            if (tag != '.' || column + count < Board::BoardWidth) {
                if (!anyCell && rowEnds > 0) {
                    lines.Run(rowEnds, '$');
                }
                anyCell = true;
                lines.Run(count, tag);
            }
            column += count;
        }
        rowEnds = anyCell ? 1 : rowEnds + 1;
    }
    lines.Run(1, '!');
    return text + "\n";
}

GollyPatternReading ReadGollyPattern(std::string_view text) {
    TextLines lines(text);
    GollyPattern pattern;

    std::optional<std::string_view> line;
    while ((line = lines.Next()) && (IsComment(*line) || Trimmed(*line).empty())) {
    }
    if (!line) {
        return GollyPatternFailure{GollyPatternProblem::NoHeader, 0, {}};
    }
    if (auto failure = ReadHeader(*line, lines.Number(), pattern)) {
        return *failure;
    }

    RunReader runs(pattern);
    while ((line = lines.Next())) {
        if (IsComment(*line)) {
            continue;
        }
        const std::variant<bool, GollyPatternFailure> read = runs.ReadLine(*line, lines.Number());
        if (const auto* failure = std::get_if<GollyPatternFailure>(&read)) {
            return *failure;
        }
        if (std::get<bool>(read)) {
            return pattern;
        }
    }
    return GollyPatternFailure{GollyPatternProblem::NoEnd, 0, {}};
}

void PlacePattern(const GollyPattern& pattern, Place topLeft, Board& board) {
    for (std::int32_t row = 0; row < pattern.Height; ++row) {
        for (std::int32_t column = 0; column < pattern.Width; ++column) {
            const CellCode code = pattern.At(column, row);
            if (code != CellEmpty) {
                board.SetCell(board.CurLayer(),
                              Board::WrapColumn(std::int64_t{topLeft.Column} + column),
                              Board::WrapRow(std::int64_t{topLeft.Row} + row), code);
            }
        }
    }
}

} // namespace kelvoran
