// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bindings/ReplayLink.h"

#include "core/board/Board.h"
#include "core/match/Challenge.h"
#include "core/match/ReplayFile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvoran {

namespace {

// Packs a match record into base64url text and reads such text back. Writing turns the record into
// bits through BitWriter, appends a CRC-32 as four bytes and spells the whole in LinkAlphabet,
// where a character's position is its 6-bit value. Reading undoes these steps in the opposite
// order and compares the checksum before it interprets a field. The bits carry no names or
// separators, so ReplayLinkText and ReadReplayLink must agree on the order and width of the
// fields.
constexpr std::string_view LinkAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int FormatBits = 4;
constexpr int CharacterBits = 5;
// The largest place on a board of 50 by 50 is 49 * 50 + 49 = 2499, and 12 bits hold up to 4095.
constexpr int PlaceBits = 12;
constexpr int EndBits = 2;
constexpr std::size_t CheckBytes = 4;

// The reflected, bit by bit form of CRC-32. It covers the first `count` bytes, so a reader can
// leave out the checksum stored after them.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - 1u is all ones and 0u - 0u is zero, so the polynomial is applied just when the
            // bit shifted out is 1, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Collects bits into bytes, the highest bit of a number first and the first bit of a byte at 0x80.
// Put(5, 4) on an empty writer gives the byte 01010000, its last four bits being the padding.
class BitWriter {
public:
    void Put(std::uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            PutBit(((value >> i) & 1u) != 0);
        }
    }
    // Exponential Golomb, order 0: n + 1 in binary, after as many zeros as it has bits
    // less one. Every number a record holds is far below 2^63.
    void PutGolomb(std::uint64_t value) {
        const std::uint64_t shifted = value + 1;
        // For value 4, shifted is 5 (101 in binary) and bits ends at 2, so 00101 is written. Value
        // 0 gives the single bit 1.
        int bits = 0;
        while ((shifted >> bits) > 1) {
            ++bits;
        }
        Put(0, bits);
        for (int i = bits; i >= 0; --i) {
            PutBit(((shifted >> i) & 1u) != 0);
        }
    }
    // Moves the buffer out, hence callable on an rvalue alone: the writer is finished after it.
    std::vector<std::uint8_t> Bytes() && { return std::move(bytes_); }

private:
    void PutBit(bool bit) {
        // A new byte starts as zero, so unused bits at the end are already the zero padding that
        // AtPadding asks for.
        if (used_ % 8 == 0) {
            bytes_.push_back(0);
        }
        if (bit) {
            bytes_.back() |= static_cast<std::uint8_t>(0x80u >> (used_ % 8));
        }
        ++used_;
    }
    std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
};

// Reads what BitWriter wrote, in the same bit order. It keeps a reference to the bytes, which must
// outlive it, and stops at `count` bytes even when the vector is longer.
class BitReader {
public:
    BitReader(const std::vector<std::uint8_t>& bytes, std::size_t count)
        : bytes_(bytes), bits_(count * 8) {}

    std::optional<std::uint64_t> Get(int bits) {
        std::uint64_t value = 0;
        for (int i = 0; i < bits; ++i) {
            const std::optional<bool> bit = GetBit();
            if (!bit) {
                return std::nullopt;
            }
            value = (value << 1) | (*bit ? 1u : 0u);
        }
        return value;
    }
    // None when the bits end early or the number is beyond 63 bits, which no record needs.
    std::optional<std::uint64_t> GetGolomb() {
        int zeros = 0;
        for (;;) {
            const std::optional<bool> bit = GetBit();
            // At most 62 zeros are accepted, so the shift by `zeros` below stays within 64 bits.
            if (!bit || zeros > 62) {
                return std::nullopt;
            }
            if (*bit) {
                break;
            }
            ++zeros;
        }
        const std::optional<std::uint64_t> rest = Get(zeros);
        if (!rest) {
            return std::nullopt;
        }
        // Puts back the leading 1 that ended the zeros: 00101 has two zeros and the rest 01, so (4
        // | 1) - 1 = 4.
        return ((std::uint64_t{1} << zeros) | *rest) - 1;
    }
    // Only zeros are left, and fewer than a byte of them.
    bool AtPadding() const {
        // A whole byte or more left over means that the text holds more than its record.
        if (bits_ - read_ >= 8) {
            return false;
        }
        for (std::size_t at = read_; at < bits_; ++at) {
            if ((bytes_[at / 8] & (0x80u >> (at % 8))) != 0) {
                return false;
            }
        }
        return true;
    }

private:
    std::optional<bool> GetBit() {
        if (read_ == bits_) {
            return std::nullopt;
        }
        const bool bit = (bytes_[read_ / 8] & (0x80u >> (read_ % 8))) != 0;
        ++read_;
        return bit;
    }
    const std::vector<std::uint8_t>& bytes_;
    std::size_t bits_;
    std::size_t read_ = 0;
};

