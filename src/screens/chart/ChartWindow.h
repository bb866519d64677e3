// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"
#include "pictures/Tiles.h"

#include <QRect>
#include <QWidget>

#include <cstdint>

namespace kelvoran {

class Match;

// How the chart looks: blue and red as the board's tiles show them, a black ground. Other
// front ends of the game draw their chart from this too.
struct ChartLook {
    static constexpr const char* Title = QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "推移グラフ");
    static constexpr Rgb Blue = BlueTileRings[1];
    static constexpr Rgb Red = RedTileRings[1];
    static constexpr Rgb Ground = Black;
    static constexpr Rgb Axis{128, 128, 128};
    static constexpr Rgb LimitMark{255, 255, 111};
    static constexpr Rgb ReinforcementMark = RedTileRings[3];
    static constexpr int Margin = 36;     // around the plot, in pixels
    static constexpr int FontPixels = 13; // the numbers on the axes
    static constexpr int SmallestCountTop = 100;
    // The axes' titles, and what each entry of the legend stands for.
    static constexpr const char* CountTitle =
        QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "セルの数");
    static constexpr const char* GenerationTitle =
        QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "世代");
    static constexpr const char* BlueEntry = QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "青");
    static constexpr const char* RedEntry = QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "赤");
    static constexpr const char* LimitEntry =
        QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "制限時間");
    static constexpr const char* ReinforcementEntry =
        QT_TRANSLATE_NOOP("kelvoran::ChartWindow", "赤の増援");
    // The legend's lines of text, the length of an entry's sample line, the gap around it.
    static constexpr int TextHeight = 16;
    static constexpr int LegendSample = 18;
    static constexpr int LegendGap = 6;
};

// The population chart: the blue and red counts of the current match against the
// generation, in the tiles' colours, with the time limit and the red reinforcements marked.
// A companion of the game screen; it reads the match when it paints, and it paints only
// when the history has changed, so a step costs it nothing.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize StartSize{480, 300};

    ChartWindow(const Match& match, QWidget* parent);

    // The match may have moved on: repaint when it did and the window is shown.
    void Follow();

    // What the chart shows, in words: the counts of the last generation and which way each
    // went since the one before. Assistive technology reads it as the window's description.
    QString Summary() const;

    // Where the chart is drawn: the plot with its axes, and the legend in the band above the
    // plot, where no curve runs.
    QRect PlotArea() const;
    QRect LegendArea() const { return legendArea_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const Match& match_;
    std::uint64_t shownVersion_ = 0;
    QRect legendArea_;
};

} // namespace kelvoran
