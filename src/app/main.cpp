#include "screen/GameScreen.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    kelvoran::GameScreen gameScreen;
    gameScreen.show();

    return QApplication::exec();
}
