// SPDX-License-Identifier: GPL-3.0-or-later
// kelvoran-screenshots: opens both screens on a match in progress and saves what the
// display shows of them, for the README and the AppStream description, in Japanese and in
// English:
//
//     kelvoran-screenshots FOLDER
//
// writes FOLDER/game-screen.png and FOLDER/settings-screen.png, and the English ones
// FOLDER/game-screen-en.png and FOLDER/settings-screen-en.png, each whole or not at all.
// Run it on a real X server (./dev screenshot starts one); the match is the same at every
// run and in both languages. It fails, and writes nothing more, when a picture does not show
// what it should.

#include "core/match/ProgramState.h"
#include "core/match/RandomSource.h"
#include "core/settings/MatchSettings.h"
#include "pictures/Tiles.h"
#include "screens/game/GameScreen.h"
#include "screens/language/Translations.h"
#include "screens/services/FileDialogService.h"
#include "screens/services/MessageService.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/widgets/PictureBox.h"
#include "screens/widgets/QtPixels.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>

#include <array>
#include <iostream>
#include <optional>
#include <vector>

namespace kelvoran {
namespace {

constexpr std::uint64_t Seed = 2;

// The match never ends while it is set up here; were it to, nobody is there to close a box.
class NoMessages final : public MessageService {
public:
    void ShowMessage(QWidget*, const QString&, const QString&) override {}
    std::optional<QString> AskText(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// A few cells in a shape, relative to its top-left place.
struct Shape {
    std::vector<Place> Cells;
};

const Shape Block{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
const Shape Glider{{{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}};
const Shape RPentomino{{{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}};
const Shape Line{{{0, 0}, {1, 0}, {2, 0}}};

// Whether every cell of the shape fits at that place: empty, with no red cell within two
// places, so that it may be placed and the shape has room to grow.
bool Fits(const Board& board, const Shape& shape, Place at) {
    const std::int32_t layer = board.CurLayer();
    for (const Place cell : shape.Cells) {
        for (std::int32_t dr = -2; dr <= 2; ++dr) {
            for (std::int32_t dc = -2; dc <= 2; ++dc) {
                const std::int32_t column = Board::WrapColumn(at.Column + cell.Column + dc);
                const std::int32_t row = Board::WrapRow(at.Row + cell.Row + dr);
                const CellCode code = board.Cell(layer, column, row);
                if (code == CellRed || (dr == 0 && dc == 0 && code != CellEmpty)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Presses the shape's cells onto the board where it first fits, looking from `from` on.
bool PressShape(GameScreen& screen, const Shape& shape, Place from) {
    const Board& board = screen.CurrentMatch().CurrentBoard();
    for (std::int32_t i = 0; i < Board::BoardWidth * Board::BoardHeight; ++i) {
        const Place at{Board::WrapColumn(from.Column + i % Board::BoardWidth),
                       Board::WrapRow(from.Row + i / Board::BoardWidth)};
        if (at.Column + 3 >= Board::BoardWidth || at.Row + 3 >= Board::BoardHeight ||
            !Fits(board, shape, at)) {
            continue;
        }
        for (const Place cell : shape.Cells) {
            screen.CurrentMatch().PressOnBoard(
                static_cast<float>((at.Column + cell.Column) * TileSize + TileSize / 2),
                static_cast<float>((at.Row + cell.Row) * TileSize + TileSize / 2));
        }
        return true;
    }
    return false;
}

// Plays the opening of a match as a player might: red settles, blue goes down and grows a
// few generations, and the next cells wait to turn blue.
bool PlayOpening(GameScreen& screen) {
    Match& match = screen.CurrentMatch();
    for (int step = 0; step < 12; ++step) {
        match.StepGeneration();
    }
    const bool placed = PressShape(screen, Block, {5, 5}) && PressShape(screen, Glider, {30, 8}) &&
                        PressShape(screen, RPentomino, {8, 30}) &&
                        PressShape(screen, Block, {32, 32});
    for (int step = 0; step < 7; ++step) {
        match.StepGeneration();
    }
    return placed && PressShape(screen, Line, {20, 20}) && PressShape(screen, Block, {40, 15});
}

// Waits until the window is on the display and has painted itself.
bool Shown(QWidget& window) {
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 5000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    window.repaint();
    while (waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

QImage ShotOf(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int CountOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// What a picture lacks that it should show; nothing when it is right.
std::optional<std::string> Lacks(const QImage& shot, QSize size,
                                 std::initializer_list<std::pair<Rgb, const char*>> colours) {
    if (shot.size() != size) {
        return "the whole window: the picture is " + std::to_string(shot.width()) + " x " +
               std::to_string(shot.height()) + " pixels";
    }
    for (const auto& [colour, what] : colours) {
        if (CountOf(shot, ToQColor(colour).rgb()) == 0) {
            return std::string(what);
        }
    }
    return std::nullopt;
}

bool Save(const QImage& shot, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !shot.save(&file, "PNG") || !file.commit()) {
        std::cerr << "kelvoran-screenshots: " << path.toStdString()
                  << ": cannot write it: " << file.errorString().toStdString() << '\n';
        return false;
    }
    return true;
}

// The pictures of both screens in one language, named with the suffix given.
int Shoot(const QString& folder, InterfaceLanguage language, const QString& suffix) {
    const Translations translations(language);
    ProgramState state;
    state.Match.Settings = DefaultSettings;
    SeededRandom random(Seed);
    NoMessages messages;
    QtFileDialogService files;

    GameScreen game(state, random, messages, files);
    if (!PlayOpening(game)) {
        std::cerr << "kelvoran-screenshots: the opening found no room for its cells\n";
        return 1;
    }
    if (!Shown(game)) {
        std::cerr << "kelvoran-screenshots: the game screen never came onto the display\n";
        return 1;
    }
    const QImage gameShot = ShotOf(game);
    // The centres of the tiles tell that the board shows all three kinds of cell.
    const std::optional<std::string> gameLacks = Lacks(gameShot, GameScreen::ClientSize,
                                                       {{BlueTileRings.back(), "a blue cell"},
                                                        {RedTileRings.back(), "a red cell"},
                                                        {PendingGreen, "a pending cell"}});
    if (gameLacks) {
        std::cerr << "kelvoran-screenshots: the game screen's picture does not show " << *gameLacks
                  << '\n';
        return 1;
    }
    game.hide();

    SettingsScreen settings(state);
    if (!Shown(settings)) {
        std::cerr << "kelvoran-screenshots: the settings screen never came onto the display\n";
        return 1;
    }
    const QImage settingsShot = ShotOf(settings);
    const std::optional<std::string> settingsLacks =
        Lacks(settingsShot, SettingsScreen::ClientSize, {{{0, 192, 192}, "its background"}});
    if (settingsLacks) {
        std::cerr << "kelvoran-screenshots: the settings screen's picture does not show "
                  << *settingsLacks << '\n';
        return 1;
    }

    const bool saved =
        Save(gameShot, folder + QStringLiteral("/game-screen") + suffix + QStringLiteral(".png")) &&
        Save(settingsShot,
             folder + QStringLiteral("/settings-screen") + suffix + QStringLiteral(".png"));
    return saved ? 0 : 1;
}

int Run(const QString& folder) {
    const int japanese = Shoot(folder, InterfaceLanguage::Japanese, QString());
    if (japanese != 0) {
        return japanese;
    }
    return Shoot(folder, InterfaceLanguage::English, QStringLiteral("-en"));
}

} // namespace
} // namespace kelvoran

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: kelvoran-screenshots FOLDER\n";
        return 2;
    }
    return kelvoran::Run(QString::fromLocal8Bit(argv[1]));
}
