// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

namespace kelvoran {

// Both screens are windows of one fixed client size with a title bar that has a close box
// but no minimise or maximise button, a plain background colour, and they open centred on
// the screen.
void SetUpFixedWindow(QWidget& window, const QString& caption, QSize clientSize,
                      const QColor& background);

// Places the window, frame included, in the middle of the available area of its screen.
void CentreOnScreen(QWidget& window);

} // namespace kelvoran
