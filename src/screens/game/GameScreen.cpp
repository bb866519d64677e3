// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "core/savegame/WholeFile.h"
#include "core/settings/Numbers.h"
#include "pictures/BoardComposition.h"
#include "screens/chart/ChartWindow.h"
#include "screens/game/BoardCursor.h"
#include "screens/game/ComputerPlay.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenTexts.h"
#include "screens/game/HintMarks.h"
#include "screens/help/HelpWindow.h"
#include "screens/services/MessageService.h"
#include "screens/widgets/Accessibility.h"
#include "screens/widgets/FixedWindow.h"
#include "screens/widgets/PictureBox.h"
#include "screens/widgets/QtPixels.h"
#include "screens/widgets/WindowIcon.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <array>
#include <cassert>

namespace kelvoran {

namespace {

// The tile sources: pictures nobody sees, which assistive technology is not shown either.
constexpr std::array<const char*, 4> TileSourceNames{"picUra", "picBrue", "picRed", "picGreen"};

QString Number(std::int64_t value) {
    return QString::fromStdString(DecimalText(value));
}

// What a counter label shows, and the value assistive technology reads with its name.
struct CounterText {
    QString Shown;
    QString Spoken;
};

CounterText Plain(std::int64_t value) {
    return {Number(value), Number(value)};
}

CounterText Period(std::int32_t period) {
    return {QString::fromUtf8(PeriodPrefix) + Number(period), Number(period)};
}

// The caption a counter label shows now; none where it keeps the one it has: a fixed label,
// or the label of a feature that has never been in force.
std::optional<CounterText> CaptionOf(CounterCaption caption, const Match& match) {
    const MatchCounters& counters = match.Counters();
    const MatchFeatures& features = match.Features();
    switch (caption) {
    case CounterCaption::Fixed:
        return std::nullopt;
    case CounterCaption::Generation:
        return Plain(counters.Generation);
    case CounterCaption::BlueCount:
        return Plain(counters.BlueCount);
    case CounterCaption::RedCount:
        return Plain(counters.RedCount);
    case CounterCaption::HandCells:
        return Plain(counters.HandCells);
    case CounterCaption::CellGainClock:
        return Plain(counters.CellGainClock);
    case CounterCaption::RedGainClock:
        return Plain(counters.RedGainClock);
    case CounterCaption::TimeLimit:
        if (!features.TimeLimit) {
            return std::nullopt;
        }
        return Period(*features.TimeLimit);
    case CounterCaption::CellGainPeriod:
        if (!features.CellGain) {
            return std::nullopt;
        }
        return Period(features.CellGain->Period);
    case CounterCaption::CellGainAmount:
        if (!features.CellGain) {
            return std::nullopt;
        }
        return CounterText{QString::fromUtf8(AmountOpen) + Number(features.CellGain->Amount) +
                               QString::fromUtf8(AmountClose),
                           Number(features.CellGain->Amount)};
    case CounterCaption::RedGainPeriod:
        if (!features.RedGain) {
            return std::nullopt;
        }
        return Period(features.RedGain->Period);
    case CounterCaption::RedGainLevel: {
        // Levels 0 .. 6 are shown as 1 .. 7.
        if (!features.RedGain) {
            return std::nullopt;
        }
        const QString level = Number(std::int64_t{features.RedGain->Amount} + 1);
        return CounterText{QString::fromUtf8(LevelOpen) + level + QString::fromUtf8(LevelClose),
                           QStringLiteral("LV ") + level};
    }
    }
    assert(false && "a counter caption nobody writes");
    return std::nullopt;
}

// A name for assistive technology, given only when it changes: every change is told to it.
void SetAccessibleName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

void ShowPicture(PictureBox& source, const PixelImage& picture) {
    CopyPixels(picture, {0, 0}, source.Pixels(), {0, 0}, picture.Width(), picture.Height());
}

} // namespace

GameScreen::GameScreen(ProgramState& state, RandomSource& random, MessageService& messages,
                       FileDialogService& files, QWidget* parent)
    : Screen(parent), state_(state), messages_(messages), files_(files),
      fileSystem_(&SystemFiles()), match_(state, random, *this) {
    setObjectName(QStringLiteral("Form1"));
    SetUpFixedWindow(*this, tr(GameTitle), ClientSize, ToQColor(GameScreenGround));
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
    for (const char* name : TileSourceNames) {
        LeaveOutOfAccessibility(*Control<PictureBox>(name));
    }

    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        counterLabels_[i] = Control<QLabel>(CounterBindings[i].Name);
        if (CounterBindings[i].Spoken != nullptr) {
            counterNames_[i] = tr(CounterBindings[i].Spoken);
            counterLabels_[i]->setAccessibleName(counterNames_[i]);
        }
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
    hsbHayasa_->setAccessibleName(tr("速さ"));
    hsbHayasa_->setAccessibleDescription(
        tr("世代から世代までの時間（ミリ秒）。左ほど速く、右ほど遅くなります。"));

    OnClick(Control<QPushButton>("cmdRetry"), [this] { match_.NewMatch(); });
    OnClick(Control<QPushButton>("cmdBack"), [this] { emit BackToMenuRequested(); });
    OnClick(Control<QPushButton>("cmdEnd"), [this] { emit QuitRequested(); });
    OnClick(Control<QPushButton>("cmdStart"), [this] { match_.StartPause(); });
    OnClick(Control<QPushButton>("cmdOkuri"), [this] { match_.StepGeneration(); });
    ConnectFileCommands();
    connect(
        picOmote_, &PictureBox::MouseDown, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { PressBoard(position); });
    // A key presses the middle of the place under the cursor, as the mouse would there.
    cursor_ = new BoardCursor(*picOmote_);
    connect(cursor_, &BoardCursor::Pressed, this, [this](Place place) {
        PressBoard(
            QPointF(place.Column * TileSize + TileSize / 2, place.Row * TileSize + TileSize / 2));
    });
    connect(cursor_, &BoardCursor::Changed, this, &GameScreen::DescribeBoard);
    SetAccessibleRole(*picOmote_, QAccessible::Canvas);
    picOmote_->setAccessibleDescription(
        tr("矢印キーでカーソルを動かし、スペースキーかEnterキーでその場所を押します。"));

    // Beside the game as it was: the population chart and the help.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this,
            &GameScreen::ToggleChart);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &GameScreen::ShowHelp);
    // The computer's hint and the computer playing blue.
    computer_ = std::make_unique<ComputerPlay>(match_, *picOmote_);
    // The marks only draw over the board, which tells what is on it itself.
    LeaveOutOfAccessibility(computer_->Marks());
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated,
            computer_.get(), &ComputerPlay::Hint);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated,
            computer_.get(), &ComputerPlay::ToggleAuto);

    // Opening the screen starts a match.
    match_.NewMatch();
}

