// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/ComputerPlay.h"

#include "core/player/RolloutPlayer.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenTexts.h"
#include "screens/game/HintMarks.h"
#include "screens/widgets/PictureBox.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace kelvoran {

namespace {

// The game's computer player always thinks the same of the same position.
constexpr std::uint64_t GamePlayerSeed = 1;

// Whether every place can still be pressed to place a cell, one after the other.
bool AllPlaceable(const MatchState& position, const std::vector<Place>& places) {
    if (position.Counters.HandCells < static_cast<std::int64_t>(places.size())) {
        return false;
    }
    return std::all_of(places.begin(), places.end(), [&](const Place& place) {
        return EffectOfPress(position, place) == PressEffect::Placed;
    });
}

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
    emit AutoChanged(auto_);
    if (auto_ && !deciding_) {
        Decide();
    }
}

void ComputerPlay::StopAuto() {
    if (auto_) {
        auto_ = false;
        emit AutoChanged(false);
    }
}

void ComputerPlay::MatchEnded() {
    StopAuto();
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

// A press that placed the cell of a marked place follows the hint: the rest of the shape stays
// marked, for the position the press made. Any other press takes the hint away, a refused one
// too.
void ComputerPlay::FollowPress() {
    if (marked_) {
        const MatchState now = match_.Snapshot();
        for (const Place& place : marks_->Places()) {
            MatchState followed = *marked_;
            if (PressPlace(followed, place) == PressEffect::Placed && followed == now) {
                marks_->Pressed(place);
                marked_ = now;
                if (marks_->Places().empty()) {
                    marked_.reset();
                }
                return;
            }
        }
    }
    marked_.reset();
    marks_->Clear();
}

void ComputerPlay::BoardShown() {
    if (pressing_) {
        return;
    }
    if (marked_ && !playerPressing_) {
        const MatchState now = match_.Snapshot();
        if (now != *marked_) {
            if (marks_->Lingering() && AllPlaceable(now, marks_->Places())) {
                marked_ = now;
            } else {
                marked_.reset();
                marks_->Clear();
            }
        }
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
        ShowHint(presses);
    }
    emit DecisionArrived();
    // The match has moved on meanwhile: what is wanted is decided again for where it is now.
    if ((hintWanted_ || (auto_ && (!played_ || match_.Snapshot() != *played_))) &&
        !match_.AnnouncingEnd()) {
        Decide();
    }
}

void ComputerPlay::ShowHint(const std::vector<Place>& presses) {
    if (!presses.empty()) {
        marks_->Show(presses);
    } else if (marked_->Counters.HandCells < RolloutPlayer::ShapeCells) {
        marks_->ShowNote(QCoreApplication::translate(GameScreenContext, TooFewHandCellsNote)
                             .arg(RolloutPlayer::ShapeCells));
    } else {
        marks_->ShowNote(QCoreApplication::translate(GameScreenContext, PlaceNothingNote));
    }
    emit HintShown(presses);
}

} // namespace kelvoran
