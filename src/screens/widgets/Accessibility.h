// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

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

// A name or a description for assistive technology, given only when it changes: every change
// is told to it, and a screen reader may read it out again.
void SetAccessibleName(QWidget& control, const QString& name);
void SetAccessibleDescription(QWidget& control, const QString& description);

// Reads a single-line text box with the text runs told whole: Qt's own interface tells every
// character as a run of no length, and a screen reader that splits the text by its runs then
// reads one character too few ("100" for "1000").
void ReadTextBoxWhole(QWidget& box);

// What a window says aloud of its own accord: each text comes up as a notification within the
// window, which a screen reader reads as it shows (Orca reads no change of a name it has not
// the focus on, and Qt passes on no announcement of its own). Nothing of it is drawn.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget& window);

    void Announce(const QString& text);
    // The last text said; empty before the first.
    const QString& Last() const { return last_; }

signals:
    // A text has been said.
    void Announced(const QString& text);

private:
    QString last_;
};

// The place a control's own cursor stands on, as the one child assistive technology is shown
// of the control: a control that draws its cursor itself (the board) tells the reader of each
// new place, and of what a press there did, by moving the focus to it. Each place told is an
// item of its own, since a reader says nothing when the focus comes to the item it is on.
class FocusedItem : public QObject {
    Q_OBJECT

public:
    explicit FocusedItem(QWidget& control);
    ~FocusedItem() override;

    // Puts the item on `area` of the control, named `name`, and gives it the focus when the
    // control has it.
    void Show(const QString& name, QRect area);
    // The control's cursor has gone: so has the item.
    void Hide();
    bool Shown() const { return item_ != 0; }
    const QString& Name() const { return name_; }
    QRect Area() const { return area_; }
    // The item as assistive technology is shown it; 0 while there is none.
    QAccessible::Id Item() const { return item_; }

private:
    QWidget& control_;
    QAccessible::Id item_ = 0;
    QString name_;
    QRect area_;
};

} // namespace kelvoran
