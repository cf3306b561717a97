/*
 * Draws into an off-screen QImage and copies it onto the widget on each paint, so a drawing call
 * only changes the picture and asks for a repaint. The pen and brush set last apply to every later
 * figure, and `pressed_` carries a click from press to release.
 */
#include "platform/ui/CanvasImage.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/BitmapFile.h"

CanvasImage::CanvasImage(int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32) {
    picture_.fill(Qt::white);
    resize(width, height);
}

void CanvasImage::SetPen(const QColor& colour, int width) {
    penColour_ = colour;
    // Widths below one become 1, so a pen of width 0 still draws a one-pixel outline.
    penWidth_ = qMax(1, width);
}

void CanvasImage::SetBrush(const QColor& colour) { brushColour_ = colour; }

void CanvasImage::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // After the swaps, a figure of zero width or height draws nothing, not even the pen.
    if (x2 == x1 || y2 == y1) return;
    // The figure covers x1 .. x2 - 1 and y1 .. y2 - 1.
    const int right = x2 - 1;
    const int bottom = y2 - 1;
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(right, bottom)), brushColour_);
    // Each edge takes penWidth pixels, starting penWidth / 2 outside it.
    const int out = penWidth_ / 2;
    const int w = penWidth_;
    const QRect bands[] = {
        QRect(x1 - out, y1 - out, right - x1 + w, w),      // top
        QRect(x1 - out, bottom - out, right - x1 + w, w),  // bottom
        QRect(x1 - out, y1 - out, w, bottom - y1 + w),     // left
        QRect(right - out, y1 - out, w, bottom - y1 + w),  // right
    };
    for (const QRect& band : bands) p.fillRect(band, penColour_);
    update();
}

namespace {

QPen CanvasPen(const QColor& colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void CanvasImage::Line(QPoint from, QPoint to) {
    const QPoint points[] = {from, to};
    Polyline(points);
}

void CanvasImage::Polyline(std::span<const QPoint> points) {
    if (points.size() < 2) return;
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(CanvasPen(penColour_, penWidth_));
    p.drawPolyline(points.data(), static_cast<int>(points.size()));
    update();
}

void CanvasImage::Polygon(std::span<const QPoint> points) {
    // As with Polyline, fewer than two points draw nothing; the brush fills the inside and the pen
    // draws the outline.
    if (points.size() < 2) return;
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(CanvasPen(penColour_, penWidth_));
    p.setBrush(brushColour_);
    p.drawPolygon(points.data(), static_cast<int>(points.size()));
    update();
}

bool CanvasImage::SaveBitmap(const QString& path) const { return WriteBitmapFile(picture_, path); }

void CanvasImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void CanvasImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void CanvasImage::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left press followed by a left release inside the widget counts. A release outside
    // clears the press without a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click) emit clicked();
}
