#include "match/ProgramState.h"
#include "match/RandomSource.h"
#include "screen/FileDialogService.h"
#include "screen/GameScreen.h"
#include "screen/MessageService.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    kelvoran::ProgramState state;
    kelvoran::ClockSeededRandom random;
    kelvoran::QtMessageService messages;
    kelvoran::QtFileDialogService files;
    kelvoran::GameScreen gameScreen(state, random, messages, files);
    gameScreen.show();

    return QApplication::exec();
}
