#include "screen/Screens.h"

#include "../savegame/TestFolder.h"
#include "GameInvariants.h"
#include "ScreenFixture.h"
#include "savegame/SavedGame.h"
#include "settings/SettingsScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A monkey on the whole program: 10,000 random events on the real screens, offscreen, as a
// player could send them. It presses anywhere on the board with any button, clicks every
// button, types access keys, moves the speed bar, types and pastes into the settings boxes,
// changes lists and screens, lets time pass with the match running, and answers the file
// dialogs with saves, loads, cancels and files that cannot be used. After every event it
// checks what the long soak checks, that the settings boxes hold accepted numbers or the
// committed values, that saves and loads do what they said, and that the program ends
// exactly when it was told to quit or a window was closed. Then it starts the program again.

namespace kelvoran {
namespace {

constexpr std::uint64_t MonkeySeed = 20260418;
constexpr int MonkeyEvents = 10000;

const QString FileTitle = QStringLiteral("ケルヴォラン");

// What the file dialog answers: a cancel, one of three saved games, or a file that cannot be
// used as one.
enum class Answer { Cancel, GameA, GameB, GameC, Missing, Folder, OtherTitle, CutShort };
constexpr int AnswerCount = 8;

// One run of the program, from its start to its end.
struct Program {
    explicit Program(std::uint64_t seed) : random(seed) {}
    ProgramState state;
    SeededRandom random;
    ScriptedMessages messages;
    ScriptedFiles files;
    Screens screens{state, random, messages, files};
    // The monkey's own timers belong to the run: they go when it ends.
    QObject script;
};

// What the game was like just before an event.
struct Before {
    GameScreen* Game = nullptr;
    Board Cells;
    MatchSettings Settings;
    MatchCounters Counters;
    bool CellGain = false;
    bool RedGain = false;
    std::size_t Boxes = 0;
    std::size_t Requests = 0;
    std::optional<Answer> Answered;
    bool PressedPicture = false;  // a press within the board picture's drawing area
    std::optional<Place> Pressed; // the place it fell on, when it fell on one
};

class Monkey {
public:
    Monkey(std::uint64_t seed, const TestFolder& folder) : seed_(seed), chance_(seed) {
        folder_ = folder.Path();
        TestFolder::Put(folder / "other.dat", "\"not a saved game\"\r\n");
        TestFolder::Put(folder / "cut.dat", "\"kelvoran\"\r\n\"0000\"\r\n");
    }

