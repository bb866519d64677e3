// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace kelvoran {

// The window icon of every screen, in every size of IconSides. It needs the application's
// graphics set up.
QIcon WindowIcon();

} // namespace kelvoran
