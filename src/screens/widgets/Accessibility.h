// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QComboBox;
class QWidget;

namespace kelvoran {

// What assistive technology (Qt's accessibility bridge, AT-SPI on Linux) is told of the
// screens beyond what Qt tells of every widget by itself.

// Leaves a control out of what assistive technology is shown of its window: a picture that
// only holds tiles for the others, and that nobody ever sees.
void LeaveOutOfAccessibility(QWidget& control);

// Reads a pick-only list by its accessible name, with the entry picked as its value. Qt reads
// such a list on Linux by its entry alone, which says nothing of what the list is for.
void ReadListByName(QComboBox& list);

// Gives a control a role of its own, where Qt's own for its kind says nothing of it.
void SetAccessibleRole(QWidget& control, QAccessible::Role role);

} // namespace kelvoran
