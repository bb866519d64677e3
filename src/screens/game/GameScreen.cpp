// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameScreen.h"

#include "BoardComposition.h"
#include "chart/ChartWindow.h"
#include "game/ComputerPlay.h"
#include "game/GameScreenLayout.h"
#include "help/HelpWindow.h"
#include "savegame/WholeFile.h"
#include "services/MessageService.h"
#include "settings/Numbers.h"
#include "widgets/FixedWindow.h"
#include "widgets/PictureBox.h"
#include "widgets/QtPixels.h"
#include "widgets/WindowIcon.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <cassert>

namespace kelvoran {

namespace {

const QColor Grey{128, 128, 128};

// The speed bar's value is the timer's interval in milliseconds: left is fast.
constexpr int FastestInterval = 50;
constexpr int SlowestInterval = 1000;
constexpr int IntervalStep = 10;
constexpr int IntervalPage = 50;
constexpr int FirstInterval = 200;

// The box that ends a match: its text and its title.
struct EndBox {
    const char* Text;
    const char* Title;
};
constexpr EndBox WonBox{"敵がいなくなりました！", "ゲームクリア"};
constexpr EndBox LostBox{"敵に埋め尽くされました", "ゲームオーバー"};

QString Number(std::int64_t value) {
    return QString::fromStdString(DecimalText(value));
}

QString PeriodCaption(std::int32_t period) {
    return QStringLiteral("/ ") + Number(period);
}

// The caption a counter label shows now; none where it keeps the one it has: a fixed label,
// or the label of a feature that has never been in force.
std::optional<QString> CaptionOf(CounterCaption caption, const Match& match) {
    const MatchCounters& counters = match.Counters();
    const MatchFeatures& features = match.Features();
    switch (caption) {
    case CounterCaption::Fixed:
        return std::nullopt;
    case CounterCaption::Generation:
        return Number(counters.Generation);
    case CounterCaption::BlueCount:
        return Number(counters.BlueCount);
    case CounterCaption::RedCount:
        return Number(counters.RedCount);
    case CounterCaption::HandCells:
        return Number(counters.HandCells);
    case CounterCaption::CellGainClock:
        return Number(counters.CellGainClock);
    case CounterCaption::RedGainClock:
        return Number(counters.RedGainClock);
    case CounterCaption::TimeLimit:
        if (!features.TimeLimit) {
            return std::nullopt;
        }
        return PeriodCaption(*features.TimeLimit);
    case CounterCaption::CellGainPeriod:
        if (!features.CellGain) {
            return std::nullopt;
        }
        return PeriodCaption(features.CellGain->Period);
    case CounterCaption::CellGainAmount:
        if (!features.CellGain) {
            return std::nullopt;
        }
        return QStringLiteral("(") + Number(features.CellGain->Amount) + QStringLiteral(")");
    case CounterCaption::RedGainPeriod:
        if (!features.RedGain) {
            return std::nullopt;
        }
        return PeriodCaption(features.RedGain->Period);
    case CounterCaption::RedGainLevel:
        // Levels 0 .. 6 are shown as 1 .. 7.
        if (!features.RedGain) {
            return std::nullopt;
        }
        return QStringLiteral("(LV ") + Number(std::int64_t{features.RedGain->Amount} + 1) +
               QStringLiteral(")");
    }
    assert(false && "a counter caption nobody writes");
    return std::nullopt;
}

void ShowPicture(PictureBox& source, const PixelImage& picture) {
    CopyPixels(picture, {0, 0}, source.Pixels(), {0, 0}, picture.Width(), picture.Height());
}

} // namespace

GameScreen::GameScreen(ProgramState& state, RandomSource& random, MessageService& messages,
                       FileDialogService& files, QWidget* parent)
    : QWidget(parent), state_(state), messages_(messages), files_(files),
      fileSystem_(&SystemFiles()), match_(state, random, *this) {
    setObjectName(QStringLiteral("Form1"));
    SetUpFixedWindow(*this, QStringLiteral("ケルヴォラン"), ClientSize, Grey);
    setWindowIcon(WindowIcon());
    ApplyLayout(*this, GameScreenLayout);

    picOmote_ = Control<PictureBox>("picOmote");
    picUra_ = Control<PictureBox>("picUra");
    auto* picBrue = Control<PictureBox>("picBrue");
    auto* picRed = Control<PictureBox>("picRed");
    auto* picGreen = Control<PictureBox>("picGreen");
    ShowPicture(*picBrue, BlueTilePicture());
    ShowPicture(*picRed, RedTilePicture());
    ShowPicture(*picGreen, PendingTilePicture());
    tiles_ = std::make_unique<TileSources>(picBrue->Pixels(), picRed->Pixels(), picGreen->Pixels());
    picOmote_->raise();

    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        counterLabels_[i] = Control<QLabel>(CounterBindings[i].Name);
    }

    tmrSokudo_ = new QTimer(this);
    tmrSokudo_->setObjectName(QStringLiteral("tmrSokudo"));
    tmrSokudo_->setInterval(FirstInterval);
    // A step may wait one tick for the computer's decision, never more.
    connect(tmrSokudo_, &QTimer::timeout, this, [this] {
        if (!computer_->HoldsStep()) {
            match_.TimerTick();
        }
    });

