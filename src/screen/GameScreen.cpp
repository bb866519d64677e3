/*
 * Sets up the game window by handing its title, client size and grey colour to SetUpFixedWindow.
 */
#include "screen/GameScreen.h"

#include "screen/FixedWindow.h"

namespace kelvoran {

namespace {

const QColor Grey{128, 128, 128};

} // namespace

GameScreen::GameScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetUpFixedWindow(*this, QStringLiteral("ケルヴォラン"), ClientSize, Grey);
}

} // namespace kelvoran
