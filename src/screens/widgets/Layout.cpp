// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Layout.h"

#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/QtPixels.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cassert>
#include <limits>
#include <vector>

namespace kelvoran {

namespace {

void SetColours(QWidget& widget, const ControlSpec& control) {
    QPalette palette = widget.palette();
    if (control.TextColour) {
        palette.setColor(QPalette::WindowText, ToQColor(*control.TextColour));
        palette.setColor(QPalette::ButtonText, ToQColor(*control.TextColour));
    }
    if (control.Background) {
        const QColor background = ToQColor(*control.Background);
        switch (control.Kind) {
        case ControlKind::Button:
            palette.setColor(QPalette::Button, background);
            break;
        case ControlKind::TextBox:
            palette.setColor(QPalette::Base, background);
            break;
        case ControlKind::List:
            palette.setColor(QPalette::Base, background);
            palette.setColor(QPalette::Button, background);
            break;
        default:
            palette.setColor(QPalette::Window, background);
            widget.setAutoFillBackground(true);
            break;
        }
    }
    widget.setPalette(palette);
}

QWidget* Create(QWidget& window, const ControlSpec& control) {
    const QString caption = QString::fromUtf8(control.Caption);
    switch (control.Kind) {
    case ControlKind::Button:
        return new CommandButton(caption, &window);
    case ControlKind::CaptionLabel:
    case ControlKind::FixedLabel:
    case ControlKind::ValueLabel: {
        auto* label = new QLabel(caption, &window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.Kind == ControlKind::ValueLabel) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        return label;
    }
    case ControlKind::ScrollBar:
        return new HScrollBar(&window);
    case ControlKind::Picture: {
        auto* picture = new PictureBox(&window);
        picture->SetFramed(control.Framed);
        return picture;
    }
    case ControlKind::TextBox: {
        auto* box = new TextBox(caption, &window);
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::List: {
        auto* list = new DropDownList(&window);
        list->setEditable(false);
        return list;
    }
    }
    assert(false && "a control of an unknown kind");
    return nullptr;
}

} // namespace

QFont ScreenFont(int pixels, bool bold) {
    QFont font;
    QStringList families;
    for (const char* family : ScreenFontFamilies) {
        families.append(QString::fromUtf8(family));
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void ApplyLayout(QWidget& window, std::span<const ControlSpec> table) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlSpec& control : table) {
        QWidget* widget = Create(window, control);
        widget->setObjectName(QString::fromUtf8(control.Name));
        if (control.FontPixels > 0) {
            widget->setFont(ScreenFont(control.FontPixels, control.Bold));
        }
        SetColours(*widget, control);
        if (control.Kind == ControlKind::CaptionLabel) {
            // The layout's size is only what the text measured when it was designed.
            widget->setGeometry(QRect(control.Rect.topLeft(), widget->sizeHint()));
        } else {
            widget->setGeometry(control.Rect);
        }
        widget->setFocusPolicy(control.TabOrder > 0 ? Qt::StrongFocus : Qt::NoFocus);
        widget->setVisible(control.Visible);
        if (control.TabOrder > 0) {
            tabOrder.emplace_back(control.TabOrder, widget);
        }
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
}

} // namespace kelvoran