    hsbHayasa_ = Control<QScrollBar>("hsbHayasa");
    hsbHayasa_->setRange(FastestInterval, SlowestInterval);
    hsbHayasa_->setSingleStep(IntervalStep);
    hsbHayasa_->setPageStep(IntervalPage);
    hsbHayasa_->setValue(FirstInterval);
    connect(hsbHayasa_, &QScrollBar::valueChanged, tmrSokudo_,
            qOverload<int>(&QTimer::setInterval));

    connect(Control<QPushButton>("cmdRetry"), &QPushButton::clicked, this,
            [this] { match_.NewMatch(); });
    connect(Control<QPushButton>("cmdBack"), &QPushButton::clicked, this,
            &GameScreen::BackToMenuRequested);
    connect(Control<QPushButton>("cmdEnd"), &QPushButton::clicked, this,
            &GameScreen::QuitRequested);
    connect(Control<QPushButton>("cmdStart"), &QPushButton::clicked, this,
            [this] { match_.StartPause(); });
    connect(Control<QPushButton>("cmdOkuri"), &QPushButton::clicked, this,
            [this] { match_.StepGeneration(); });
    ConnectFileCommands();
    connect(picOmote_, &PictureBox::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) {
                match_.PressOnBoard(static_cast<float>(position.x()),
                                    static_cast<float>(position.y()));
            });

    // Beside the game as it was: the population chart and the help.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this,
            &GameScreen::ToggleChart);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &GameScreen::ShowHelp);
    // The computer's hint and the computer playing blue.
    computer_ = std::make_unique<ComputerPlay>(match_, *picOmote_);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated,
            computer_.get(), &ComputerPlay::Hint);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated,
            computer_.get(), &ComputerPlay::ToggleAuto);

    // Opening the screen starts a match.
    match_.NewMatch();
}

GameScreen::~GameScreen() = default;

template <typename T>
T* GameScreen::Control(const char* name) const {
    T* control = findChild<T*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    assert(control != nullptr);
    return control;
}

void GameScreen::PutTile(PictureBox& picture, std::int32_t column, std::int32_t row,
                         TileKind kind) const {
    tiles_->PutTile(picture.Pixels(), column, row, kind);
}

void GameScreen::ClearBoardPicture() {
    // A new match: the computer no longer plays.
    computer_->MatchEnded();
    // The composition picture covers the whole of the board picture.
    picUra_->resize(picOmote_->size());
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            PutTile(*picOmote_, column, row, TileBlank);
        }
    }
    changed_.All();
}

void GameScreen::DrawGeneration(const Board& board, std::int32_t layer) {
    // Composed off-screen and shown with one copy: nobody ever sees half a generation. The
    // whole board is composed, every place with its tile; beyond the board the composition
    // picture keeps its black ground. The board picture already holds the same pixels
    // wherever no tile changed, so the copy need only cover the changed tiles.
    ComposeBoard(picUra_->Pixels(), board.Bits(layer), *tiles_);
    changed_.Drawn(board.Bits(layer));
    for (const PixelRect& band : changed_.Bands()) {
        CopyPixels(picUra_->Pixels(), {band.Left, band.Top}, picOmote_->Pixels(),
                   {band.Left, band.Top}, band.Width, band.Height);
    }
}

void GameScreen::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    PutTile(*picOmote_, column, row, TileFor(code));
    changed_.Drawn(column, row, code);
}

void GameScreen::Refresh() {
    ShowCounters();
    // The window already shows every tile that has not changed since the last refresh.
    picOmote_->Refresh(ToQRect(changed_.Take()));
    if (chart_ != nullptr) {
        chart_->Follow();
    }
    computer_->BoardShown();
}

void GameScreen::RunningChanged(bool running) {
    if (running) {
        tmrSokudo_->start();
    } else {
        tmrSokudo_->stop();
    }
}

void GameScreen::AnnounceEnd(MatchOutcome outcome) {
    computer_->MatchEnded();
    ShowCounters();
    const EndBox& box = outcome == MatchOutcome::Won ? WonBox : LostBox;
    messages_.ShowMessage(this, QString::fromUtf8(box.Text), QString::fromUtf8(box.Title));
}

void GameScreen::ShowCounters() {
    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        const CounterBinding& binding = CounterBindings[i];
        QLabel* label = counterLabels_[i];
        if (const std::optional<QString> caption = CaptionOf(binding.Caption, match_)) {
            label->setText(*caption);
        }
        label->setVisible(!binding.Group || match_.Features().InForce(*binding.Group));
    }
}

void GameScreen::ToggleChart() {
    if (chart_ == nullptr) {
        chart_ = new ChartWindow(match_, this);
    }
    chart_->setVisible(!chart_->isVisible());
}

void GameScreen::ShowHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
    }
    help_->show();
    help_->raise();
}

// The companions go with the game screen (not when it is only minimised).
void GameScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (chart_ != nullptr) {
        chart_->hide();
    }
    if (help_ != nullptr) {
        help_->hide();
    }
}

void GameScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closing();
}

} // namespace kelvoran
