#pragma once
// A picture of a fixed size that the program draws on and the user clicks:
// it holds its own bitmap, all white when made, and draws with a pen and a
// solid brush the way a desktop drawing surface does, without antialiasing.
//
// Rectangles follow the desktop corner rule: the first corner lies inside
// the figure, the second just outside it. The brush fills the inside, then
// the pen outlines it; a pen wider than one pixel is centred on the edge, the
// odd pixel outwards. Polygons are outlined by the pen and filled with the
// brush; lines and polylines use the pen alone.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <span>

class CanvasImage : public QWidget {
    Q_OBJECT
public:
    CanvasImage(int width, int height, QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }

    void SetPen(const QColor& colour, int width);
    void SetBrush(const QColor& colour);
    const QColor& PenColour() const { return penColour_; }
    int PenWidth() const { return penWidth_; }

    void Rectangle(int x1, int y1, int x2, int y2);
    void Line(QPoint from, QPoint to);
    void Polyline(std::span<const QPoint> points);
    void Polygon(std::span<const QPoint> points);

    // Writes the picture as a Windows bitmap, replacing the file whole or not
    // at all; the folder is made when missing. False when the file cannot be
    // created or written.
    bool SaveBitmap(const QString& path) const;

signals:
    // A press and release of the left button inside the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QColor penColour_ = Qt::black;
    int penWidth_ = 1;
    QColor brushColour_ = Qt::white;
    bool pressed_ = false;
};
