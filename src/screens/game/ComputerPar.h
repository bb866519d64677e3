// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/MatchRecord.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

namespace kelvoran {

// The computer's par for the challenge a player plays from a code: the computer player's own
// match of it (core/match/Par.h), played on a thread of its own while the player plays, so
// the window keeps answering. It is given up when another challenge, or none, is played.
class ComputerPar : public QObject {
    Q_OBJECT

public:
    ComputerPar() = default;
    ~ComputerPar() override;

    ComputerPar(const ComputerPar&) = delete;
    ComputerPar& operator=(const ComputerPar&) = delete;

    // Starts the par of a challenge, giving up any other.
    void Start(const Challenge& challenge);
    // No par is wanted any more.
    void Forget();
    // The par of the challenge, once it is there: none while it is being played, or when
    // another challenge's was asked for.
    const MatchRecord* Of(const Challenge& challenge) const;

    // How many generations the computer plays a challenge for: to the end of its time limit,
    // or as kelvoran-cli plays one when it has none; never more than a replay runs.
    static std::int64_t GenerationsFor(const Challenge& challenge);

signals:
    // The par asked for is there.
    void Ready();

private:
    void Stop();

    std::optional<Challenge> for_;
    std::optional<MatchRecord> par_;
    std::atomic<bool> stop_{false};
    std::jthread worker_;
    // Which start an answer belongs to: one of a par given up is dropped.
    std::uint64_t started_ = 0;
};

} // namespace kelvoran
