// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "core/savegame/WholeFile.h"
#include "pictures/BoardComposition.h"
#include "screens/chart/ChartWindow.h"
#include "screens/game/BoardCursor.h"
#include "screens/game/ChallengeWords.h"
#include "screens/game/ComputerPar.h"
#include "screens/game/ComputerPlay.h"
#include "screens/game/GameScreenKeys.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenSpeech.h"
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
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cassert>

namespace kelvoran {

namespace {

using enum GameControl;

// The tile sources: pictures nobody sees, which assistive technology is not shown either.
constexpr std::array TileSourcePictures{picUra, picBrue, picRed, picGreen};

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
    controls_ = ApplyLayout<GameScreenLayout>(*this);
    announcer_ = new Announcer(*this);
    SetUpPictures();
    SetUpCounters();
    SetUpSpeed();
    ConnectCommands();
    SetUpBoard();
    SetUpCompanions();
    // Opening the screen starts a match.
    match_.NewMatch();
    TellRunning();
}

GameScreen::~GameScreen() {
    // The cursor goes first: as the window's controls are destroyed the board loses the focus,
    // and the cursor would tell of it to a screen that is no longer there.
    delete cursor_;
}

// The tiles the board is drawn with, shown in their sources under the board.
void GameScreen::SetUpPictures() {
    PictureBox& blue = controls_.Get<picBrue>();
    PictureBox& red = controls_.Get<picRed>();
    PictureBox& green = controls_.Get<picGreen>();
    ShowPicture(blue, BlueTilePicture());
    ShowPicture(red, RedTilePicture());
    ShowPicture(green, PendingTilePicture());
    tiles_ = std::make_unique<TileSources>(blue.Pixels(), red.Pixels(), green.Pixels());
    controls_.Get<picOmote>().raise();
    for (const GameControl source : TileSourcePictures) {
        LeaveOutOfAccessibility(controls_[source]);
    }
}

void GameScreen::SetUpCounters() {
    captionWords_ = {PeriodPrefix, AmountOpen, AmountClose, LevelOpen, LevelClose, SpokenLevel};
    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        if (CounterBindings[i].Spoken != nullptr) {
            counterNames_[i] = tr(CounterBindings[i].Spoken);
            controls_[CounterBindings[i].Label].setAccessibleName(counterNames_[i]);
        }
    }
}

// The timer that steps the running match, and the speed bar that sets its interval.
void GameScreen::SetUpSpeed() {
    tmrSokudo_ = new QTimer(this);
    tmrSokudo_->setObjectName(QStringLiteral("tmrSokudo"));
    tmrSokudo_->setInterval(FirstInterval);
    // A step may wait one tick for the computer's decision, never more. While a replay is
    // shown, the timer runs its playback instead.
    connect(tmrSokudo_, &QTimer::timeout, this, [this] {
        if (replay_) {
            StepReplay();
        } else if (!computer_->HoldsStep()) {
            match_.TimerTick();
        }
    });

    HScrollBar& speed = controls_.Get<hsbHayasa>();
    speed.setRange(FastestInterval, SlowestInterval);
    speed.setSingleStep(IntervalStep);
    speed.setPageStep(IntervalPage);
    speed.setValue(FirstInterval);
    connect(&speed, &QScrollBar::valueChanged, tmrSokudo_, qOverload<int>(&QTimer::setInterval));
    speed.setAccessibleName(tr(SpeedName));
    speed.setAccessibleDescription(tr(SpeedDescription));
}

void GameScreen::ConnectCommands() {
    OnClick(&controls_.Get<cmdRetry>(), [this] { Retry(); });
    OnClick(&controls_.Get<cmdBack>(), [this] { emit BackToMenuRequested(); });
    OnClick(&controls_.Get<cmdEnd>(), [this] { emit QuitRequested(); });
    OnClick(&controls_.Get<cmdLoad>(), [this] { LoadGame(); });
    OnClick(&controls_.Get<cmdSave>(), [this] { SaveGame(); });
    OnClick(&controls_.Get<cmdStart>(), [this] {
        if (replay_) {
            StartPauseReplay();
            announcer_->Announce(tr(replay_->Running ? RunningText : PausedText));
        } else {
            match_.StartPause();
            announcer_->Announce(tr(match_.Running() ? RunningText : PausedText));
        }
    });
    OnClick(&controls_.Get<cmdOkuri>(), [this] {
        if (replay_) {
            StepReplay();
        } else {
            match_.StepGeneration();
        }
    });
}

