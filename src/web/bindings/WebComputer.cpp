// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bindings/WebComputer.h"

namespace kelvoran {

void WebComputer::Hint() {
    hintWanted_ = true;
    if (!deciding_) {
        Decide();
    }
}

void WebComputer::ToggleAuto() {
    auto_ = !auto_;
    played_.reset();
    if (auto_ && !deciding_) {
        Decide();
    }
}

void WebComputer::MatchEnded() {
    auto_ = false;
    hintWanted_ = false;
    played_.reset();
    ClearMarks();
}

bool WebComputer::HoldsStep() {
    if (!auto_ || !deciding_ || heldStep_) {
        return false;
    }
    heldStep_ = true;
    return true;
}

void WebComputer::BoardShown() {
    if (pressing_) {
        return;
    }
    if (marked_ && match_.Snapshot() != *marked_) {
        ClearMarks();
    }
    if (auto_ && !deciding_ && (!played_ || match_.Snapshot() != *played_)) {
        Decide();
    }
}

void WebComputer::Decide() {
    deciding_ = true;
    requested_ = true;
    heldStep_ = false;
    decidingOn_ = match_.Snapshot();
}

std::optional<MatchState> WebComputer::TakeRequest() {
    if (!requested_) {
        return std::nullopt;
    }
    requested_ = false;
    return decidingOn_;
}

void WebComputer::Arrive(const std::vector<Place>& presses) {
    if (!deciding_) {
        return;
    }
    deciding_ = false;
    const bool current = match_.Snapshot() == decidingOn_;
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
        ShowMarks(presses);
    }
    // The match has moved on meanwhile: what is wanted is decided again for where it is now.
    if (hintWanted_ || (auto_ && (!played_ || match_.Snapshot() != *played_))) {
        Decide();
    }
}

void WebComputer::ShowMarks(const std::vector<Place>& places) {
    // A hint of no place is an answer too, which the page tells: the version moves on.
    marked_ = places.empty() ? std::nullopt : std::optional<MatchState>(match_.Snapshot());
    marks_ = places;
    marksAnswered_ = true;
    ++marksVersion_;
}

void WebComputer::ClearMarks() {
    marked_.reset();
    if (!marks_.empty()) {
        marks_.clear();
        marksAnswered_ = false;
        ++marksVersion_;
    }
}

} // namespace kelvoran
