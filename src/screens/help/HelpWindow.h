// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace kelvoran {

// A short help in the interface language: the rules as a player needs them, and every key in
// a table.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    static constexpr const char* Title =
        QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "ケルヴォランの遊び方");

    // The anchor of the settings screen's section.
    static constexpr const char* SettingsSection = "settings";
    // Scrolls the help to the section at `anchor`.
    void ShowSection(const char* anchor);

    // The help as the window shows it, in rich text.
    static QString Html();
    // The same as plain text, for tests and for anyone who wants it elsewhere.
    static QString Text();
};

} // namespace kelvoran