// Presses on the board, by the mouse and by the keyboard's cursor.
void GameScreen::SetUpBoard() {
    PictureBox& board = BoardPicture();
    connect(
        &board, &PictureBox::MouseDown, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { PressBoard(position); });
    // A key presses the middle of the place under the cursor, as the mouse would there.
    cursor_ = new BoardCursor(board);
    connect(cursor_, &BoardCursor::Pressed, this, [this](Place place) {
        PressBoard(
            QPointF(place.Column * TileSize + TileSize / 2, place.Row * TileSize + TileSize / 2));
    });
    connect(cursor_, &BoardCursor::Changed, this, [this] {
        DescribeBoard();
        TellPlace();
    });
    place_ = new FocusedItem(board);
    SetAccessibleRole(board, QAccessible::Canvas);
    board.setAccessibleDescription(tr(BoardDescription));
}

// Beside the game as it was: the population chart, the help, the computer's hint and the
// computer playing blue.
void GameScreen::SetUpCompanions() {
    computer_ = std::make_unique<ComputerPlay>(match_, BoardPicture());
    par_ = std::make_unique<ComputerPar>();
    // The marks only draw over the board, which tells what is on it itself.
    LeaveOutOfAccessibility(computer_->Marks());
    // The title says when the computer plays blue, and nothing else of the screen changes;
    // the reader is told, and told of a hint once it is shown.
    connect(computer_.get(), &ComputerPlay::AutoChanged, this, [this](bool playing) {
        ShowTitle();
        announcer_->Announce(tr(playing ? AutoOnText : AutoOffText));
    });
    connect(computer_.get(), &ComputerPlay::HintShown, this,
            [this](const std::vector<Place>& places) {
                announcer_->Announce(places.empty() ? tr(NoHintText).arg(computer_->Marks().Note())
                                                    : tr(HintShownText));
            });
    for (const GameKey& key : GameScreenKeys) {
        if (key.Shortcut) {
            connect(new QShortcut(QKeySequence(*key.Shortcut), this), &QShortcut::activated, this,
                    [this, command = key.Command] { Give(command); });
        }
    }
}

void GameScreen::Give(GameKeyCommand command) {
    switch (command) {
    case GameKeyCommand::ToggleChart:
        ToggleChart();
        return;
    case GameKeyCommand::ShowHelp:
        ShowHelp();
        return;
    case GameKeyCommand::Hint:
        // The computer has nothing to play while a replay is shown.
        if (!replay_) {
            computer_->Hint();
        }
        return;
    case GameKeyCommand::ToggleAuto:
        if (!replay_) {
            computer_->ToggleAuto();
        }
        return;
    case GameKeyCommand::PlayChallenge:
        AskForChallenge();
        return;
    case GameKeyCommand::SaveReplay:
        SaveReplay();
        return;
    case GameKeyCommand::PlayOn:
        PlayOnFromReplay();
        return;
    case GameKeyCommand::ReadState:
        announcer_->Announce(StateText());
        return;
    case GameKeyCommand::None:
        break;
    }
    assert(false && "a key that gives no command");
}

void GameScreen::PutTile(PictureBox& picture, std::int32_t column, std::int32_t row,
                         TileKind kind) const {
    tiles_->PutTile(picture.Pixels(), column, row, kind);
}

void GameScreen::ClearBoardPicture() {
    // A new match: the computer no longer plays, and a match taken up from a replay has given
    // way to it.
    computer_->MatchEnded();
    if (takenUp_) {
        takenUp_.reset();
        ShowTitle();
    }
    // The composition picture covers the whole of the board picture.
    PictureBox& board = BoardPicture();
    controls_.Get<picUra>().resize(board.size());
    composition_.Forget();
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            PutTile(board, column, row, TileBlank);
        }
    }
    changed_.All();
}

