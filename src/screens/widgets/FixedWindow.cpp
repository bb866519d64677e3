// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/FixedWindow.h"

#include <QEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace kelvoran {

namespace {

// The window's frame is known only once the window has been created on the screen, so
// the window is centred again when it is first shown.
class CentreWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            CentreOnScreen(*static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetUpFixedWindow(QWidget& window, const QString& caption, QSize clientSize,
                      const QColor& background) {
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(clientSize);

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    CentreOnScreen(window);
    window.installEventFilter(new CentreWhenShown(&window));
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame(QPoint(0, 0), window.frameGeometry().size());
    window.move(screen->availableGeometry().center() - frame.center());
}

} // namespace kelvoran
