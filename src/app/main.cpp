#include "match/ProgramState.h"
#include "match/RandomSource.h"
#include "screen/GameScreen.h"
#include "screen/MessageService.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    kelvoran::ProgramState state;
    kelvoran::ClockSeededRandom random;
    kelvoran::QtMessageService messages;
    kelvoran::GameScreen gameScreen(state, random, messages);
    gameScreen.show();

    return QApplication::exec();
}