GameScreen::~GameScreen() {
    // The cursor goes first: as the window's controls are destroyed the board loses the focus,
    // and the cursor would tell of it to a screen that is no longer there.
    delete cursor_;
}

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
    RunModal([&] { messages_.ShowMessage(this, tr(box.Text), tr(box.Title)); });
}

void GameScreen::ShowCounters() {
    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        const CounterBinding& binding = CounterBindings[i];
        QLabel* label = counterLabels_[i];
        if (const std::optional<CounterText> caption = CaptionOf(binding.Caption, match_)) {
            assert(binding.Spoken != nullptr);
            label->setText(caption->Shown);
            // Read with what it counts, as "時間: 12", not as a bare number.
            SetAccessibleName(*label, counterNames_[i] + QStringLiteral(": ") + caption->Spoken);
        }
        label->setVisible(!binding.Group || match_.Features().InForce(*binding.Group));
    }
    DescribeBoard();
}

void GameScreen::DescribeBoard() {
    const MatchCounters& counters = match_.Counters();
    QString name = tr("盤: 青 %1、赤 %2").arg(counters.BlueCount).arg(counters.RedCount);
    if (cursor_->Shown()) {
        const Place at = cursor_->At();
        const Board& board = match_.CurrentBoard();
        static constexpr std::array<const char*, 4> Codes{QT_TR_NOOP("空き"), QT_TR_NOOP("青"),
                                                          QT_TR_NOOP("赤"), QT_TR_NOOP("緑")};
        const CellCode code = board.Cell(board.CurLayer(), at.Column, at.Row);
        // Columns and rows are counted from 1 for the player.
        name += tr("、カーソルは %1 列 %2 行（%3）")
                    .arg(at.Column + 1)
                    .arg(at.Row + 1)
                    .arg(tr(Codes.at(static_cast<std::size_t>(code))));
    }
    SetAccessibleName(*picOmote_, name);
}

void GameScreen::PressBoard(QPointF position) {
    // Any press takes the hint's marks away, a refused one too.
    computer_->Marks().Clear();
    match_.PressOnBoard(static_cast<float>(position.x()), static_cast<float>(position.y()));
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

void GameScreen::Unloading() {
    tmrSokudo_->stop();
    computer_->MatchEnded();
}

void GameScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closing();
}

} // namespace kelvoran
