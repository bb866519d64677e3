// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/Layout.h"

#include "screens/widgets/Accessibility.h"
#include "screens/widgets/Controls.h"
#include "screens/widgets/PictureBox.h"
#include "screens/widgets/QtPixels.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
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

// Where an access key sits in a caption: the index of its "&", or none.
std::optional<qsizetype> AccessKeyMark(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return i;
            }
            ++i; // "&&" is an ampersand shown as it is
        }
    }
    return std::nullopt;
}

// Each kind is made as the class WidgetOf names, as which its screen reaches it.
QWidget* Create(QWidget& window, const ControlSpec& control) {
    const QString caption =
        QCoreApplication::translate(window.metaObject()->className(), control.Caption);
    switch (control.Kind) {
    case ControlKind::Button: {
        auto* button = new WidgetOf<ControlKind::Button>(caption, &window);
        // Read as the command it is, not with its access key spelt out as part of its name.
        button->setAccessibleName(WithoutAccessKey(caption));
        return button;
    }
    case ControlKind::CaptionLabel:
    case ControlKind::LeadingLabel:
    case ControlKind::FixedLabel:
    case ControlKind::ValueLabel: {
        auto* label = new WidgetOf<ControlKind::CaptionLabel>(caption, &window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.Kind == ControlKind::ValueLabel) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        return label;
    }
    case ControlKind::ScrollBar:
        return new WidgetOf<ControlKind::ScrollBar>(&window);
    case ControlKind::Picture: {
        auto* picture = new WidgetOf<ControlKind::Picture>(&window);
        picture->SetFramed(control.Framed);
        return picture;
    }
    case ControlKind::TextBox: {
        auto* box = new WidgetOf<ControlKind::TextBox>(caption, &window);
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::List: {
        auto* list = new WidgetOf<ControlKind::List>(&window);
        list->setEditable(false);
        ReadListByName(*list);
        return list;
    }
    }
    assert(false && "a control of an unknown kind");
    return nullptr;
}

// A leading label's text ends where the designed text (the table's caption, untranslated)
// ends, so that a translation longer or shorter than it still stands next to the control it
// names; the designed text itself stands where the table places it.
QRect LeadingGeometry(QLabel& label, const ControlSpec& control) {
    const QString shown = label.text();
    label.setText(QString::fromUtf8(control.Caption));
    const int designedEnd = control.Rect.left() + label.sizeHint().width();
    label.setText(shown);
    const QSize size = label.sizeHint();
    return QRect(QPoint(designedEnd - size.width(), control.Rect.top()), size);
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

QString WithoutAccessKey(const QString& caption) {
    const std::optional<qsizetype> mark = AccessKeyMark(caption);
    QString name = caption;
    if (mark) {
        // "リトライ(&R)": the bracketed key goes with its brackets.
        const bool bracketed = *mark >= 1 && *mark + 2 == caption.size() - 1 &&
                               caption[*mark - 1] == u'(' && caption.back() == u')';
        if (bracketed) {
            name = caption.left(*mark - 1).trimmed();
        } else {
            name = caption.left(*mark) + caption.mid(*mark + 1);
        }
    }
    return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

std::optional<QChar> AccessKeyOf(const QString& caption) {
    const std::optional<qsizetype> mark = AccessKeyMark(caption);
    if (!mark) {
        return std::nullopt;
    }
    return caption[*mark + 1].toUpper();
}

std::vector<QWidget*> CreateControls(QWidget& window, std::span<const ControlSpec> table) {
    std::vector<QWidget*> controls;
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlSpec& control : table) {
        QWidget* widget = Create(window, control);
        controls.push_back(widget);
        widget->setObjectName(QString::fromUtf8(control.Name));
        if (control.FontPixels > 0) {
            widget->setFont(ScreenFont(control.FontPixels, control.Bold));
        }
        SetColours(*widget, control);
        if (control.Kind == ControlKind::CaptionLabel) {
            // The layout's size is only what the text measured when it was designed.
            widget->setGeometry(QRect(control.Rect.topLeft(), widget->sizeHint()));
        } else if (control.Kind == ControlKind::LeadingLabel) {
            widget->setGeometry(LeadingGeometry(*static_cast<QLabel*>(widget), control));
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
    // The window opens with the focus on the control numbered first, wherever the table
    // lists it.
    if (!tabOrder.empty()) {
        tabOrder.front().second->setFocus(Qt::OtherFocusReason);
    }
    return controls;
}

} // namespace kelvoran
