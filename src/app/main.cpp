// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"
#include "core/match/ProgramState.h"
#include "core/match/RandomSource.h"
#include "screens/Screens.h"
#include "screens/language/Translations.h"
#include "screens/services/FileDialogService.h"
#include "screens/services/MessageService.h"

#include <QApplication>

#include <memory>

namespace {

// The screens speak the user's language where the game has it, and Qt's own dialogs, buttons
// and menus speak it with them; this has to be in place before the first screen is made.
std::unique_ptr<kelvoran::Translations> SetUpTranslations() {
    return std::make_unique<kelvoran::Translations>(
        kelvoran::LanguageOfEnvironment(kelvoran::TranslatedLanguages()));
}

} // namespace

int main(int argc, char* argv[]) {
    kelvoran::StartRequest request;
    if (const std::optional<int> status = kelvoran::ReadCommandLine(argc, argv, request)) {
        return *status;
    }
    kelvoran::DisplayCheck display;
    QApplication application(argc, argv);
    display.Started();
    // The desktop matches the windows to the game's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVORAN_APP_ID));
    const std::unique_ptr<kelvoran::Translations> translations = SetUpTranslations();

    kelvoran::ProgramState state;
    kelvoran::ClockSeededRandom random;
    kelvoran::QtMessageService messages;
    kelvoran::QtFileDialogService files;
    kelvoran::Screens screens(state, random, messages, files);
    screens.Start(request.Played);

    return QApplication::exec();
}
