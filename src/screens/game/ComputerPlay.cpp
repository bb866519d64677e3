// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/ComputerPlay.h"

#include "screens/game/HintMarks.h"
#include "screens/widgets/PictureBox.h"

#include <QMetaObject>

namespace kelvoran {

namespace {

// The game's computer player always thinks the same of the same position.
constexpr std::uint64_t GamePlayerSeed = 1;

} // namespace

ComputerPlay::ComputerPlay(Match& match, PictureBox& board)
    : match_(match), marks_(new HintMarks(board)),
      player_(MakePlayer(PlayerNamed("rollout").value(), GamePlayerSeed)) {}

ComputerPlay::~ComputerPlay() {
    // The decision under way ends before the player it uses goes; what it sends back after
    // is dropped with this object.
    Finish();
}

void ComputerPlay::Finish() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void ComputerPlay::UsePlayer(std::unique_ptr<Player> player) {
    Finish();
    player_ = std::move(player);
}

void ComputerPlay::Hint() {
    hintWanted_ = true;
    if (!deciding_) {
        Decide();
    }
}

void ComputerPlay::ToggleAuto() {
    auto_ = !auto_;
    played_.reset();
    if (auto_ && !deciding_) {
        Decide();
    }
}

void ComputerPlay::MatchEnded() {
    auto_ = false;
    hintWanted_ = false;
    played_.reset();
    marked_.reset();
    marks_->Clear();
}

bool ComputerPlay::HoldsStep() {
    if (!auto_ || !deciding_ || heldStep_) {
        return false;
    }
    heldStep_ = true;
    return true;
}

void ComputerPlay::BoardShown() {
    if (pressing_) {
        return;
    }
    if (marked_ && match_.Snapshot() != *marked_) {
        marked_.reset();
        marks_->Clear();
    }
    if (auto_ && !deciding_ && (!played_ || match_.Snapshot() != *played_)) {
        Decide();
    }
}

void ComputerPlay::Decide() {
    // The thread of the last decision has sent its answer; it may still be on its way out.
    Finish();
    deciding_ = true;
    heldStep_ = false;
    decidingOn_ = match_.Snapshot();
    worker_ = std::jthread([this, position = decidingOn_] {
        std::vector<Place> presses = player_->Decide(position);
        QMetaObject::invokeMethod(
            this, [this, presses = std::move(presses)] { Arrive(presses); }, Qt::QueuedConnection);
    });
}

void ComputerPlay::Arrive(const std::vector<Place>& presses) {
    deciding_ = false;
    const bool current = !match_.AnnouncingEnd() && match_.Snapshot() == decidingOn_;
    if (current && auto_) {
        // The computer's presses go through the placement rules as a player's do, but do not
        // pause the match it plays.
        pressing_ = true;
        for (const Place& place : presses) {
            match_.PressPlace(place);
        }
        pressing_ = false;
        played_ = match_.Snapshot();
    }
    if (current && hintWanted_) {
        hintWanted_ = false;
        marked_ = match_.Snapshot();
        marks_->Show(presses);
    }
    emit DecisionArrived();
    // The match has moved on meanwhile: what is wanted is decided again for where it is now.
    if ((hintWanted_ || (auto_ && (!played_ || match_.Snapshot() != *played_))) &&
        !match_.AnnouncingEnd()) {
        Decide();
    }
}

} // namespace kelvoran
