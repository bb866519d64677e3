// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Screens.h"

#include "screens/ScreenFixture.h"
#include "screens/game/GameScreen.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/Layout.h"
#include "screens/widgets/Screen.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// Commands pressed faster than the program answers them: an access key clicks its button a
// moment later (an animated click), so a second command can come in between. Each case runs
// the whole program in the application's event loop, with Qt's own file dialogs and message
// boxes, which a watcher cancels once they have been up for a moment.

// How a command reaches its button.
enum class Way { AccessKey, Enter, Mouse };

const char* NameOf(Way way) {
    switch (way) {
    case Way::AccessKey:
        return "AccessKey";
    case Way::Enter:
        return "Enter";
    case Way::Mouse:
        return "Mouse";
    }
    return "";
}

// A command as the player gives it: a button of a screen (Form1 the game screen, Form2 the
// settings screen), and the way it is pressed.
struct Input {
    const char* Form;
    const char* Button;
    Way How;
};

std::string NameOf(const Input& input) {
    return std::string(input.Form) + "_" + input.Button + "_" + NameOf(input.How);
}

void PrintTo(const Input& input, std::ostream* out) {
    *out << NameOf(input);
}

const char* const GameButtons[] = {"cmdRetry", "cmdBack",  "cmdEnd",  "cmdLoad",
                                   "cmdSave",  "cmdStart", "cmdOkuri"};
const char* const SettingsButtons[] = {"cmdStart", "cmdEnd"};
constexpr Way Ways[] = {Way::AccessKey, Way::Enter, Way::Mouse};

std::vector<Input> InputsOf(const char* form) {
    std::vector<Input> inputs;
    const bool game = std::string(form) == "Form1";
    for (const char* button : game ? std::span<const char* const>(GameButtons)
                                   : std::span<const char* const>(SettingsButtons)) {
        for (Way way : Ways) {
            inputs.push_back({form, button, way});
        }
    }
    return inputs;
}

std::vector<Input> AllInputs() {
    std::vector<Input> inputs = InputsOf("Form1");
    for (const Input& input : InputsOf("Form2")) {
        inputs.push_back(input);
    }
    return inputs;
}

// The file dialog and the message box as Qt shows them, watched: each writes down whether
// the screen it was opened over had been unloaded already.
class WatchedFiles : public FileDialogService {
public:
    QString ShowOpen(QWidget* parent, const FileDialogSetup& setup) override {
        Note(parent);
        return qt_.ShowOpen(parent, setup);
    }
    QString ShowSave(QWidget* parent, const FileDialogSetup& setup) override {
        Note(parent);
        return qt_.ShowSave(parent, setup);
    }
    int Opened = 0;
    int OverUnloaded = 0;

private:
    void Note(QWidget* parent) {
        ++Opened;
        const auto* screen = qobject_cast<Screen*>(parent);
        OverUnloaded += screen == nullptr || screen->Unloaded() ? 1 : 0;
    }
    QtFileDialogService qt_;
};

class WatchedMessages : public MessageService {
public:
    void ShowMessage(QWidget* parent, const QString& text, const QString& title) override {
        Note(parent);
        qt_.ShowMessage(parent, text, title);
    }
    std::optional<QString> AskText(QWidget* parent, const QString& label,
                                   const QString& title) override {
        Note(parent);
        return qt_.AskText(parent, label, title);
    }
    int Opened = 0;
    int OverUnloaded = 0;

private:
    void Note(QWidget* parent) {
        ++Opened;
        const auto* screen = qobject_cast<Screen*>(parent);
        OverUnloaded += screen == nullptr || screen->Unloaded() ? 1 : 0;
    }
    QtMessageService qt_;
};

// The whole program, from the game screen on the default settings.
class Program {
public:
    Program() {
        state.Match.Settings = DefaultSettings;
        state.SettingsReady = true;
        screens.Start();
    }

    Screen* Shown(const char* form) const {
        Screen* screen = std::string(form) == "Form1" ? static_cast<Screen*>(screens.Game())
                                                      : static_cast<Screen*>(screens.Settings());
        return screen != nullptr && screen->isVisible() ? screen : nullptr;
    }

