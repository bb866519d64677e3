#pragma once

#include "../match/MatchFakes.h"
#include "screen/GameScreen.h"
#include "screen/MessageService.h"
#include "screen/PictureBox.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace kelvoran {

// The message box, answered at once: it writes down what it was asked to show.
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

    std::vector<Message> Shown;
    std::function<void()> WhileShown;
};

// A game screen opened on given settings, whose first sprinkle is a red block at (10, 10).
class GameScreenFixture : public testing::Test {
protected:
    void Open(const MatchSettings& settings = MatchSettings{}) {
        state.MatchSettings = settings;
        random.Sprinkles.push_back(Block(10, 10));
        screen = std::make_unique<GameScreen>(state, random, messages);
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
        Board& board = state.Board;
        board.FillLayer(board.CurLayer(), CellEmpty);
        for (const auto& [place, code] : cells) {
            board.SetCell(board.CurLayer(), place.Column, place.Row, code);
        }
    }

    ProgramState state;
    ScriptedRandom random;
    ScriptedMessages messages;
    std::unique_ptr<GameScreen> screen;
};

} // namespace kelvoran
