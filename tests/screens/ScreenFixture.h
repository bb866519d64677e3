// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchFakes.h"
#include "screens/game/GameScreen.h"
#include "screens/services/FileDialogService.h"
#include "screens/services/MessageService.h"
#include "screens/widgets/PictureBox.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kelvoran {

// The message box, answered at once: it writes down what it was asked to show; a text asked
// for is answered from a list, and once the answers are used up as a cancel is.
class ScriptedMessages : public MessageService {
public:
    struct Message {
        QString Text;
        QString Title;
        bool operator==(const Message&) const = default;
    };

    void ShowMessage(QWidget*, const QString& text, const QString& title) override {
        Shown.push_back({text, title});
        if (WhileShown) {
            WhileShown();
        }
    }

    std::optional<QString> AskText(QWidget*, const QString& label, const QString& title) override {
        Asked.push_back({label, title});
        if (Answers.empty()) {
            return std::nullopt;
        }
        const QString answer = Answers.front();
        Answers.pop_front();
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }

    std::vector<Message> Shown;
    std::function<void()> WhileShown;
    std::vector<Message> Asked;
    std::deque<QString> Answers; // a null text is answered as a cancel
};

// The file dialog, answered at once from a list: it writes down how it was set up and which
// dialog was asked for. Once the answers are used up it answers as a cancel does.
class ScriptedFiles : public FileDialogService {
public:
    struct Request {
        bool Saving;
        FileDialogSetup Setup;
    };

    QString ShowOpen(QWidget*, const FileDialogSetup& setup) override {
        return Answer(false, setup);
    }
    QString ShowSave(QWidget*, const FileDialogSetup& setup) override {
        return Answer(true, setup);
    }

    std::deque<QString> Answers;
    std::vector<Request> Requests;
    std::function<void()> WhileShown;

private:
    QString Answer(bool saving, const FileDialogSetup& setup) {
        Requests.push_back({saving, setup});
        if (WhileShown) {
            WhileShown();
        }
        if (Answers.empty()) {
            return {};
        }
        QString answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// A game screen opened on given settings, whose first sprinkle is a red block at (10, 10).
class GameScreenFixture : public testing::Test {
protected:
    void Open(const MatchSettings& settings = MatchSettings{}) {
        state.Match.Settings = settings;
        random.Sprinkles.push_back(Block(10, 10));
        screen = std::make_unique<GameScreen>(state, random, messages, files);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }

    template <typename T>
    T* Find(const char* name) const {
        T* widget = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    Match& CurrentMatch() { return screen->CurrentMatch(); }

    // Replaces the current generation of the board.
    void Put(std::initializer_list<std::pair<Place, CellCode>> cells) {
        Board& board = state.Match.Board;
        board.FillLayer(board.CurLayer(), CellEmpty);
        for (const auto& [place, code] : cells) {
            board.SetCell(board.CurLayer(), place.Column, place.Row, code);
        }
    }

    ProgramState state;
    ScriptedRandom random;
    ScriptedMessages messages;
    ScriptedFiles files;
    std::unique_ptr<GameScreen> screen;
};

} // namespace kelvoran
