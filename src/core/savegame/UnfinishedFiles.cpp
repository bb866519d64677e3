// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/UnfinishedFiles.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace kelvoran {

namespace {

// A signal handler may only touch what never takes a lock.
static_assert(std::atomic<int>::is_always_lock_free);

// What a slot holds. A slot goes Free, Filling, Offered, then back to Free when its save
// withdraws it; a handler takes an offered one to Removing, then Removed, and only its save
// frees it again, so that a handler never reads a name while it is being written.
enum SlotState : int { Free, Filling, Offered, Removing, Removed };

struct Slot {
    std::atomic<int> State{Free};
    int Folder = -1;
    std::array<char, NAME_MAX + 1> Name{};
};

// As many saves as may write at once; one more than this is still saved, only not taken
// away by a handler.
constexpr std::size_t Slots = 8;
std::array<Slot, Slots> slots;

} // namespace

void UnfinishedFile::Offer(int folder, std::string_view name) noexcept {
    Withdraw();
    if (name.empty() || name.size() > NAME_MAX) {
        return;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int expected = Free;
        if (!slots[i].State.compare_exchange_strong(expected, Filling)) {
            continue;
        }
        slots[i].Folder = folder;
        std::memcpy(slots[i].Name.data(), name.data(), name.size());
        slots[i].Name[name.size()] = '\0';
        slots[i].State.store(Offered);
        slot_ = static_cast<int>(i);
        return;
    }
}

void UnfinishedFile::Withdraw() noexcept {
    if (slot_ < 0) {
        return;
    }
    std::atomic<int>& state = slots[static_cast<std::size_t>(slot_)].State;
    slot_ = -1;
    for (;;) {
        int expected = Offered;
        if (state.compare_exchange_strong(expected, Free) || expected == Free) {
            return;
        }
        if (expected == Removed) {
            state.store(Free);
            return;
        }
        // A handler on another thread is taking the file away at this very moment.
        std::this_thread::yield();
    }
}

void RemoveUnfinishedFiles() noexcept {
    const int error = errno;
    for (Slot& slot : slots) {
        int expected = Offered;
        if (slot.State.compare_exchange_strong(expected, Removing)) {
            ::unlinkat(slot.Folder, slot.Name.data(), 0);
            slot.State.store(Removed);
        }
    }
    errno = error;
}

} // namespace kelvoran
