// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/monkey/Monkey.h"

#include "screens/game/GameScreen.h"
#include "screens/settings/SettingsScreen.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

// The monkey's script: one event after another from the event loop, the program started
// again whenever it has ended.

namespace kelvoran::monkey {

Monkey::Monkey(std::uint64_t seed, const TestFolder& folder) : seed_(seed), chance_(seed) {
    folder_ = folder.Path();
    TestFolder::Put(folder / "other.dat", "\"not a saved game\"\r\n");
    TestFolder::Put(folder / "cut.dat", "\"kelvoran\"\r\n\"0000\"\r\n");
}

// Runs every event, starting the program again whenever it has ended. Gives the first
// thing that went wrong; empty when nothing did.
std::string Monkey::Run() {
    while (done_ < MonkeyEvents && failure_.empty()) {
        program_ = std::make_unique<Program>(seed_ + static_cast<std::uint64_t>(done_));
        program_->messages.WhileShown = [this] { Modal(); };
        program_->files.WhileShown = [this] { Modal(); };
        program_->screens.Start();
        endSent_ = false;
        endAwaited_ = 0;
        acted_ = false;
        QTimer::singleShot(0, &program_->script, [this] { Next(); });
        const int ended = QApplication::exec();
        if (ended == 0 && failure_.empty()) {
            if (!endSent_) {
                Fail("the program ended without a quit or a close");
            } else if (program_->screens.Game() != nullptr ||
                       program_->screens.Settings() != nullptr) {
                Fail("the program ended with a screen still loaded");
            }
        }
        // The screens unloaded last go before the program's state does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program_.reset();
        ++runs_;
    }
    return failure_;
}

void Monkey::Fail(const std::string& what) {
    if (failure_.empty()) {
        failure_ = "event " + std::to_string(done_) + " (" + last_ + "): " + what;
    }
}

// One step of the script, run from the event loop as a player's event would be.
void Monkey::Next() {
    if (inModal_) {
        // A modal box is open: the player can only close it.
        QTimer::singleShot(5, &program_->script, [this] { Next(); });
        return;
    }
    if (endSent_) {
        // The program ends once the event that told it to has been handled; give it a
        // moment before calling it stuck.
        if (endAwaited_ < 20) {
            ++endAwaited_;
            QTimer::singleShot(10, &program_->script, [this] { Next(); });
            return;
        }
        Fail("the program did not end when it was told to");
        QCoreApplication::exit(1);
        return;
    }
    Check();
    if (!failure_.empty()) {
        QCoreApplication::exit(1);
        return;
    }
    if (done_ == MonkeyEvents) {
        QCoreApplication::exit(2);
        return;
    }
    ++done_;
    acted_ = true;
    Take();
    const int wait = Act();
    QTimer::singleShot(wait, &program_->script, [this] { Next(); });
}

// While a box or a dialog is open its own loop runs, and the timer may tick under it.
void Monkey::Modal() {
    if (chance_() % 16 != 0) {
        return;
    }
    inModal_ = true;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(chance_() % 60), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    inModal_ = false;
}

// Notes every click of a screen's buttons, whatever sent it: a mouse click, an access
// key, or Space on a button that has the focus.
void Monkey::Listen(QWidget* screen) {
    if (screen == nullptr || screen->property("monkeyListens").toBool()) {
        return;
    }
    screen->setProperty("monkeyListens", true);
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        QObject::connect(button, &QPushButton::clicked, screen,
                         [this, button] { Clicked(button->objectName().toStdString()); });
    }
}

void Monkey::Clicked(const std::string& button) {
    clicked_.push_back(button);
    if (button == "cmdEnd") {
        endSent_ = true;
    }
}

bool Monkey::WasClicked(const char* button) const {
    return std::find(clicked_.begin(), clicked_.end(), button) != clicked_.end();
}

void Monkey::Take() {
    before_ = Before{};
    clicked_.clear();
    Listen(program_->screens.Game());
    Listen(program_->screens.Settings());
    GameScreen* game = program_->screens.Game();
    before_.Game = game;
    before_.Boxes = program_->messages.Shown.size();
    before_.Requests = program_->files.Requests.size();
    program_->files.Answers.clear();
    if (game != nullptr) {
        const ProgramState& state = program_->state;
        before_.Cells = state.Match.Board;
        before_.Settings = state.Match.Settings;
        before_.Counters = game->CurrentMatch().Counters();
        before_.CellGain = game->CurrentMatch().Features().CellGainOn;
        before_.RedGain = game->CurrentMatch().Features().RedGainOn;
    }
}

} // namespace kelvoran::monkey
