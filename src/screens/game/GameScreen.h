// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "core/match/MatchReplay.h"
#include "pictures/BoardComposition.h"
#include "pictures/Tiles.h"
#include "screens/game/GameScreenKeys.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/services/FileDialogService.h"
#include "screens/widgets/Screen.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QTimer;

namespace kelvoran {

class Announcer;
class BoardCursor;
class ComputerPar;
class ComputerPlay;
class FocusedItem;
class FileSystem;
class ChartWindow;
class HelpWindow;
class MessageService;

// The game screen: the window in which a match is played. Opening it sets up a new match
// from the program's settings; it draws the match and passes the player's commands on.
class GameScreen : public Screen, private MatchView {
    Q_OBJECT

public:
    static constexpr QSize ClientSize{719, 518};

    GameScreen(ProgramState& state, RandomSource& random, MessageService& messages,
               FileDialogService& files, QWidget* parent = nullptr);
    ~GameScreen() override;

    Match& CurrentMatch() { return match_; }
    // The computer player of the hint (Ctrl+H) and of the computer playing blue (Ctrl+D).
    ComputerPlay& Computer() { return *computer_; }
    // The computer's par for the challenge played from a code.
    ComputerPar& Par() { return *par_; }

    // Ctrl+J: asks for a challenge's code and plays it, or says why the code is none.
    void AskForChallenge();
    // Plays the challenge of a code from now on, as `kelvoran --challenge CODE` and Ctrl+J do:
    // its match at once, and its match again after each end, until Retry, a load or the menu.
    void PlayChallenge(const Challenge& challenge);
    // Ctrl+R: saves the record of the match just ended, or of the one under way, as a replay.
    void SaveReplay();
    // The replay shown on the board, if one is: its record and where its playback stands.
    const CheckedRecord* ReplayShown() const;
    const RecordPlayback* Playback() const;
    bool ReplayRunning() const;
    // Ctrl+P: the replay shown is taken up where it stands as an ordinary match.
    void PlayOnFromReplay();

    PictureBox& BoardPicture() const { return controls_.Get<GameControl::picOmote>(); }
    // The keyboard's cursor over the board.
    const BoardCursor& Cursor() const { return *cursor_; }
    // What the screen says aloud through assistive technology, and the place under the
    // board's cursor as it is told.
    const Announcer& Announcements() const { return *announcer_; }
    const FocusedItem& SpokenPlace() const { return *place_; }

    // The match as it stands, in words: its counters as their labels are read, and whether it
    // runs (Ctrl+I reads it aloud).
    QString StateText() const;

    // Opens the population chart, or closes it (Ctrl+G); shows the help (F1).
    void ToggleChart();
    void ShowHelp();
    // The population chart and the help, once opened.
    ChartWindow* Chart() const { return chart_; }
    HelpWindow* Help() const { return help_; }
    void PutTile(PictureBox& picture, std::int32_t column, std::int32_t row, TileKind kind) const;

    // Where saved games are written and read: the system's files unless a test says otherwise.
    void UseFileSystem(FileSystem& fileSystem) { fileSystem_ = &fileSystem; }

signals:
    void BackToMenuRequested();
    void QuitRequested();
    // The window is being closed with its close box.
    void Closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void Unloading() override;

private:
    void ClearBoardPicture() override;
    void DrawGeneration(const Board& board, std::int32_t layer) override;
    void DrawCell(std::int32_t column, std::int32_t row, CellCode code) override;
    void Refresh() override;
    void RunningChanged(bool running) override;
    void AnnounceEnd(MatchOutcome outcome) override;

    // What the constructor sets up, in its order.
    void SetUpPictures();
    void SetUpCounters();
    void SetUpSpeed();
    void ConnectCommands();
    void SetUpBoard();
    void SetUpCompanions();
    // What a shortcut of the screen does.
    void Give(GameKeyCommand command);
    // The title, from what is played or shown and whether the computer plays.
    void ShowTitle();
    // The match as the board shows it: the replay's, while one is shown.
    const MatchState& ShownState() const;

    void ShowCounters();
    // Tells assistive technology what the board holds, and what lies under the cursor.
    void DescribeBoard();
    // Tells the place under the cursor as the focus of the board, after what a press there
    // did, if it did anything; hides it with the cursor.
    void TellPlace(const QString& pressed = QString());
    QString PlaceDescription(Place place) const;
    // Whether the match runs, on the start / pause button.
    void TellRunning();
    // A press on the board picture at a position of its drawing area, by the mouse or by
    // the keyboard's cursor.
    void PressBoard(QPointF position);

    // The save and load commands (in GameScreenFiles.cpp).
    void SaveGame();
    void LoadGame();
    void LoadSavedGame(const std::filesystem::path& path);
    // Pauses and asks for a file, the dialog set up with the kinds of file it offers; none
    // when the player cancels.
    std::optional<std::filesystem::path> ChooseFile(bool forSaving, FileDialogSetup setup);
    void ShowFileProblem(const QString& text);

    // Replays (in GameScreenReplay.cpp): one read from a file and shown, its playback run and
    // paused by the start button, stepped by the step button, and left by Retry, a load or
    // a challenge.
    struct ShownReplay {
        explicit ShownReplay(CheckedRecord checked)
            : Record(std::move(checked)), Playback(Record) {}
        CheckedRecord Record;
        RecordPlayback Playback;
        bool Running = false;
    };
    void OpenReplay(const std::filesystem::path& path);
    void StartPauseReplay();
    void StepReplay();
    void EndReplay();
    void ShowReplayBoard();
    void SetReplayRunning(bool running);
    // Pauses the match, or the replay shown, as a dialog opens over them.
    void Pause();
    // Sends the tiles of the board picture that changed to the window.
    void RefreshBoardPicture();
    // What Retry does: a new match of the program's own.
    void Retry();

    ProgramState& state_;
    MessageService& messages_;
    FileDialogService& files_;
    FileSystem* fileSystem_;
    Match match_;
    std::unique_ptr<ComputerPlay> computer_; // goes before the match it plays
    std::unique_ptr<ComputerPar> par_;
    std::unique_ptr<ShownReplay> replay_;
    // The code of the challenge whose match was taken up from a replay, until another match
    // is set up.
    std::optional<std::string> takenUp_;

    GameScreenControls controls_;
    std::unique_ptr<TileSources> tiles_;
    // What the composition picture holds, and which tiles of the board picture the window
    // does not show yet.
    BoardComposition composition_;
    ChangedTiles changed_;
    // What the counter labels put around their numbers, and what assistive technology reads
    // each counter as, in the interface language.
    CaptionWords captionWords_;
    std::array<QString, CounterBindings.size()> counterNames_;
    QTimer* tmrSokudo_ = nullptr;
    ChartWindow* chart_ = nullptr;
    HelpWindow* help_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    Announcer* announcer_ = nullptr;
    FocusedItem* place_ = nullptr;
};

} // namespace kelvoran
