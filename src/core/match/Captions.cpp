// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Captions.h"

#include "core/settings/Numbers.h"

#include <cassert>

namespace kelvoran {

namespace {

// The same digits are shown and spoken, since a bare count has no punctuation around it to leave
// out.
CounterText Plain(std::int64_t value) {
    return {DecimalText(value), DecimalText(value)};
}

// Only the shown text gets the prefix: with "/ " a period of 1000 is shown as "/ 1000" and spoken
// as "1000".
CounterText Period(std::int32_t period, const CaptionWords& words) {
    return {words.PeriodPrefix + DecimalText(period), DecimalText(period)};
}

// The search goes on behind the text just put in, so a replacement that itself contains the mark
// is not replaced again. The mark must not be empty: find would match it at every step and the
// loop would never end.
std::string ReplacedAll(std::string text, std::string_view mark, std::string_view by) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + by.size())) {
        text.replace(at, mark.size(), by);
    }
    return text;
}

} // namespace

std::optional<CounterText> CaptionOf(CounterCaption caption, const MatchCounters& counters,
                                     const MatchFeatures& features, const CaptionWords& words) {
    switch (caption) {
    case CounterCaption::Fixed:
        return std::nullopt;
    case CounterCaption::Generation:
        return Plain(counters.Generation);
    case CounterCaption::BlueCount:
        return Plain(counters.BlueCount);
    case CounterCaption::RedCount:
        return Plain(counters.RedCount);
    case CounterCaption::HandCells:
        return Plain(counters.HandCells);
    case CounterCaption::CellGainClock:
        return Plain(counters.CellGainClock);
    case CounterCaption::RedGainClock:
        return Plain(counters.RedGainClock);
    case CounterCaption::TimeLimit:
        // The limit is dereferenced below, so its absence has to be ruled out first; the caller
        // then leaves the label as it is.
        if (!features.TimeLimit) {
            return std::nullopt;
        }
        return Period(*features.TimeLimit, words);
    case CounterCaption::CellGainPeriod:
        if (!features.CellGain) {
            return std::nullopt;
        }
        return Period(features.CellGain->Period, words);
    case CounterCaption::CellGainAmount: {
        if (!features.CellGain) {
            return std::nullopt;
        }
        const std::string amount = DecimalText(features.CellGain->Amount);
        return CounterText{words.AmountOpen + amount + words.AmountClose, amount};
    }
    case CounterCaption::RedGainPeriod:
        if (!features.RedGain) {
            return std::nullopt;
        }
        return Period(features.RedGain->Period, words);
    case CounterCaption::RedGainLevel: {
        // Levels 0 .. 6 are shown as 1 .. 7.
        if (!features.RedGain) {
            return std::nullopt;
        }
        // Widened before the 1 is added, so that the largest 32-bit level does not overflow.
        const std::string level = DecimalText(std::int64_t{features.RedGain->Amount} + 1);
        return CounterText{words.LevelOpen + level + words.LevelClose, words.SpokenLevel + level};
    }
    }
    // Reached only by a value outside the enumerators; with assertions off, the label keeps its
    // caption.
    assert(false && "a counter caption nobody writes");
    return std::nullopt;
}

std::string ItemName(std::int32_t item, const ItemWords& words) {
    const SavedItem what = ItemAt(item);
    // A negative index would become a huge one here, which the at() calls below answer with
    // std::out_of_range.
    const auto index = static_cast<std::size_t>(what.Index);
    switch (what.Kind) {
    case SavedItemKind::Title:
        return words.Title;
    case SavedItemKind::Row:
        // Rows are stored from 0 and named from 1: index 4 puts "5" in place of "%1".
        return ReplacedAll(words.Row, "%1", DecimalText(std::int64_t{what.Index} + 1));
    case SavedItemKind::Setting:
        return WithoutColon(words.SettingLabels.at(index));
    case SavedItemKind::Counter:
        return words.Counters.at(index);
    }
    assert(false && "an item of no kind");
    return {};
}

std::string WithoutColon(std::string_view caption) {
    // U+FF1A, the full-width colon, in UTF-8.
    for (const std::string_view colon : {std::string_view(":"), std::string_view("\xEF\xBC\x9A")}) {
        // At most one colon goes: without the break, a caption ending in a full-width colon and
        // then an ASCII one would lose both.
        if (caption.ends_with(colon)) {
            caption.remove_suffix(colon.size());
            break;
        }
    }
    return std::string(caption);
}

} // namespace kelvoran
