// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The new files that saves are writing at this moment, kept where a signal handler can reach
// them. A program that ends on SIGINT or SIGTERM calls RemoveUnfinishedFiles() from its
// handler, so that an interrupted save leaves nothing beside the player's files: the old
// file stays as it was, and the new one half written goes.

namespace kelvoran {

// Takes away every new file that a save is writing at this moment and has not yet put in
// the place of the old one. It is async-signal-safe: it does nothing but atomic operations
// and unlinkat, keeps errno as it was, and may be called from a handler of any signal, on
// any thread, more than once. A copy of an old file that a save writing it in place keeps
// is never taken away (see WriteWholeFile).
void RemoveUnfinishedFiles() noexcept;

// One new file, offered for removal from Offer until Withdraw, or until the end of the
// scope that holds it. The folder's descriptor must stay open as long as the file is
// offered. A file whose name is longer than any the system allows is not offered.
class UnfinishedFile {
public:
    UnfinishedFile() = default;
    ~UnfinishedFile() { Withdraw(); }
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    void Offer(int folder, std::string_view name) noexcept;
    void Withdraw() noexcept;

private:
    int slot_ = -1;
};

} // namespace kelvoran
