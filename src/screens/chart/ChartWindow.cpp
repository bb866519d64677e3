#include "chart/ChartWindow.h"

#include "Tiles.h"
#include "match/Match.h"
#include "widgets/Layout.h"
#include "widgets/QtPixels.h"
#include "widgets/WindowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include <algorithm>

namespace kelvoran {

namespace {

// The colours of the rings the tiles are drawn with: blue and red as the board shows them.
const QColor BlueLine = ToQColor(BlueTileRings[1]);
const QColor RedLine = ToQColor(RedTileRings[1]);
const QColor Ground(0, 0, 0);
const QColor Axis(128, 128, 128);
const QColor LimitMark(255, 255, 111);
const QColor ReinforcementMark = ToQColor(RedTileRings[3]);

constexpr int Margin = 36;

} // namespace

ChartWindow::ChartWindow(const Match& match, QWidget* parent)
    : QWidget(parent, Qt::Window), match_(match) {
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("推移グラフ"));
    setWindowIcon(WindowIcon());
    resize(StartSize);
    setMinimumSize(240, 160);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Opening the chart leaves the keys with the game screen; Ctrl+G closes it from here too.
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this,
            &QWidget::hide);
}

void ChartWindow::Follow() {
    if (isVisible() && match_.History().Version() != shownVersion_) {
        update();
    }
}

void ChartWindow::paintEvent(QPaintEvent*) {
    const MatchHistory& history = match_.History();
    shownVersion_ = history.Version();

    QPainter painter(this);
    painter.fillRect(rect(), Ground);
    painter.setFont(ScreenFont(13, false));
    const QRect plot = rect().adjusted(Margin, Margin / 2, -Margin / 2, -Margin);
    if (plot.width() < 2 || plot.height() < 2) {
        return;
    }

    const std::vector<MatchHistory::Span>& spans = history.Spans();
    const std::int64_t first = spans.empty() ? 0 : spans.front().First;
    const std::int64_t last = spans.empty() ? 1 : spans.back().First + spans.back().Count - 1;
    std::int64_t top = 100;
    for (const MatchHistory::Span& span : spans) {
        top = std::max({top, span.MaxBlue, span.MaxRed});
    }
    const std::int32_t timeLimit = match_.Settings().TimeLimit;
    const bool limited = match_.Features().TimeLimitOn;
    const std::int64_t right = std::max(last, limited ? std::int64_t{timeLimit} + 1 : last);
    const double width = static_cast<double>(std::max<std::int64_t>(right - first, 1));
    const auto x = [&](std::int64_t generation) {
        return plot.left() + (static_cast<double>(generation - first) / width) * plot.width();
    };
    const auto y = [&](std::int64_t count) {
        return plot.bottom() -
               (static_cast<double>(count) / static_cast<double>(top)) * plot.height();
    };

    painter.setPen(Axis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRect(0, plot.top() - 6, Margin - 4, 14), Qt::AlignRight,
                     QString::number(top));
    painter.drawText(QRect(0, plot.bottom() - 7, Margin - 4, 14), Qt::AlignRight,
                     QStringLiteral("0"));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, 120, 16), Qt::AlignLeft,
                     QString::number(first));
    painter.drawText(QRect(plot.right() - 120, plot.bottom() + 4, 120, 16), Qt::AlignRight,
                     QString::number(right));

    // The time limit: from the next generation on, red spreads where it is crowded.
    if (limited && timeLimit >= first) {
        painter.setPen(QPen(LimitMark, 1, Qt::DashLine));
        const double at = x(std::int64_t{timeLimit} + 1);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    }

    // The reinforcements, as ticks under the axis.
    painter.setPen(ReinforcementMark);
    for (const MatchHistory::Span& span : spans) {
        if (span.Reinforced) {
            const double at = x(span.First);
            painter.drawLine(QPointF(at, plot.bottom() + 1), QPointF(at, plot.bottom() + 5));
        }
    }

    // Each colour as the line through its last counts, with each span's range behind it.
    const auto drawCounts = [&](const QColor& colour, auto minOf, auto maxOf, auto lastOf) {
        QColor range = colour;
        range.setAlpha(110);
        painter.setPen(range);
        QPainterPath line;
        bool started = false;
        for (const MatchHistory::Span& span : spans) {
            const double at = x(span.First + span.Count - 1);
            if (minOf(span) != maxOf(span)) {
                painter.drawLine(QPointF(at, y(minOf(span))), QPointF(at, y(maxOf(span))));
            }
            const QPointF point(at, y(lastOf(span)));
            if (started) {
                line.lineTo(point);
            } else {
                line.moveTo(point);
                started = true;
            }
        }
        painter.setPen(QPen(colour, 2));
        painter.drawPath(line);
    };
    drawCounts(
        BlueLine, [](const auto& s) { return s.MinBlue; }, [](const auto& s) { return s.MaxBlue; },
        [](const auto& s) { return s.LastBlue; });
    drawCounts(
        RedLine, [](const auto& s) { return s.MinRed; }, [](const auto& s) { return s.MaxRed; },
        [](const auto& s) { return s.LastRed; });
}

} // namespace kelvoran
