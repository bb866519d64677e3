// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace kelvoran {

// A short help in Japanese: the rules as a player needs them, and every key.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    static constexpr const char* Title = "ケルヴォランの遊び方";

    // The text shown, for tests and for anyone who wants it elsewhere.
    static QString Text();
};

} // namespace kelvoran
