// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Numbers.h"
#include "screens/game/GameScreen.h"
#include "screens/game/GameScreenLayout.h"

#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What must hold on an open game screen after every event, however long it has been played:
// the long runs (the soak and the monkey) check it after each thing they do. It is what the
// game itself keeps; a saved game edited by hand may bring counters that break it, so the
// long runs load only games the game has saved.

namespace kelvoran {

// The counters after a number of generation steps none of which ended the match, by the
// rules of the gains: a clock that has reached its period fires at the start of a step and
// starts again from 0, the hand-cell gain only while it is shown, and every step raises the
// generation and each shown clock by 1. The cell counts are the board's and are not told.
inline MatchCounters AfterSteps(MatchCounters counters, const MatchSettings& settings,
                                bool cellGainShown, bool redGainShown, std::int64_t steps) {
    for (std::int64_t i = 0; i < steps; ++i) {
        if (cellGainShown && counters.CellGainClock >= settings.CellGainPeriod) {
            counters.CellGainClock = 0;
            counters.HandCells += settings.CellGainAmount;
        }
        if (counters.RedGainClock >= settings.RedGainPeriod) {
            counters.RedGainClock = 0;
        }
        counters.Generation += 1;
        counters.CellGainClock += cellGainShown ? 1 : 0;
        counters.RedGainClock += redGainShown ? 1 : 0;
    }
    return counters;
}

// The clocks and the stock of a match as it has just been set up.
inline bool FreshMatch(const MatchCounters& counters, const MatchSettings& settings) {
    return counters.Generation == 0 && counters.CellGainClock == 0 && counters.RedGainClock == 0 &&
           counters.HandCells == settings.InitialCells;
}

// The same running numbers, the cell counts aside.
inline bool SameClocks(const MatchCounters& a, const MatchCounters& b) {
    return a.Generation == b.Generation && a.HandCells == b.HandCells &&
           a.CellGainClock == b.CellGainClock && a.RedGainClock == b.RedGainClock;
}

// The labels of one game screen, looked up once.
class GameLabels {
public:
    explicit GameLabels(GameScreen& screen) : screen_(screen) {
        for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
            labels_[i] = screen.findChild<QLabel*>(
                QString::fromUtf8(GameScreenLayout[CounterBindings[i].Label].Name));
        }
        timer_ = screen.findChild<QTimer*>(QStringLiteral("tmrSokudo"));
        speed_ = screen.findChild<QScrollBar*>(QStringLiteral("hsbHayasa"));
    }

    QString Text(const char* name) const {
        for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
            if (std::string_view(GameScreenLayout[CounterBindings[i].Label].Name) == name) {
                return labels_[i]->text();
            }
        }
        return {};
    }
    bool Running() const { return timer_->isActive(); }

    // The first thing that does not hold, in words; empty when everything does.
    std::string Broken(const ProgramState& state) {
        Match& match = screen_.CurrentMatch();
        const Board& board = state.Match.Board;
        if (!board.HoldsOnlyCellCodes()) {
            return "a place of the board holds something other than a cell code";
        }
        const MatchCounters& counters = match.Counters();
        const std::string blue = DecimalText(board.Count(board.CurLayer(), CellBlue));
        const std::string red = DecimalText(board.Count(board.CurLayer(), CellRed));
        if (Text("lblSeibutubrue").toStdString() != blue) {
            return "the blue count reads " + Text("lblSeibutubrue").toStdString() +
                   " but the board holds " + blue;
        }
        if (Text("lblSeibutured").toStdString() != red) {
            return "the red count reads " + Text("lblSeibutured").toStdString() +
                   " but the board holds " + red;
        }
        if (counters.HandCells < 0 || LeadingNumber(Text("lblShokibrue").toStdString()) < 0) {
            return "the hand-cell stock is negative: " + Text("lblShokibrue").toStdString();
        }
        const MatchFeatures& features = match.Features();
        for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
            const CounterBinding& binding = CounterBindings[i];
            const char* name = GameScreenLayout[binding.Label].Name;
            const std::optional<std::string> expected = ExpectedCaption(name, match);
            if (expected && labels_[i]->text().toStdString() != *expected) {
                return std::string(name) + " shows " + labels_[i]->text().toStdString() +
                       " but the match holds " + *expected;
            }
            const bool hidden = binding.Group && !features.InForce(*binding.Group);
            if (labels_[i]->isHidden() != hidden) {
                return std::string(name) + " is shown or hidden against its switch";
            }
        }
        const MatchSettings& settings = state.Match.Settings;
        if (features.TimeLimitOn != (settings.TimeLimit != 0) ||
            features.CellGainOn != (settings.CellGainPeriod != 0) ||
            features.RedGainOn != (settings.RedGainPeriod != 0)) {
            return "a feature's switch does not follow its setting";
        }
        if (counters.Generation < 0 || counters.CellGainClock < 0 || counters.RedGainClock < 0) {
            return "a clock has gone below 0";
        }
        if (!features.CellGainOn && counters.CellGainClock != 0) {
            return "the hand-cell clock runs while its gain is off";
        }
        if (!features.RedGainOn && counters.RedGainClock != 0) {
            return "the red clock runs while reinforcement is off";
        }
        if (timer_->interval() != speed_->value() || speed_->value() < 50 ||
            speed_->value() > 1000) {
            return "the timer's interval is not the speed bar's value";
        }
        if (timer_->isActive() != match.Running()) {
            return "the timer runs against the match's state";
        }
        return {};
    }

private:
    // What a counter label must read, worked out here from the match's numbers; none for a
    // label whose caption is not the match's to say.
    static std::optional<std::string> ExpectedCaption(std::string_view name, const Match& match) {
        const MatchCounters& c = match.Counters();
        const MatchFeatures& f = match.Features();
        const auto period = [](const std::optional<MatchFeatures::Gain>& gain) {
            return gain ? std::optional<std::string>("/ " + DecimalText(gain->Period))
                        : std::nullopt;
        };
        if (name == "lblJikan") {
            return DecimalText(c.Generation);
        }
        if (name == "lblSeibutubrue") {
            return DecimalText(c.BlueCount);
        }
        if (name == "lblSeibutured") {
            return DecimalText(c.RedCount);
        }
        if (name == "lblShokibrue") {
            return DecimalText(c.HandCells);
        }
        if (name == "lblJikanbrue") {
            return DecimalText(c.CellGainClock);
        }
        if (name == "lblJikanred") {
            return DecimalText(c.RedGainClock);
        }
        if (name == "lblSeigen" && f.TimeLimit) {
            return "/ " + DecimalText(*f.TimeLimit);
        }
        if (name == "lblJikanbrue2") {
            return period(f.CellGain);
        }
        if (name == "lblJikanred2") {
            return period(f.RedGain);
        }
        if (name == "lblRyoubrue" && f.CellGain) {
            return "(" + DecimalText(f.CellGain->Amount) + ")";
        }
        if (name == "lblRyoured" && f.RedGain) {
            return "(LV " + DecimalText(std::int64_t{f.RedGain->Amount} + 1) + ")";
        }
        return std::nullopt;
    }

    GameScreen& screen_;
    std::array<QLabel*, CounterBindings.size()> labels_{};
    QTimer* timer_ = nullptr;
    QScrollBar* speed_ = nullptr;
};

} // namespace kelvoran
