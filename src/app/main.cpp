// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screens.h"
#include "StartUp.h"
#include "match/ProgramState.h"
#include "match/RandomSource.h"
#include "services/FileDialogService.h"
#include "services/MessageService.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = kelvoran::ReadCommandLine(argc, argv)) {
        return *status;
    }
    kelvoran::DisplayCheck display;
    QApplication application(argc, argv);
    display.Started();
    // The desktop matches the windows to the game's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVORAN_APP_ID));

    kelvoran::ProgramState state;
    kelvoran::ClockSeededRandom random;
    kelvoran::QtMessageService messages;
    kelvoran::QtFileDialogService files;
    kelvoran::Screens screens(state, random, messages, files);
    screens.Start();

    return QApplication::exec();
}
