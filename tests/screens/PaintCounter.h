// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kelvoran {

// Counts the paint events a widget gets for as long as the counter lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& watched) : watched_(watched) {
        watched_.installEventFilter(this);
    }
    ~PaintCounter() override { watched_.removeEventFilter(this); }

    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QWidget& watched_;
};

} // namespace kelvoran
