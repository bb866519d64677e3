#pragma once

#include <QWidget>

namespace kelvoran {

// The game screen: the window in which a match is played.
class GameScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize ClientSize{719, 518};

    explicit GameScreen(QWidget* parent = nullptr);
};

} // namespace kelvoran
