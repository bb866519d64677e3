// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace kelvoran {

// The controls of the screens, with the feel of the desktop the game was made for where Qt's
// own differ from it. Each looks as its Qt control does otherwise.

// A command button: Enter presses it while it has the focus, as Space does. No button is a
// default button, so Enter anywhere else presses nothing.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A single-line text box: text that comes in with line breaks (pasted or dropped) is taken
// up to its first line break.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(const QString& text, QWidget* parent = nullptr);
};

// A pick-only drop-down list: its face and its open list in the colour of its field (the
// palette's Base) with the text in the palette's Text; the mouse wheel changes the choice
// only while the list has the focus.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A horizontal scroll bar: the arrow keys move the thumb the way they point (Qt's scroll bar
// turns Left and Right round), and the thumb shows the focus when the keyboard brought it.
class HScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit HScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvoran
