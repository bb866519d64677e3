// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/Controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QValidator>
#include <QWheelEvent>

namespace kelvoran {

namespace {

qsizetype LineBreakFrom(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r') {
            return i;
        }
    }
    return -1;
}

// Every change of a box's text passes here before the box takes it, with the caret standing
// after what has just come in. The box's text is a single line, so a line break can only
// have come in with the new text: of that, what follows its first line break is dropped,
// and the box's own text after the caret stays.
class FirstLineOnly : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        for (qsizetype at = LineBreakFrom(input, 0); at >= 0; at = LineBreakFrom(input, at)) {
            if (pos > at) {
                input.remove(at, pos - at);
                pos = static_cast<int>(at);
            } else {
                input.truncate(at);
            }
        }
        return Acceptable;
    }
};

} // namespace

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setValidator(new FirstLineOnly(this));
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    // The open list is a plain list on the field's colour, as on the desktop, not the menu
    // that the style would draw on its own ground.
    setItemDelegate(new QStyledItemDelegate(this));
}

void DropDownList::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The style draws a pick-only list as a button, shaded; the field where the choice
    // stands is the list's own colour, flat.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, palette().base());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DropDownList::wheelEvent(QWheelEvent* event) {
    // On the desktop the wheel turns what has the focus, never a list it merely passes over.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void HScrollBar::keyPressEvent(QKeyEvent* event) {
    // Qt's scroll bar inverts its key controls, so that Up and Page Up go towards the
    // minimum as they do on the desktop; but that turns Left and Right round as well.
    const bool left = event->key() == Qt::Key_Left;
    if (!left && event->key() != Qt::Key_Right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    const bool towardsMinimum = left != isRightToLeft();
    triggerAction(towardsMinimum ? SliderSingleStepSub : SliderSingleStepAdd);
}

void HScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect =
        style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

} // namespace kelvoran
