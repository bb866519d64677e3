#pragma once

#include <QFrame>
#include <QImage>

namespace kelvoran {

// A picture box with a persistent image: everything is drawn into an off-screen image of
// the drawing area, and the box shows that image when it is refreshed or repainted. The
// image starts filled with the background colour, black unless told otherwise.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A flat one-pixel frame around the drawing area, or none.
    void SetFramed(bool framed);

    // The persistent image, exactly as large as the drawing area. A box that is resized
    // while hidden gets no resize event, so the image follows its size when it is used.
    QImage& Image() {
        FitImage();
        return image_;
    }
    const QImage& Image() const {
        FitImage();
        return image_;
    }
    int ScaleWidth() const { return contentsRect().width(); }
    int ScaleHeight() const { return contentsRect().height(); }

    // Shows the image on the screen now.
    void Refresh();
    // Shows the part of the image in `area` (drawing-area pixels) now; the rest of the box
    // already shows what the image holds.
    void Refresh(const QRect& area);

signals:
    // A mouse press in the drawing area, at a position measured from its top-left corner.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FitImage() const;

    mutable QImage image_;
};

} // namespace kelvoran