// Takes six bits at a time from the top of the held ones. The single byte 0xFF gives 63 and then
// 110000, which is 48: the text "_w".
std::string Base64Url(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += LinkAlphabet[(buffer >> held) & 63u];
        }
    }
    if (held > 0) {
        text += LinkAlphabet[(buffer << (6 - held)) & 63u];
    }
    return text;
}

// The bytes of a base64url text; none for a character it has not, or a length no bytes
// give, or bits left over that are not zeros.
std::optional<std::vector<std::uint8_t>> FromBase64Url(std::string_view text, bool& badCharacter) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int held = 0;
    for (const char character : text) {
        const std::size_t value = LinkAlphabet.find(character);
        if (value == std::string_view::npos) {
            badCharacter = true;
            return std::nullopt;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> held) & 0xFFu));
        }
    }
    // One character alone leaves 6 bits, too few for a byte. Two leave 4 and three leave 2, which
    // must be zeros, so that the same bytes have one spelling.
    if (held >= 6 || (buffer & ((1u << held) - 1)) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::uint64_t EndValue(const std::optional<MatchOutcome>& outcome) {
    if (!outcome) {
        return 0;
    }
    return *outcome == MatchOutcome::Won ? 1 : 2;
}

} // namespace

std::optional<std::string> ReplayLinkText(const MatchRecord& record) {
    if (!record.From) {
        return std::nullopt;
    }
    const std::string code = ChallengeCode(*record.From);
    BitWriter bits;
    bits.Put(ReplayLinkFormat, FormatBits);
    // Code lengths differ from the shortest by an even number, so half the difference is enough:
    // 14 characters against a shortest of 10 are written as 2.
    bits.PutGolomb((code.size() - ShortestChallengeCode) / 2);
    for (const char character : code) {
        bits.Put(ChallengeAlphabet.find(character), CharacterBits);
    }
    bits.PutGolomb(record.Presses.size());
    std::int64_t generation = 0;
    for (const RecordedPress& press : record.Presses) {
        if (press.Generation < generation) {
            return std::nullopt;
        }
        // Presses at generations 5, 5 and 9 are written as 5, 0 and 4. The check above keeps the
        // difference from going negative before the cast to unsigned.
        bits.PutGolomb(static_cast<std::uint64_t>(press.Generation - generation));
        generation = press.Generation;
        bits.Put(static_cast<std::uint64_t>(press.At.Column * Board::BoardHeight + press.At.Row),
                 PlaceBits);
    }
    if (record.Generation < generation) {
        return std::nullopt;
    }
    bits.Put(EndValue(record.Outcome), EndBits);
    bits.PutGolomb(static_cast<std::uint64_t>(record.Generation - generation));
    std::vector<std::uint8_t> bytes = std::move(bits).Bytes();
    // Taken before the four checksum bytes are appended, so it covers the record and its padding
    // alone.
    const std::uint32_t check = Crc32(bytes, bytes.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>((check >> shift) & 0xFFu));
    }
    return Base64Url(bytes);
}

