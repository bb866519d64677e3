// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart/ChartWindow.h"

#include "core/match/Match.h"
#include "pictures/Tiles.h"
#include "screens/widgets/Layout.h"
#include "screens/widgets/QtPixels.h"
#include "screens/widgets/WindowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include <algorithm>
#include <vector>

namespace kelvoran {

namespace {

// The colours of the rings the tiles are drawn with: blue and red as the board shows them.
const QColor BlueLine = ToQColor(ChartLook::Blue);
const QColor RedLine = ToQColor(ChartLook::Red);
const QColor Ground = ToQColor(ChartLook::Ground);
const QColor Axis = ToQColor(ChartLook::Axis);
const QColor LimitMark = ToQColor(ChartLook::LimitMark);
const QColor ReinforcementMark = ToQColor(ChartLook::ReinforcementMark);

// The full margin lies left of and below the plot; half of it is kept at the right edge.
constexpr int Margin = ChartLook::Margin;
// The lines of text: the numbers on the axes, the axis titles and the legend.
constexpr int TextHeight = ChartLook::TextHeight;

} // namespace

ChartWindow::ChartWindow(const Match& match, QWidget* parent)
    : QWidget(parent, Qt::Window), match_(match) {
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(tr(ChartLook::Title));
    setWindowIcon(WindowIcon());
    resize(StartSize);
    setMinimumSize(240, 160);
    // Qt then does not erase the window before painting, so paintEvent has to fill the whole of it
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Opening the chart leaves the keys with the game screen; Ctrl+G closes it from here too.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Both keys hide the window rather than destroy it, so it can be shown again.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_G, QKeyCombination(Qt::Key_Escape)}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &QWidget::hide);
    }
}

// Does nothing while the chart is hidden or already shows the history's version. The shown version
// is set by paintEvent, not here, so calls made before the repaint ask again, and Qt merges those
// requests into one paint.
void ChartWindow::Follow() {
    if (isVisible() && match_.History().Version() != shownVersion_) {
        update();
        setAccessibleDescription(Summary());
    }
}

void ChartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Follow skips a hidden chart, so the description may be out of date by the time the window
    // opens.
    setAccessibleDescription(Summary());
}

// Puts the chart into words for a screen reader: the latest generation with both counts and, from
// two spans on, which way each colour is going. An empty history gives just the title.
QString ChartWindow::Summary() const {
    const std::vector<MatchHistory::Span>& spans = match_.History().Spans();
    if (spans.empty()) {
        return tr(ChartLook::Title);
    }
    const MatchHistory::Span& last = spans.back();
    QString text = tr("%1：世代 %2、青 %3、赤 %4")
                       .arg(tr(ChartLook::Title))
                       .arg(last.First + last.Count - 1)
                       .arg(last.LastBlue)
                       .arg(last.LastRed);
    if (spans.size() < 2) {
        return text;
    }
    // The trend compares the closing counts of the last two spans; rises and falls within a span
    // do not show in it.
    const MatchHistory::Span& before = spans[spans.size() - 2];
    const auto trend = [](std::int64_t from, std::int64_t to) {
        if (to > from) {
            return tr("増えています");
        }
        return to < from ? tr("減っています") : tr("変わりません");
    };
    return text +
           tr("。青は%1、赤は%2")
               .arg(trend(before.LastBlue, last.LastBlue), trend(before.LastRed, last.LastRed));
}

namespace {

// Where the chart's numbers fall in the window: generations across, counts upwards.
class ChartScale {
public:
    // The width is at least 1, so a chart of a single generation does not divide by zero in X. The
    // top has no such guard and must be above zero; paintEvent sees to that by starting from the
    // smallest top.
    ChartScale(QRect plot, std::int64_t first, std::int64_t right, std::int64_t top)
        : plot_(plot), first_(first), right_(right), top_(top),
          width_(static_cast<double>(std::max<std::int64_t>(right - first, 1))) {}

    QRect Plot() const { return plot_; }
    std::int64_t First() const { return first_; }
    std::int64_t Right() const { return right_; }
    std::int64_t Top() const { return top_; }

