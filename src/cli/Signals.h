// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// kelvoran-cli ends on SIGINT (Ctrl+C) and SIGTERM as any program does, but first takes away
// the new files that its saves are writing at that moment, so that an interrupted save leaves
// nothing beside the old file, which stays as it was.

namespace kelvoran {

// From now on, SIGINT and SIGTERM take away the unfinished files and then end the program of
// the same signal, as it would have ended without a handler, so that whoever started it sees
// why it ended. A signal that the program was started with ignored stays ignored, as a
// command started in the background of a shell has SIGINT.
void RemoveUnfinishedFilesOnSignals();

} // namespace kelvoran
