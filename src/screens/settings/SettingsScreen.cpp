// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings/SettingsScreen.h"

#include "core/settings/Numbers.h"
#include "screens/help/HelpWindow.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/Accessibility.h"
#include "screens/widgets/FixedWindow.h"
#include "screens/widgets/QtPixels.h"
#include "screens/widgets/WindowIcon.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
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
    controls_ = ApplyLayout<SettingsScreenLayout>(*this);
    announcer_ = new Announcer(*this);

    for (const SettingsField& field : SettingsFieldTable) {
        QWidget* input = nullptr;
        if (field.Kind == InputKind::TextBox) {
            QLineEdit& box = Box(field);
            box.installEventFilter(new SelectOnFocus(&box));
            ReadTextBoxWhole(box);
            connect(&box, &QLineEdit::textChanged, this, [this, &field] { CheckChange(field); });
            input = &box;
        } else {
            QComboBox& list = List(field);
            for (const char* text : LevelTexts) {
                list.addItem(QCoreApplication::translate(SettingsScreenContext, text));
            }
            list.setCurrentIndex(-1);
            // A change of the choice is said aloud while the list has the focus.
            connect(&list, &QComboBox::currentIndexChanged, this, [this, &list] {
                if (list.hasFocus() && !list.view()->isVisible()) {
                    announcer_->Announce(list.currentText());
                }
            });
            input = &list;
        }
        // Assistive technology reads each input by the label in front of it, and the labels
        // beside it as what it is told of the input.
        input->setAccessibleName(FieldNameOf(field));
        input->setAccessibleDescription(FieldDescriptionOf(field));
        controls_.As<QLabel>(ControlsOf(field).Label).setBuddy(input);
    }

    OnClick(&controls_.Get<SettingsControl::cmdStart>(), [this] { StartGame(); });
    OnClick(&controls_.Get<SettingsControl::cmdEnd>(), [this] { emit QuitRequested(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
        if (TakesCommands()) {
            ShowHelp();
        }
    });

    ShowSettings(state_.Match.Settings, state_.SettingsReady, *this);
}

void SettingsScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    controls_.Get<SettingsControl::txtSeigen>().setFocus(Qt::OtherFocusReason);
}

void SettingsScreen::ShowHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
    }
    help_->show();
    help_->raise();
    help_->ShowSection(HelpWindow::SettingsSection);
}

// The help goes with the screen (not when it is only minimised).
void SettingsScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && help_ != nullptr) {
        help_->hide();
    }
}

void SettingsScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closing();
}

QLineEdit& SettingsScreen::Box(const SettingsField& box) const {
    return controls_.As<QLineEdit>(ControlsOf(box).Input);
}

QComboBox& SettingsScreen::List(const SettingsField& list) const {
    return controls_.As<QComboBox>(ControlsOf(list).Input);
}

std::string SettingsScreen::Text(const SettingsField& box) const {
    return Box(box).text().toStdString();
}

void SettingsScreen::SetText(const SettingsField& box, std::string_view text) {
    Box(box).setText(FromUtf8(text));
}

std::int32_t SettingsScreen::SelectedIndex(const SettingsField& list) const {
    return List(list).currentIndex();
}

void SettingsScreen::Select(const SettingsField& list, std::int32_t index) {
    List(list).setCurrentIndex(index);
}

void SettingsScreen::CheckChange(const SettingsField& box) {
    const std::optional<double> value = StrictNumber(Text(box));
    if (value && *value >= box.Lowest && *value <= box.Highest) {
        return;
    }
    // The committed value comes back silently. Writing it runs this check once more; a text
    // identical to the one the box holds is no change, so the checking ends there even for a
    // committed value outside the range.
    const QString committed =
        QString::fromStdString(DecimalText(state_.Match.Settings.*box.Member));
    if (Box(box).text() != committed) {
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