    // With the plot's left edge at 50, a width of 400 and generations 0 to 200, generation 50
    // falls at 50 + 0.25 x 400 = 150.
    double X(std::int64_t generation) const {
        return plot_.left() + (static_cast<double>(generation - first_) / width_) * plot_.width();
    }
    // Window coordinates grow downwards, so the count is taken off the bottom. Zero falls on the
    // axis and the top count one pixel above the plot's top, since a QRect's bottom is its top
    // plus its height less one.
    double Y(std::int64_t count) const {
        return plot_.bottom() -
               (static_cast<double>(count) / static_cast<double>(top_)) * plot_.height();
    }

private:
    QRect plot_;
    std::int64_t first_;
    std::int64_t right_;
    std::int64_t top_;
    double width_;
};

// The axes with their first and last numbers and their titles: the counts upwards, the
// generations across.
void DrawAxes(QPainter& painter, const ChartScale& scale, const QString& countTitle,
              const QString& generationTitle) {
    const QRect plot = scale.Plot();
    painter.setPen(Axis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The box ends 4 pixels short of the count axis and reaches from above its upper end to below
    // it, which sets the number beside that end.
    painter.drawText(QRect(0, plot.top() - 6, Margin - 4, 14), Qt::AlignRight,
                     QString::number(scale.Top()));
    painter.drawText(QRect(0, plot.bottom() - 7, Margin - 4, 14), Qt::AlignRight,
                     QStringLiteral("0"));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, 120, TextHeight), Qt::AlignLeft,
                     QString::number(scale.First()));
    painter.drawText(QRect(plot.right() - 120, plot.bottom() + 4, 120, TextHeight), Qt::AlignRight,
                     QString::number(scale.Right()));
    // One line of text below the generation numbers, so the centred title does not run into them
    // in a narrow window.
    painter.drawText(
        QRect(plot.left(), plot.bottom() + 4 + TextHeight - 2, plot.width(), TextHeight),
        Qt::AlignHCenter, generationTitle);
    // The title uses the band above the plot. LegendAbovePlot starts from the same x, Margin + 4,
    // so the two have to be changed together.
    painter.drawText(QRect(plot.left() + 4, 0, plot.width(), plot.top()),
                     Qt::AlignLeft | Qt::AlignVCenter, countTitle);
}

// One entry of the legend: how its line or mark is drawn, and what it stands for.
struct LegendEntry {
    QPen Pen;
    QString Text;
    bool Tick; // a short upright mark, as the reinforcements are drawn; else a line across
};

constexpr int LegendSample = ChartLook::LegendSample;
constexpr int LegendGap = ChartLook::LegendGap;

// Where the legend's entries stand: in the band above the plot, to the right of the count
// axis's title, in as many rows as the window's width asks for, so that no curve ever runs
// under it.
struct LegendPlaces {
    // In the order of the legend's entries, which DrawLegend relies on to match the two by index.
    std::vector<QRect> Entries;
    QRect Box;
};

// Works in two passes: the entries are first broken into rows by their measured width, then the
// widest row sets the box, which is placed against the right edge. The second pass repeats the
// spacing of the first, so that the rows fit the box.
LegendPlaces PlaceLegend(const QFontMetrics& metrics, int left, int right,
                         const std::vector<LegendEntry>& entries) {
    LegendPlaces places;
    // Starts with one empty row, so there is a last row to add to from the first entry on.
    std::vector<std::vector<int>> rows{{}};
    std::vector<int> widths;
    int rowWidth = LegendGap;
    for (const LegendEntry& entry : entries) {
        const int width =
            LegendSample + LegendGap + metrics.horizontalAdvance(entry.Text) + LegendGap;
        // An entry that is first in its row stays there even if it is too wide, so no row is left
        // empty. With left 150, right 400, a gap of 8 and three entries of 100, the second ends at
        // 358 and fits; the third would end at 458 and opens a new row.
        if (!rows.back().empty() && left + rowWidth + width > right) {
            rows.emplace_back();
            rowWidth = LegendGap;
        }
        rows.back().push_back(width);
        rowWidth += width;
        widths.push_back(width);
    }
    int widest = 0;
    for (const std::vector<int>& row : rows) {
        int width = LegendGap;
        for (const int entry : row) {
            width += entry;
        }
        widest = std::max(widest, width);
    }
    const int height = LegendGap / 2 + static_cast<int>(rows.size()) * TextHeight + LegendGap / 2;
    // Only the right edge is fixed: an entry wider than the room between left and right makes the
    // box reach further left than the given limit.
    places.Box = QRect(right - widest, 1, widest, height);
    int top = places.Box.top() + LegendGap / 2;
    for (const std::vector<int>& row : rows) {
        int x = places.Box.left() + LegendGap;
        for (const int width : row) {
            // The measured width includes the gap to the next entry, which is left out of the
            // entry's own rectangle.
            places.Entries.emplace_back(x, top, width - LegendGap, TextHeight);
            x += width;
        }
        top += TextHeight;
    }
    return places;
}

