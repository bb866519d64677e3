#include "match/ProgramState.h"
#include "match/RandomSource.h"
#include "screen/MessageService.h"
#include "screen/Screens.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    kelvoran::ProgramState state;
    kelvoran::ClockSeededRandom random;
    kelvoran::QtMessageService messages;
    kelvoran::Screens screens(state, random, messages);
    screens.Start();

    return QApplication::exec();
}
