// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/PictureBox.h"

#include "screens/widgets/QtPixels.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvoran {

namespace {

// The marker's colour stands out against every tile and the black ground.
const QColor MarkerColour(255, 255, 0);

// The part of the box a marker around `area` covers, in the box's own pixels.
QRect MarkerBounds(const QRect& area, QPoint origin) {
    return area.adjusted(-1, -1, 1, 1).translated(origin);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // Every pixel of the box is painted from the image or the frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

void PictureBox::SetFramed(bool framed) {
    setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    FitImage();
}

void PictureBox::Refresh() {
    repaint();
}

void PictureBox::Refresh(const QRegion& area) {
    if (!area.isEmpty()) {
        repaint(area.translated(contentsRect().topLeft()));
    }
}

void PictureBox::SetMarker(std::optional<QRect> area) {
    if (area == marker_) {
        return;
    }
    const QPoint origin = contentsRect().topLeft();
    if (marker_) {
        update(MarkerBounds(*marker_, origin));
    }
    marker_ = area;
    if (marker_) {
        update(MarkerBounds(*marker_, origin));
    }
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The board is pixel art: where the screen has several pixels to each of the window's,
    // each pixel of the image becomes a solid block, never a blend with its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Each rectangle of the region is copied by itself, clipped to itself: an image clipped to
    // a region of several rectangles goes through the painter's general path, which costs
    // many times more than a plain copy.
    const QRect contents = contentsRect();
    const QImage image = ViewOf(Pixels());
    for (const QRect& rect : event->region()) {
        const QRect area = rect.intersected(contents);
        if (!area.isEmpty()) {
            painter.setClipRect(area);
            painter.drawImage(area.topLeft(), image, area.translated(-contents.topLeft()));
        }
    }
    if (marker_) {
        // Two pixels wide: the outermost of the area and the one beyond it, on each side.
        painter.setClipRegion(event->region().intersected(contentsRect()));
        const QRect outer = MarkerBounds(*marker_, contentsRect().topLeft());
        const QRect inner = outer.adjusted(2, 2, -2, -2);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), 2), MarkerColour);
        painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), 2), MarkerColour);
        painter.fillRect(QRect(outer.left(), inner.top(), 2, inner.height()), MarkerColour);
        painter.fillRect(QRect(inner.right() + 1, inner.top(), 2, inner.height()), MarkerColour);
    }
    painter.end();
    QFrame::paintEvent(event);
}

QImage PictureBox::Image() const {
    return ToQImage(Pixels());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QRectF area(contentsRect());
    const QPointF position = event->position();
    // A press on the frame is not in the picture.
    const bool inside = position.x() >= area.left() && position.x() < area.right() &&
                        position.y() >= area.top() && position.y() < area.bottom();
    if (inside) {
        emit MouseDown(event->button(), event->modifiers(), position - area.topLeft());
    }
    event->accept();
}

// The image follows the size of the drawing area; what was drawn stays where it was.
void PictureBox::FitImage() const {
    const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
    if (size.width() == image_.Width() && size.height() == image_.Height()) {
        return;
    }
    const QColor ground = palette().color(QPalette::Window);
    PixelImage fitted(size.width(), size.height(),
                      Rgb{static_cast<std::uint8_t>(ground.red()),
                          static_cast<std::uint8_t>(ground.green()),
                          static_cast<std::uint8_t>(ground.blue())});
    CopyPixels(image_, {0, 0}, fitted, {0, 0}, image_.Width(), image_.Height());
    image_ = std::move(fitted);
}

} // namespace kelvoran