void GameScreen::DrawGeneration(const Board& board, std::int32_t layer) {
    // Composed off-screen and shown with one copy: nobody ever sees half a generation. The
    // composition picture holds the whole board, every place with its tile; beyond the board
    // it keeps its black ground. It and the board picture already hold the same pixels
    // wherever no tile changed, so each is brought up to date only where tiles changed.
    PixelImage& composed = controls_.Get<picUra>().Pixels();
    PixelImage& shown = BoardPicture().Pixels();
    composition_.Compose(composed, board.Bits(layer), *tiles_);
    for (const PixelRect& run : TileRuns(changed_.Drawn(board.Bits(layer)))) {
        CopyPixels(composed, {run.Left, run.Top}, shown, {run.Left, run.Top}, run.Width,
                   run.Height);
    }
}

void GameScreen::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    PutTile(BoardPicture(), column, row, TileFor(code));
    changed_.Drawn(column, row, code);
}

void GameScreen::Refresh() {
    ShowCounters();
    RefreshBoardPicture();
    if (chart_ != nullptr) {
        chart_->Follow();
    }
    computer_->BoardShown();
}

void GameScreen::RefreshBoardPicture() {
    // The window already shows every tile that has not changed since the last refresh: only
    // a few rectangles around the changed ones are painted and sent to the display.
    QRegion changed;
    for (const PixelRect& piece : changed_.TakePieces()) {
        changed += ToQRect(piece);
    }
    BoardPicture().Refresh(changed);
}

void GameScreen::RunningChanged(bool running) {
    if (running) {
        tmrSokudo_->start();
    } else {
        tmrSokudo_->stop();
    }
    TellRunning();
}

void GameScreen::AnnounceEnd(MatchOutcome outcome) {
    computer_->MatchEnded();
    ShowCounters();
    const EndBox& box = outcome == MatchOutcome::Won ? WonBox : LostBox;
    QString text = tr(box.Text);
    // A challenge played from a code says how the computer played the same one, if it has
    // finished by now; the box never waits for it.
    if (const std::optional<Challenge>& challenge = match_.ChallengePlayed()) {
        if (const MatchRecord* par = par_->Of(*challenge)) {
            text += ParText(*par);
        }
    }
    RunModal([&] { messages_.ShowMessage(this, text, tr(box.Title)); });
}

void GameScreen::ShowCounters() {
    const MatchState& shown = ShownState();
    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        const CounterBinding& binding = CounterBindings[i];
        auto& label = controls_.As<QLabel>(binding.Label);
        if (const std::optional<CounterText> caption =
                CaptionOf(binding.Caption, shown.Counters, shown.Features, captionWords_)) {
            label.setText(QString::fromStdString(caption->Shown));
            // Read with what it counts, as "時間: 12", not as a bare number.
            SetAccessibleName(label, counterNames_[i] + QStringLiteral(": ") +
                                         QString::fromStdString(caption->Spoken));
        }
        label.setVisible(!binding.Group || shown.Features.InForce(*binding.Group));
    }
    DescribeBoard();
}

void GameScreen::PressBoard(QPointF position) {
    // A replay is only watched.
    if (replay_) {
        return;
    }
    std::optional<PressEffect> effect;
    computer_->PlayerPresses([&] {
        effect =
            match_.PressOnBoard(static_cast<float>(position.x()), static_cast<float>(position.y()));
    });
    if (!effect) {
        return;
    }
    const auto text = std::ranges::find(PressTexts, *effect, &PressText::Effect);
    assert(text != PressTexts.end());
    QString said = tr(text->Text);
    if (said.contains(QStringLiteral("%1"))) {
        said = said.arg(match_.Counters().HandCells);
    }
    // A key's press is told with the place it was made on; the mouse's is only announced.
    if (cursor_->Shown()) {
        TellPlace(said);
    } else {
        announcer_->Announce(said);
    }
}

void GameScreen::ToggleChart() {
    if (chart_ == nullptr) {
        chart_ = new ChartWindow(match_, this);
    }
    chart_->setVisible(!chart_->isVisible());
    // The chart shows without taking the keys: what it shows is read out as it opens.
    if (chart_->isVisible()) {
        announcer_->Announce(chart_->Summary());
    }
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
    par_->Forget();
}

void GameScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closing();
}

} // namespace kelvoran