// The places must come from the same list of entries, since both are read with one index.
void DrawLegend(QPainter& painter, const LegendPlaces& places,
                const std::vector<LegendEntry>& entries) {
    painter.setPen(Axis);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is made smaller to keep the outline inside the box.
    painter.drawRect(places.Box.adjusted(0, 0, -1, -1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const QRect place = places.Entries[i];
        const int middle = place.top() + TextHeight / 2;
        const int left = place.left();
        painter.setPen(entry.Pen);
        if (entry.Tick) {
            // Centred where the middle of a line sample would be, so marks and lines stand in one
            // column.
            painter.drawLine(left + LegendSample / 2, middle - 3, left + LegendSample / 2,
                             middle + 3);
        } else {
            painter.drawLine(left, middle, left + LegendSample, middle);
        }
        painter.setPen(Axis.lighter(150));
        painter.drawText(QRect(left + LegendSample + LegendGap, place.top(),
                               place.width() - LegendSample - LegendGap, TextHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
    }
}

// What the legend shows: both colours, the time limit where it is in force, the
// reinforcements.
std::vector<LegendEntry> LegendOf(const Match& match) {
    // Built once for measuring and again for drawing in the same paint. Both must give the same
    // entries in the same order, or the texts would land in the wrong places.
    std::vector<LegendEntry> legend{
        {QPen(BlueLine, 2), ChartWindow::tr(ChartLook::BlueEntry), false},
        {QPen(RedLine, 2), ChartWindow::tr(ChartLook::RedEntry), false}};
    if (match.Features().TimeLimitOn) {
        legend.push_back(
            {QPen(LimitMark, 1, Qt::DashLine), ChartWindow::tr(ChartLook::LimitEntry), false});
    }
    legend.push_back(
        {QPen(ReinforcementMark), ChartWindow::tr(ChartLook::ReinforcementEntry), true});
    return legend;
}

// Shared by the measuring and the drawing, so the room kept for the title fits the text that is
// drawn.
QString CountTitle() {
    return ChartWindow::tr(ChartLook::CountTitle);
}

LegendPlaces LegendAbovePlot(const Match& match, int windowWidth) {
    // The same font that paintEvent sets on the painter; with another one the measured widths
    // would not fit the drawn text.
    const QFontMetrics metrics(ScreenFont(ChartLook::FontPixels, false));
    const int left = Margin + 4 + metrics.horizontalAdvance(CountTitle()) + LegendGap;
    // PlotArea keeps the same half margin on the right, so legend and plot end close to the same
    // edge.
    return PlaceLegend(metrics, left, windowWidth - Margin / 2, LegendOf(match));
}

// The time limit: from the next generation on, red spreads where it is crowded.
void DrawTimeLimit(QPainter& painter, const ChartScale& scale, std::int32_t timeLimit) {
    // A limit from before the history's first generation would fall to the left of the plot.
    if (timeLimit < scale.First()) {
        return;
    }
    painter.setPen(QPen(LimitMark, 1, Qt::DashLine));
    // A limit of 100 is marked at 101. The sum is made in 64 bits, so the largest 32-bit limit
    // does not overflow.
    const double at = scale.X(std::int64_t{timeLimit} + 1);
    painter.drawLine(QPointF(at, scale.Plot().top()), QPointF(at, scale.Plot().bottom()));
}

// The reinforcements, as ticks under the axis.
void DrawReinforcements(QPainter& painter, const ChartScale& scale,
                        const std::vector<MatchHistory::Span>& spans) {
    painter.setPen(ReinforcementMark);
    const int bottom = scale.Plot().bottom();
    for (const MatchHistory::Span& span : spans) {
        if (span.Reinforced) {
            // Placed at the span's first generation, whereas the curves have their points at its
            // last one.
            const double at = scale.X(span.First);
            painter.drawLine(QPointF(at, bottom + 1), QPointF(at, bottom + 5));
        }
    }
}

// One colour's counts: the line through each span's last count, with the span's range behind
// it.
template <typename MinOf, typename MaxOf, typename LastOf>
void DrawSeries(QPainter& painter, const ChartScale& scale,
                const std::vector<MatchHistory::Span>& spans, const QColor& colour, MinOf minOf,
                MaxOf maxOf, LastOf lastOf) {
    QColor range = colour;
    // Partly transparent, so the ranges of the two colours show through where they overlap.
    range.setAlpha(110);
    painter.setPen(range);
    QPainterPath line;
    bool started = false;
    for (const MatchHistory::Span& span : spans) {
        const double at = scale.X(span.First + span.Count - 1);
        // A span whose count did not vary has no range to show.
        if (minOf(span) != maxOf(span)) {
            painter.drawLine(QPointF(at, scale.Y(minOf(span))), QPointF(at, scale.Y(maxOf(span))));
        }
        const QPointF point(at, scale.Y(lastOf(span)));
        // A new path starts at the window's corner, so the first point has to be moved to;
        // otherwise the curve would begin with a line from there.
        if (started) {
            line.lineTo(point);
        } else {
            line.moveTo(point);
            started = true;
        }
    }
    // Drawn after the loop, so that the curve lies over the ranges. It takes two spans to make a
    // line: with one, the path has a starting point and no segment.
    painter.setPen(QPen(colour, 2));
    painter.drawPath(line);
}

} // namespace

QRect ChartWindow::PlotArea() const {
    // The plot begins below the legend, so a narrower window, whose legend takes more rows, gets a
    // lower top. At least half a margin is kept in any case.
    const int top =
        std::max(Margin / 2, LegendAbovePlot(match_, width()).Box.bottom() + 1 + LegendGap);
    return QRect(QPoint(Margin, top), QPoint(width() - 1 - Margin / 2, height() - 1 - Margin));
}

void ChartWindow::paintEvent(QPaintEvent*) {
    const MatchHistory& history = match_.History();
    // Noted at the start of the paint, so Follow asks for another one only after the history has
    // moved on.
    shownVersion_ = history.Version();

    QPainter painter(this);
    painter.fillRect(rect(), Ground);
    painter.setFont(ScreenFont(ChartLook::FontPixels, false));
    const QRect plot = PlotArea();
    // Cleared first, so that leaving early in a window too small for a plot does not keep the area
    // of a legend that is no longer drawn.
    legendArea_ = QRect();
    if (plot.width() < 2 || plot.height() < 2) {
        return;
    }

    // The chart runs from the history's first generation to its last, or on to the time
    // limit where that is still to come, and up to the largest count, at least 100.
    const std::vector<MatchHistory::Span>& spans = history.Spans();
    // An empty history is drawn as generations 0 to 1, which gives bare axes with numbers on them.
    const std::int64_t first = spans.empty() ? 0 : spans.front().First;
    const std::int64_t last = spans.empty() ? 1 : spans.back().First + spans.back().Count - 1;
    std::int64_t top = ChartLook::SmallestCountTop;
    for (const MatchHistory::Span& span : spans) {
        // Taken from each span's largest counts, not its last ones, so that the range lines stay
        // within the plot too.
        top = std::max({top, span.MaxBlue, span.MaxRed});
    }
    const std::int32_t timeLimit = match_.Settings().TimeLimit;
    const bool limited = match_.Features().TimeLimitOn;
    // With a limit of 100, a match at generation 40 is drawn up to 101, leaving room for the mark;
    // at generation 150 the chart ends at 150.
    const std::int64_t right = std::max(last, limited ? std::int64_t{timeLimit} + 1 : last);
    const ChartScale scale(plot, first, right, top);

    DrawAxes(painter, scale, CountTitle(), tr(ChartLook::GenerationTitle));
    if (limited) {
        DrawTimeLimit(painter, scale, timeLimit);
    }
    // The limit and the ticks go first and the curves after them, so the curves stay on top; where
    // they meet, red covers blue.
    DrawReinforcements(painter, scale, spans);
    DrawSeries(
        painter, scale, spans, BlueLine, [](const auto& s) { return s.MinBlue; },
        [](const auto& s) { return s.MaxBlue; }, [](const auto& s) { return s.LastBlue; });
    DrawSeries(
        painter, scale, spans, RedLine, [](const auto& s) { return s.MinRed; },
        [](const auto& s) { return s.MaxRed; }, [](const auto& s) { return s.LastRed; });

    // The same call with the same width as in PlotArea, so the legend stands in the band that the
    // plot left free.
    const LegendPlaces legend = LegendAbovePlot(match_, width());
    DrawLegend(painter, legend, LegendOf(match_));
    legendArea_ = legend.Box;
}

} // namespace kelvoran
