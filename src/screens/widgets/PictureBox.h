// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"

#include <QFrame>
#include <QImage>
#include <QRegion>

#include <optional>

namespace kelvoran {

// A picture box with a persistent image: everything is drawn into an off-screen picture of
// the drawing area, and the box shows that picture when it is refreshed or repainted. The
// picture starts filled with the background colour, black unless told otherwise.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A flat one-pixel frame around the drawing area, or none.
    void SetFramed(bool framed);

    // The persistent picture, exactly as large as the drawing area. A box that is resized
    // while hidden gets no resize event, so the picture follows its size when it is used.
    PixelImage& Pixels() {
        FitImage();
        return image_;
    }
    const PixelImage& Pixels() const {
        FitImage();
        return image_;
    }
    // A copy of the picture as a QImage.
    QImage Image() const;
    int ScaleWidth() const { return contentsRect().width(); }
    int ScaleHeight() const { return contentsRect().height(); }

    // Shows the image on the screen now.
    void Refresh();
    // Shows the part of the image in `area` (drawing-area pixels) now; the rest of the box
    // already shows what the image holds. Only that part is painted and sent to the display.
    void Refresh(const QRegion& area);

    // A frame drawn over the picture around `area` (drawing-area pixels), never into its
    // image, or none. It lies across the edge of the area, a pixel to either side of it.
    void SetMarker(std::optional<QRect> area);
    std::optional<QRect> Marker() const { return marker_; }

signals:
    // A mouse press in the drawing area, at a position measured from its top-left corner.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitImage() const;

    mutable PixelImage image_;
    std::optional<QRect> marker_;
};

} // namespace kelvoran
