// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/ComputerPar.h"

#include "core/match/Par.h"
#include "core/match/ReplayFile.h"
#include "core/player/Player.h"

#include <QMetaObject>

#include <algorithm>

namespace kelvoran {

namespace {

// A challenge without a time limit is played for as many generations as kelvoran-cli's play
// plays one.
constexpr std::int64_t UnlimitedParGenerations = 10000;

} // namespace

ComputerPar::~ComputerPar() {
    Stop();
}

std::int64_t ComputerPar::GenerationsFor(const Challenge& challenge) {
    const std::int64_t limit = challenge.Settings.TimeLimit;
    // A match whose time limit is on ends after the generation it names.
    const std::int64_t generations = limit > 0 ? limit + 1 : UnlimitedParGenerations;
    return std::min(generations, LongestReplay);
}

void ComputerPar::Stop() {
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
    stop_ = false;
}

void ComputerPar::Start(const Challenge& challenge) {
    Stop();
    for_ = challenge;
    par_.reset();
    const std::uint64_t started = ++started_;
    worker_ = std::jthread([this, challenge, started] {
        MatchRecord par = ChallengePar(challenge, PlayerNamed("rollout").value(),
                                       GenerationsFor(challenge), &stop_);
        QMetaObject::invokeMethod(
            this,
            [this, started, par = std::move(par)] {
                if (started == started_) {
                    par_ = par;
                    emit Ready();
                }
            },
            Qt::QueuedConnection);
    });
}

void ComputerPar::Forget() {
    Stop();
    ++started_;
    for_.reset();
    par_.reset();
}

const MatchRecord* ComputerPar::Of(const Challenge& challenge) const {
    if (!par_ || for_ != challenge) {
        return nullptr;
    }
    return &*par_;
}

} // namespace kelvoran