    // Gives a command as the player would: a key goes to whatever window is in front now, a
    // button can be pressed only on a screen that is shown.
    void Give(const Input& input) {
        Screen* screen = Shown(input.Form);
        if (input.How == Way::AccessKey) {
            QWidget* front = QApplication::activeModalWidget();
            if (front == nullptr) {
                front = screens.Game() != nullptr && screens.Game()->isVisible()
                            ? static_cast<QWidget*>(screens.Game())
                            : static_cast<QWidget*>(screens.Settings());
            }
            if (front == nullptr) {
                return;
            }
            // The key is the one the button's own caption marks, wherever it is pressed.
            const QKeySequence key = KeyOf(input);
            QWidget* target = front->focusWidget() != nullptr ? front->focusWidget() : front;
            QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
            return;
        }
        if (screen == nullptr || QApplication::activeModalWidget() != nullptr) {
            return; // nothing to press, or a modal box keeps the press from the screen
        }
        auto* button = screen->findChild<QPushButton*>(QString::fromUtf8(input.Button));
        ASSERT_NE(button, nullptr) << input.Button;
        if (input.How == Way::Enter) {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // The key the button's own caption marks, as the layout table of its screen has it.
    static QKeySequence KeyOf(const Input& input) {
        const std::span<const ControlSpec> table =
            std::string(input.Form) == "Form1" ? std::span<const ControlSpec>(GameScreenLayout)
                                               : std::span<const ControlSpec>(SettingsScreenLayout);
        for (const ControlSpec& control : table) {
            if (std::string(control.Name) == input.Button) {
                const std::optional<QChar> key = AccessKeyOf(QString::fromUtf8(control.Caption));
                EXPECT_TRUE(key.has_value()) << input.Button;
                return QKeySequence(Qt::ALT |
                                    static_cast<Qt::Key>(key.value_or(u'?').toUpper().unicode()));
            }
        }
        ADD_FAILURE() << "no button " << input.Button;
        return {};
    }

    ProgramState state;
    ScriptedRandom random;
    WatchedMessages messages;
    WatchedFiles files;
    Screens screens{state, random, messages, files};
};

// Cancels every modal box or dialog once it has been up for a little while.
class ModalCanceller {
public:
    explicit ModalCanceller(int patience) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, patience] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != seen_) {
                seen_ = modal;
                since_.start();
                return;
            }
            if (modal != nullptr && since_.elapsed() >= patience) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

// Runs the program's event loop through the steps, one every `gap` milliseconds, then until
// no button is still being clicked and no modal box is up, each box cancelled once it has
// been up for `patience` milliseconds; gives 0 when the program ended by itself, 99 when it
// was still running.
int RunSteps(Program& program, const std::vector<std::function<void()>>& steps, int gap,
             int patience) {
    ModalCanceller canceller(patience);
    std::size_t next = 0;
    int quiet = 0;
    QTimer script;
    script.setInterval(gap);
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (next < steps.size()) {
            steps[next++]();
            return;
        }
        bool busy = QApplication::activeModalWidget() != nullptr;
        for (const char* form : {"Form1", "Form2"}) {
            if (Screen* screen = program.Shown(form)) {
                for (const QPushButton* button : screen->findChildren<QPushButton*>()) {
                    busy = busy || button->isDown();
                }
            }
        }
        quiet = busy ? 0 : quiet + 1;
        // Long enough for an access key's click that was on its way to have come.
        if (quiet * gap >= 60) {
            QCoreApplication::exit(99);
        }
    });
    script.start();
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(98); });
    watchdog.start(20000);
    return QApplication::exec();
}