    // Runs every event, starting the program again whenever it has ended. Gives the first
    // thing that went wrong; empty when nothing did.
    std::string Run() {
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

    int Runs() const { return runs_; }
    int Saves() const { return saves_; }
    int Loads() const { return loads_; }
    std::int64_t Steps() const { return steps_; }

private:
    void Fail(const std::string& what) {
        if (failure_.empty()) {
            failure_ = "event " + std::to_string(done_) + " (" + last_ + "): " + what;
        }
    }

    // One step of the script, run from the event loop as a player's event would be.
    void Next() {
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
    void Modal() {
        if (chance_() % 16 != 0) {
            return;
        }
        inModal_ = true;
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(chance_() % 60), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        inModal_ = false;
    }

    std::size_t Pick(std::size_t count) { return chance_() % count; }

    // Notes every click of a screen's buttons, whatever sent it: a mouse click, an access
    // key, or Space on a button that has the focus.
    void Listen(QWidget* screen) {
        if (screen == nullptr || screen->property("monkeyListens").toBool()) {
            return;
        }
        screen->setProperty("monkeyListens", true);
        for (QPushButton* button : screen->findChildren<QPushButton*>()) {
            QObject::connect(button, &QPushButton::clicked, screen,
                             [this, button] { Clicked(button->objectName().toStdString()); });
        }
    }

    void Clicked(const std::string& button) {
        clicked_.push_back(button);
        if (button == "cmdEnd") {
            endSent_ = true;
        }
    }

    bool WasClicked(const char* button) const {
        return std::find(clicked_.begin(), clicked_.end(), button) != clicked_.end();
    }

    void Take() {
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
            before_.Cells = state.Board;
            before_.Settings = state.MatchSettings;
            before_.Counters = game->CurrentMatch().Counters();
            before_.CellGain = game->CurrentMatch().Shown(CounterGroup::CellGain);
            before_.RedGain = game->CurrentMatch().Shown(CounterGroup::RedGain);
        }
    }

    // --- What the monkey does --------------------------------------------------------------

    // Does one random thing to the screen in view; gives how long to wait before the next.
    int Act() {
        Screens& screens = program_->screens;
        if (screens.Game() != nullptr && screens.Game()->isVisible()) {
            screens.Game()->activateWindow();
            return OnGame(*screens.Game());
        }
        if (screens.Settings() != nullptr && screens.Settings()->isVisible()) {
            screens.Settings()->activateWindow();
            return OnSettings(*screens.Settings());
        }
        Fail("no screen is in view");
        return 0;
    }

    int OnGame(GameScreen& game) {
        const std::size_t roll = Pick(1000);
        if (roll < 300) {
            PressBoard(game);
            return 0;
        }
        if (roll < 700) {
            struct Button {
                const char* Name;
                std::size_t Weight;
            };
            static const Button buttons[] = {{"cmdOkuri", 120}, {"cmdStart", 70}, {"cmdRetry", 40},
                                             {"cmdSave", 70},   {"cmdLoad", 80},  {"cmdBack", 15},
                                             {"cmdEnd", 5}};
            std::size_t weight = Pick(400);
            for (const Button& button : buttons) {
                if (weight < button.Weight) {
                    ClickGameButton(game, button.Name);
                    return 0;
                }
                weight -= button.Weight;
            }
            return 0;
        }
        if (roll < 706) {
            return AccessKeyOnGame(game);
        }
        if (roll < 830) {
            MoveSpeedBar(*game.findChild<QScrollBar*>(QStringLiteral("hsbHayasa")));
            return 0;
        }
        if (roll < 930) {
            Ticks(*game.findChild<QTimer*>(QStringLiteral("tmrSokudo")));
            return 0;
        }
        if (roll < 940) {
            last_ = "time passes";
            return static_cast<int>(Pick(60));
        }
        if (roll < 998) {
            last_ = "a key on the game screen";
            static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Return,
                                           Qt::Key_Escape, Qt::Key_Left,  Qt::Key_Right};
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &game, keys[Pick(std::size(keys))]);
            return 0;
        }
        last_ = "the game screen's close box";
        endSent_ = true;
        game.close();
        return 0;
    }

    // The timer's ticks, as they come while the match runs, without waiting for them.
    void Ticks(QTimer& timer) {
        last_ = "the timer ticks";
        for (std::size_t i = 1 + Pick(5); i > 0 && timer.isActive(); --i) {
            QMetaObject::invokeMethod(&timer, "timeout");
        }
    }

    void PressBoard(GameScreen& game) {
        auto* board = game.findChild<PictureBox*>(QStringLiteral("picOmote"));
        // Anywhere on the picture, its frame included, to a tenth of a pixel.
        const QPointF local(static_cast<double>(Pick(5030)) / 10.0,
                            static_cast<double>(Pick(5030)) / 10.0);
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier, Qt::AltModifier};
        const Qt::MouseButton button = buttons[Pick(std::size(buttons))];
        const Qt::KeyboardModifiers held = modifiers[Pick(std::size(modifiers))];
        last_ = "a press on the board at " + std::to_string(local.x()) + "," +
                std::to_string(local.y());
        // The drawing area lies inside a one-pixel frame.
        const QPointF area = local - QPointF(1, 1);
        before_.PressedPicture = area.x() >= 0 && area.y() >= 0 && area.x() < 500 && area.y() < 500;
        if (before_.PressedPicture) {
            const std::int32_t column = *RoundToInt32(area.x()) / 10;
            const std::int32_t row = *RoundToInt32(area.y()) / 10;
            if (column < 50 && row < 50) {
                before_.Pressed = Place{column, row};
            }
        }
        QMouseEvent press(QEvent::MouseButtonPress, local, board->mapToGlobal(local), button,
                          button, held);
        QApplication::sendEvent(board, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, board->mapToGlobal(local), button,
                            Qt::NoButton, held);
        QApplication::sendEvent(board, &release);
    }

