// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings/SettingsScreen.h"

#include "core/settings/Numbers.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/FixedWindow.h"
#include "screens/widgets/QtPixels.h"
#include "screens/widgets/WindowIcon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cassert>

namespace kelvoran {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whichever way the focus comes into a box, by Tab, by a click or as the screen opens, the
// whole text is selected, so that the next key typed replaces the value. A click would
// place the caret after the focus came in, so the selection is made once it has.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box that is being destroyed still loses its focus, when it is a box no more.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr) {
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            box->selectAll();
            clicked_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease && clicked_) {
            clicked_ = false;
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        return false;
    }

private:
    bool clicked_ = false;
};

} // namespace

SettingsScreen::SettingsScreen(ProgramState& state, QWidget* parent)
    : Screen(parent), state_(state) {
    setObjectName(QStringLiteral("Form2"));
    SetUpFixedWindow(*this, tr("ケルヴォラン"), ClientSize, ToQColor(SettingsScreenGround));
    setWindowIcon(WindowIcon());
    ApplyLayout(*this, SettingsScreenLayout);

    for (const SettingsField& field : SettingsFieldTable) {
        QWidget* input = nullptr;
        if (field.Kind == InputKind::TextBox) {
            QLineEdit* box = Box(field.Input);
            box->installEventFilter(new SelectOnFocus(box));
            const SettingsInput changed = field.Input;
            connect(box, &QLineEdit::textChanged, this, [this, changed] { CheckChange(changed); });
            input = box;
        } else {
            QComboBox* list = List(field.Input);
            for (const char* text : LevelTexts) {
                list->addItem(QCoreApplication::translate(SettingsScreenContext, text));
            }
            list->setCurrentIndex(-1);
            input = list;
        }
        // Assistive technology reads each input by the label in front of it, and the labels
        // beside it as what it is told of the input.
        input->setAccessibleName(FieldNameOf(field.Input));
        input->setAccessibleDescription(FieldDescriptionOf(field.Input));
        findChild<QLabel*>(QString::fromUtf8(LabelNameOf(field.Input)))->setBuddy(input);
    }

    OnClick(findChild<QPushButton*>(QStringLiteral("cmdStart")), [this] { StartGame(); });
    OnClick(findChild<QPushButton*>(QStringLiteral("cmdEnd")), [this] { emit QuitRequested(); });

    ShowSettings(state_.Match.Settings, state_.SettingsReady, *this);
}

void SettingsScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Box(SettingsInput::txtSeigen)->setFocus(Qt::OtherFocusReason);
}

void SettingsScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closing();
}

QLineEdit* SettingsScreen::Box(SettingsInput box) const {
    auto* widget = findChild<QLineEdit*>(QString::fromUtf8(ControlNameOf(box)));
    assert(widget != nullptr);
    return widget;
}

QComboBox* SettingsScreen::List(SettingsInput list) const {
    auto* widget = findChild<QComboBox*>(QString::fromUtf8(ControlNameOf(list)));
    assert(widget != nullptr);
    return widget;
}

std::string SettingsScreen::Text(SettingsInput box) const {
    return Box(box)->text().toStdString();
}

void SettingsScreen::SetText(SettingsInput box, std::string_view text) {
    Box(box)->setText(FromUtf8(text));
}

std::int32_t SettingsScreen::SelectedIndex(SettingsInput list) const {
    return List(list)->currentIndex();
}

void SettingsScreen::Select(SettingsInput list, std::int32_t index) {
    List(list)->setCurrentIndex(index);
}

void SettingsScreen::CheckChange(SettingsInput box) {
    const SettingsField& field = FieldOf(box);
    const std::optional<double> value = StrictNumber(Text(box));
    if (value && *value >= field.Lowest && *value <= field.Highest) {
        return;
    }
    // The committed value comes back silently. Writing it runs this check once more; a text
    // identical to the one the box holds is no change, so the checking ends there even for a
    // committed value outside the range.
    const QString committed =
        QString::fromStdString(DecimalText(state_.Match.Settings.*field.Member));
    if (Box(box)->text() != committed) {
        SetText(box, committed.toStdString());
    }
}

void SettingsScreen::StartGame() {
    // Every text is a number of 32 bits at most: the checks let through only numbers within
    // the ranges, and a restore writes a committed 32-bit value.
    const bool committed = ReadSettings(state_.Match.Settings, *this);
    assert(committed);
    (void)committed;
    emit StartGameRequested();
}

} // namespace kelvoran