// What must hold once the dust has settled: the program has ended, or exactly one screen is
// shown and loaded, no box is left open, and no modal box was ever opened over a screen that
// had gone; every unloaded screen has been deleted.
void ExpectSettled(Program& program, int ended, const std::vector<QPointer<Screen>>& seen) {
    EXPECT_NE(ended, 98) << "the program stopped answering";
    EXPECT_EQ(program.files.OverUnloaded, 0) << "a file dialog opened over an unloaded screen";
    EXPECT_EQ(program.messages.OverUnloaded, 0) << "a message box opened over an unloaded screen";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (ended == 99) {
        const int shown = (program.Shown("Form1") != nullptr ? 1 : 0) +
                          (program.Shown("Form2") != nullptr ? 1 : 0);
        EXPECT_EQ(shown, 1);
        for (const char* form : {"Form1", "Form2"}) {
            if (Screen* screen = program.Shown(form)) {
                EXPECT_FALSE(screen->Unloaded()) << form;
            }
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<Screen>& screen : seen) {
        if (!screen.isNull()) {
            EXPECT_FALSE(screen->Unloaded()) << "an unloaded screen was never deleted";
        }
    }
}

// Every command of a screen, followed within an access key's delay by every other.
class QuickCommandPairsTest : public testing::TestWithParam<Input> {};

TEST_P(QuickCommandPairsTest, AnyCommandFollowedQuicklyByAnyOtherLeavesOneSoundScreen) {
    const Input first = GetParam();
    for (const Input& second : InputsOf(first.Form)) {
        SCOPED_TRACE("then " + NameOf(second));
        Program program;
        std::vector<std::function<void()>> steps;
        if (std::string(first.Form) == "Form2") {
            steps.push_back([&] {
                QTest::mouseClick(
                    program.screens.Game()->findChild<QPushButton*>(QStringLiteral("cmdBack")),
                    Qt::LeftButton);
            });
        }
        std::vector<QPointer<Screen>> seen;
        steps.push_back([&] {
            seen = {program.screens.Game(), program.screens.Settings()};
            program.Give(first);
        });
        steps.push_back([&] { program.Give(second); });
        const int ended = RunSteps(program, steps, 20, 40);
        ExpectSettled(program, ended, seen);
        if (HasFatalFailure() || HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, QuickCommandPairsTest, testing::ValuesIn(AllInputs()),
                         [](const testing::TestParamInfo<Input>& info) {
                             return NameOf(info.param);
                         });

// A modal box or dialog is up when a command pressed just before it opened arrives (the
// access key's click comes while the box is up, and is dropped: the box keeps commands from
// the screen), when the window is closed, or when the program is told to quit.
struct UnderAModal {
    const char* Name;
    const char* Opens; // the button that opens the box
    bool EndsTheMatch; // the board is set up so that the next step ends the match
    std::function<void(Program&)> Meanwhile;
    std::function<void(Program&, int ended)> Then;
};

void PrintTo(const UnderAModal& modal, std::ostream* out) {
    *out << modal.Name;
}

void PressKeyOf(Program& program, const char* button) {
    program.Give({"Form1", button, Way::AccessKey});
}

void CloseTheGameWindowSoon(Program& program) {
    QTimer::singleShot(150, program.screens.Game(),
                       [&program] { program.screens.Game()->close(); });
}

void StaysOnThePausedGame(Program& program, int ended) {
    EXPECT_EQ(ended, 99);
    ASSERT_NE(program.Shown("Form1"), nullptr);
    EXPECT_FALSE(program.screens.Game()->CurrentMatch().Running());
}

void HasEnded(Program& program, int ended) {
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(program.screens.Game(), nullptr);
}

const UnderAModal ModalCases[] = {
    {"SaveDialogThenBack", "cmdSave", false, [](Program& p) { PressKeyOf(p, "cmdBack"); },
     StaysOnThePausedGame},
    {"SaveDialogThenQuit", "cmdSave", false, [](Program& p) { PressKeyOf(p, "cmdEnd"); },
     StaysOnThePausedGame},
    {"LoadDialogThenRetry", "cmdLoad", false, [](Program& p) { PressKeyOf(p, "cmdRetry"); },
     StaysOnThePausedGame},
    {"LoadDialogThenStart", "cmdLoad", false, [](Program& p) { PressKeyOf(p, "cmdStart"); },
     StaysOnThePausedGame},
    {"EndBoxThenBack", "cmdOkuri", true, [](Program& p) { PressKeyOf(p, "cmdBack"); },
     StaysOnThePausedGame},
    {"EndBoxThenSave", "cmdOkuri", true, [](Program& p) { PressKeyOf(p, "cmdSave"); },
     [](Program& p, int ended) {
         StaysOnThePausedGame(p, ended);
         EXPECT_EQ(p.files.Opened, 0);
     }},
    {"EndBoxThenStepAgain", "cmdOkuri", true, [](Program& p) { PressKeyOf(p, "cmdOkuri"); },
     [](Program& p, int ended) {
         StaysOnThePausedGame(p, ended);
         EXPECT_EQ(p.screens.Game()->CurrentMatch().Counters().Generation, 0);
     }},
    {"SaveDialogThenWindowClosed", "cmdSave", false, CloseTheGameWindowSoon, HasEnded},
    {"EndBoxThenWindowClosed", "cmdOkuri", true, CloseTheGameWindowSoon, HasEnded},
    {"SaveDialogThenProgramQuits", "cmdSave", false,
     [](Program&) { QTimer::singleShot(150, [] { QCoreApplication::exit(0); }); },
     [](Program&, int ended) { EXPECT_EQ(ended, 0); }},
};

class UnderAModalTest : public testing::TestWithParam<UnderAModal> {};

TEST_P(UnderAModalTest, TheBoxClosesAndTheProgramGoesOnSoundly) {
    const UnderAModal& modal = GetParam();
    Program program;
    std::vector<QPointer<Screen>> seen;
    const std::vector<std::function<void()>> steps{
        [&] {
            seen = {program.screens.Game()};
            // The match runs while the box opens.
            QTest::mouseClick(program.screens.Game()->findChild<QPushButton*>("cmdStart"),
                              Qt::LeftButton);
            if (modal.EndsTheMatch) {
                Board& board = program.state.Match.Board;
                board.FillLayer(board.CurLayer(), CellEmpty);
                board.SetCell(board.CurLayer(), 30, 30, CellRed);
                program.random.Sprinkles.push_back(Block(40, 40));
            }
            modal.Meanwhile(program);
            program.screens.Game()->findChild<QPushButton*>(modal.Opens)->click();
        },
    };
    const int ended = RunSteps(program, steps, 20, 300);
    EXPECT_EQ(program.files.Opened + program.messages.Opened, 1);
    ExpectSettled(program, ended, seen);
    modal.Then(program, ended);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnderAModalTest, testing::ValuesIn(ModalCases),
                         [](const testing::TestParamInfo<UnderAModal>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace kelvoran