    void ClickGameButton(GameScreen& game, const char* name) {
        last_ = std::string("a click on ") + name;
        const std::string button = name;
        if (button == "cmdSave" || button == "cmdLoad") {
            Prepare(button == "cmdSave");
        }
        QTest::mouseClick(game.findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
    }

    // Alt and a letter: the button shows itself pressed for a moment, then clicks.
    int AccessKeyOnGame(GameScreen& game) {
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_I, "cmdStart"}, {Qt::Key_K, "cmdOkuri"}, {Qt::Key_R, "cmdRetry"},
            {Qt::Key_S, "cmdSave"},  {Qt::Key_L, "cmdLoad"},  {Qt::Key_B, "cmdBack"},
            {Qt::Key_E, "cmdEnd"},   {Qt::Key_Q, ""}};
        auto [key, button] = keys[Pick(std::size(keys))];
        std::string name = button;
        // Not while the match runs: the ticks before the click would make the match saved or
        // left alone a different one from the match before the key.
        if ((name == "cmdSave" || name == "cmdLoad") && game.CurrentMatch().Running()) {
            key = Qt::Key_Q;
            name.clear();
        }
        last_ = "Alt with the key of " + (name.empty() ? std::string("no button") : name);
        if (name == "cmdSave" || name == "cmdLoad") {
            Prepare(name == "cmdSave");
        }
        QTest::keyClick(&game, key, Qt::AltModifier);
        return 150;
    }

    // The answer the file dialog will give if it is asked. A save goes to one of the three
    // games, to a folder, or nowhere; the files that are no saved games stay as they are.
    void Prepare(bool saving) {
        static const Answer saves[] = {Answer::Cancel, Answer::GameA, Answer::GameB, Answer::GameC,
                                       Answer::Folder};
        const Answer answer =
            saving ? saves[Pick(std::size(saves))] : static_cast<Answer>(Pick(AnswerCount));
        before_.Answered = answer;
        program_->files.Answers.push_back(QString::fromStdString(PathOf(answer)));
    }

    std::string PathOf(Answer answer) const {
        switch (answer) {
        case Answer::Cancel:
            return {};
        case Answer::GameA:
            return (folder_ / "a.dat").string();
        case Answer::GameB:
            return (folder_ / "b.dat").string();
        case Answer::GameC:
            return (folder_ / "c.dat").string();
        case Answer::Missing:
            return (folder_ / "missing.dat").string();
        case Answer::Folder:
            return folder_.string();
        case Answer::OtherTitle:
            return (folder_ / "other.dat").string();
        case Answer::CutShort:
            return (folder_ / "cut.dat").string();
        }
        return {};
    }

    void MoveSpeedBar(QScrollBar& bar) {
        last_ = "the speed bar";
        switch (Pick(4)) {
        case 0:
            bar.setValue(static_cast<int>(Pick(1200)));
            break;
        case 1: {
            static const QAbstractSlider::SliderAction actions[] = {
                QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
            bar.triggerAction(actions[Pick(std::size(actions))]);
            break;
        }
        case 2: {
            static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            QTest::keyClick(&bar, keys[Pick(std::size(keys))]);
            break;
        }
        default:
            QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                              QPoint(static_cast<int>(Pick(static_cast<std::size_t>(bar.width()))),
                                     bar.height() / 2));
            break;
        }
    }

    int OnSettings(SettingsScreen& screen) {
        const std::size_t roll = Pick(1000);
        if (roll < 700) {
            TypeIntoABox(screen);
            return 0;
        }
        if (roll < 800) {
            last_ = "a key on a list";
            static const char* lists[] = {"cboShokired", "cboRyoured"};
            static const Qt::Key keys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                           Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
            QTest::keyClick(screen.findChild<QComboBox*>(lists[Pick(2)]), keys[Pick(6)]);
            return 0;
        }
        if (roll < 850) {
            last_ = "Tab, Enter or Esc";
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                                           Qt::Key_Escape};
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &screen, keys[Pick(4)]);
            return 0;
        }
        if (roll < 950) {
            last_ = "start game";
            QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("cmdStart")),
                              Qt::LeftButton);
            return 0;
        }
        if (roll < 965) {
            last_ = "Alt with S";
            QTest::keyClick(&screen, Qt::Key_S, Qt::AltModifier);
            return 150;
        }
        if (roll < 980) {
            last_ = "time passes";
            return static_cast<int>(Pick(30));
        }
        if (roll < 988) {
            last_ = "quit on the settings screen";
            QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("cmdEnd")),
                              Qt::LeftButton);
            return 0;
        }
        if (roll < 994) {
            last_ = "Alt with E";
            QTest::keyClick(&screen, Qt::Key_E, Qt::AltModifier);
            return 150;
        }
        last_ = "the settings screen's close box";
        endSent_ = true;
        screen.close();
        return 0;
    }

    void TypeIntoABox(SettingsScreen& screen) {
        static const char* boxes[] = {"txtSeigen", "txtShokibrue", "txtJikanbrue", "txtRyoubrue",
                                      "txtJikanred"};
        static const char* typeable[] = {"0", "1",  "2",  "5",  "9",  ".", "e",  "-", "+",
                                         " ", "０", "５", "－", "．", "a", "　", "x"};
        QLineEdit* box = screen.findChild<QLineEdit*>(boxes[Pick(std::size(boxes))]);
        last_ = "typing into " + box->objectName().toStdString();
        switch (Pick(5)) {
        case 0:
        case 1: {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier,
                            QString::fromUtf8(typeable[Pick(std::size(typeable))]));
            QApplication::sendEvent(box, &press);
            break;
        }
        case 2: {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Home, Qt::ShiftModifier},
                {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_V, Qt::ControlModifier}};
            const auto& [key, held] = keys[Pick(std::size(keys))];
            QTest::keyClick(box, key, held);
            break;
        }
        case 3: {
            QString text;
            for (std::size_t i = Pick(6); i > 0; --i) {
                text += QString::fromUtf8(typeable[Pick(std::size(typeable))]);
            }
            QApplication::clipboard()->setText(text);
            break;
        }
        default:
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                              QPoint(static_cast<int>(Pick(100)), 10));
            break;
        }
    }

    // --- What must hold after it -----------------------------------------------------------

    void Check() {
        if (!acted_) {
            return;
        }
        Screens& screens = program_->screens;
        if (screens.Game() == nullptr && screens.Settings() == nullptr) {
            Fail("no screen is loaded and the program goes on");
            return;
        }
        if (screens.Settings() != nullptr && screens.Settings()->isVisible()) {
            CheckSettingsBoxes(*screens.Settings());
        }
        if (screens.Game() != nullptr) {
            CheckGame(*screens.Game());
        }
        if (screens.Game() != nullptr && screens.Game()->isVisible() &&
            screens.Settings() != nullptr && screens.Settings()->isVisible()) {
            Fail("both screens are in view");
        }
    }

    void CheckSettingsBoxes(SettingsScreen& screen) {
        const MatchSettings& committed = program_->state.MatchSettings;
        for (const SettingsField& field : SettingsFieldTable) {
            if (field.Kind != InputKind::TextBox) {
                continue;
            }
            const QString text =
                screen.findChild<QLineEdit*>(QString::fromUtf8(field.ControlName.data()))->text();
            const std::optional<double> value = StrictNumber(text.toStdString());
            const bool accepted = value && *value >= field.Lowest && *value <= field.Highest;
            if (!accepted && text.toStdString() != DecimalText(committed.*field.Member)) {
                Fail("a settings box holds " + text.toStdString());
            }
        }
    }

    void CheckGame(GameScreen& game) {
        ProgramState& state = program_->state;
        GameLabels labels(game);
        if (const std::string broken = labels.Broken(state); !broken.empty()) {
            Fail(broken);
            return;
        }
        const MatchCounters& now = game.CurrentMatch().Counters();
        const std::vector<ScriptedMessages::Message>& shown = program_->messages.Shown;
        bool ended = false;
        std::size_t fileMessages = 0;
        for (std::size_t i = before_.Boxes; i < shown.size(); ++i) {
            if (shown[i].Title == FileTitle) {
                ++fileMessages;
            } else {
                ended = true;
            }
        }
        if (&game != before_.Game || ended || WasClicked("cmdRetry")) {
            if (!FreshMatch(now, state.MatchSettings) || labels.Running()) {
                Fail("a new match does not start paused from 0");
            }
            return;
        }
        const bool asked = program_->files.Requests.size() > before_.Requests;
        if (asked) {
            if (CheckFileCommand(game, fileMessages)) {
                return;
            }
        } else if (fileMessages != 0) {
            Fail("a message about a file that was not used: " + shown.back().Text.toStdString());
            return;
        }
        MatchCounters expected =
            AfterSteps(before_.Counters, before_.Settings, before_.CellGain, before_.RedGain,
                       now.Generation - before_.Counters.Generation);
        if (before_.Pressed) {
            const Board& was = before_.Cells;
            const CellCode from =
                was.Cell(was.CurLayer(), before_.Pressed->Column, before_.Pressed->Row);
            const CellCode to = state.Board.Cell(state.Board.CurLayer(), before_.Pressed->Column,
                                                 before_.Pressed->Row);
            expected.HandCells += from == CellEmpty && to == CellPending   ? -1
                                  : from == CellPending && to == CellEmpty ? 1
                                                                           : 0;
        }
        if (before_.PressedPicture && labels.Running()) {
            Fail("a press on the board left the match running");
        }
        steps_ += std::max<std::int64_t>(now.Generation - before_.Counters.Generation, 0);
        if (now.Generation < before_.Counters.Generation || !SameClocks(now, expected)) {
            Fail("the clocks or the stock moved against their rules: generation " +
                 std::to_string(before_.Counters.Generation) + " to " +
                 std::to_string(now.Generation) + ", stock " +
                 std::to_string(before_.Counters.HandCells) + " to " +
                 std::to_string(now.HandCells));
        }
    }

    // A save or a load ran: it did what its answer asks, or changed nothing and said why.
    // Gives true when it took the match somewhere the clock rules do not follow.
    bool CheckFileCommand(GameScreen& game, std::size_t fileMessages) {
        ProgramState& state = program_->state;
        const ScriptedFiles::Request& request = program_->files.Requests.back();
        const Answer answer = before_.Answered.value_or(Answer::Cancel);
        const std::string path = PathOf(answer);
        const bool aGame =
            answer == Answer::GameA || answer == Answer::GameB || answer == Answer::GameC;
        const MatchCounters& now = game.CurrentMatch().Counters();
        const auto unchanged = [&] {
            return state.Board == before_.Cells && state.MatchSettings == before_.Settings &&
                   now == before_.Counters;
        };
        if (request.Saving) {
            if (aGame) {
                ++saves_;
                const std::string text = WriteSavedGame(before_.Cells, before_.Settings,
                                                        game.CurrentMatch().CountersToSave());
                if (fileMessages != 0 || TestFolder::Content(path) != text) {
                    Fail("a save did not write the match to " + path);
                }
                saved_[path] = {before_.Cells, before_.Settings, before_.Counters};
            } else if (fileMessages != (answer == Answer::Folder ? 1u : 0u)) {
                Fail("a save that could not be made was not told, or one that was was");
            }
            if (!unchanged()) {
                Fail("a save changed the match");
            }
            return false;
        }
        const auto found = saved_.find(path);
        if (aGame && found != saved_.end()) {
            ++loads_;
            const Saved& saved = found->second;
            if (fileMessages != 0 ||
                state.Board.Bits(state.Board.CurLayer()) !=
                    saved.Cells.Bits(saved.Cells.CurLayer()) ||
                state.MatchSettings != saved.Settings || now != saved.Counters) {
                Fail("a load did not bring back the match saved in " + path);
            }
            return true;
        }
        const bool told = answer != Answer::Cancel && answer != Answer::OtherTitle;
        if (fileMessages != (told ? 1u : 0u)) {
            Fail("a load from \"" + path + "\" that could not be made was not told, or one " +
                 "was told that was not: " + std::to_string(fileMessages) + " messages");
        }
        if (!unchanged()) {
            Fail("a load that could not be made changed the match");
        }
        return false;
    }

    struct Saved {
        Board Cells;
        MatchSettings Settings;
        MatchCounters Counters;
    };

    std::uint64_t seed_;
    std::mt19937_64 chance_;
    std::filesystem::path folder_;
    std::unique_ptr<Program> program_;
    Before before_;
    std::map<std::string, Saved> saved_;
    int done_ = 0;
    int runs_ = 0;
    int saves_ = 0;
    int loads_ = 0;
    std::int64_t steps_ = 0; // generations played, by the step button, its key and the timer
    bool endSent_ = false;   // a quit or a close has been sent in this run of the program
    int endAwaited_ = 0;     // how many times the end has been waited for
    bool acted_ = false;     // an event has been sent in this run of the program
    bool inModal_ = false;
    std::vector<std::string> clicked_; // the buttons clicked since the last event began
    std::string last_;
    std::string failure_;
};

TEST(MonkeyTest, TenThousandRandomEventsBreakNothingAndEndOnlyWhenTold) {
    std::uint64_t seed = MonkeySeed;
    if (const char* chosen = std::getenv("KELVORAN_MONKEY_SEED")) {
        seed = std::strtoull(chosen, nullptr, 10);
    }
    TestFolder folder;
    Monkey monkey(seed, folder);
    EXPECT_EQ(monkey.Run(), "") << "seed " << seed << " (KELVORAN_MONKEY_SEED chooses another)";
    std::printf("monkey: %d events, %d runs of the program, %lld generations, %d saves and %d "
                "loads of a game\n",
                MonkeyEvents, monkey.Runs(), static_cast<long long>(monkey.Steps()), monkey.Saves(),
                monkey.Loads());
}

} // namespace
} // namespace kelvoran