std::variant<MatchRecord, ReplayLinkProblem> ReadReplayLink(std::string_view text) {
    bool badCharacter = false;
    const std::optional<std::vector<std::uint8_t>> decoded = FromBase64Url(text, badCharacter);
    if (badCharacter) {
        return ReplayLinkProblem::NotACharacter;
    }
    // A text of just a checksum has no body; past this point the body is at least one byte.
    if (!decoded || decoded->size() <= CheckBytes) {
        return ReplayLinkProblem::Damaged;
    }
    const std::vector<std::uint8_t>& bytes = *decoded;
    const std::size_t body = bytes.size() - CheckBytes;
    std::uint32_t check = 0;
    for (std::size_t i = body; i < bytes.size(); ++i) {
        check = (check << 8) | bytes[i];
    }
    if (check != Crc32(bytes, body)) {
        return ReplayLinkProblem::Damaged;
    }
    BitReader bits(bytes, body);
    const std::optional<std::uint64_t> format = bits.Get(FormatBits);
    if (!format) {
        return ReplayLinkProblem::Damaged;
    }
    // Tested after the checksum, so a damaged link is not mistaken for one of a later format.
    if (*format != ReplayLinkFormat) {
        return ReplayLinkProblem::LaterFormat;
    }
    // Every step below checks what it reads: a link that passes the check but holds no
    // record is one made up, refused as damaged all the same.
    const std::optional<std::uint64_t> halfLength = bits.GetGolomb();
    // Bounds the loop below, and keeps 2 * *halfLength from overflowing.
    if (!halfLength || *halfLength > 1000) {
        return ReplayLinkProblem::Damaged;
    }
    std::string code;
    for (std::uint64_t i = 0; i < ShortestChallengeCode + 2 * *halfLength; ++i) {
        const std::optional<std::uint64_t> value = bits.Get(CharacterBits);
        if (!value) {
            return ReplayLinkProblem::Damaged;
        }
        code += ChallengeAlphabet[*value];
    }
    const auto challenge = ReadChallengeCode(code);
    if (!std::holds_alternative<Challenge>(challenge)) {
        return ReplayLinkProblem::Damaged;
    }
    MatchRecord record;
    record.From = std::get<Challenge>(challenge);
    const std::optional<std::uint64_t> count = bits.GetGolomb();
    // A press costs 13 bits at the least: a count beyond what the bits hold is made up.
    if (!count || *count > body * 8 / 13) {
        return ReplayLinkProblem::Damaged;
    }
    std::uint64_t generation = 0;
    // Adds a difference to the running generation. It compares with the room left rather than with
    // the sum, so a huge difference cannot wrap around, and the generation stays at or below
    // MostRecordedGenerations.
    const auto later = [&](std::uint64_t delta) -> std::optional<std::int64_t> {
        if (delta > static_cast<std::uint64_t>(MostRecordedGenerations) - generation) {
            return std::nullopt;
        }
        generation += delta;
        return static_cast<std::int64_t>(generation);
    };
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::uint64_t> delta = bits.GetGolomb();
        const std::optional<std::int64_t> at = delta ? later(*delta) : std::nullopt;
        const std::optional<std::uint64_t> place = bits.Get(PlaceBits);
        // The 12 bits can also hold 2500 to 4095, which are no places on the board.
        if (!at || !place || *place >= Board::BoardWidth * Board::BoardHeight) {
            return ReplayLinkProblem::Damaged;
        }
        const auto index = static_cast<std::int32_t>(*place);
        // Undoes column * BoardHeight + row: 157 is column 3, row 7.
        record.Presses.push_back({*at, {index / Board::BoardHeight, index % Board::BoardHeight}});
    }
    const std::optional<std::uint64_t> end = bits.Get(EndBits);
    const std::optional<std::uint64_t> delta = bits.GetGolomb();
    const std::optional<std::int64_t> last = delta ? later(*delta) : std::nullopt;
    // Two bits can also hold 3, which is no outcome. The padding is tested last, when every field
    // has been read.
    if (!end || *end > 2 || !last || !bits.AtPadding()) {
        return ReplayLinkProblem::Damaged;
    }
    if (*end != 0) {
        record.Outcome = *end == 1 ? MatchOutcome::Won : MatchOutcome::Lost;
    }
    record.Generation = *last;
    return record;
}

} // namespace kelvoran
