#include "simulation/ui/NetworkPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

PictureError::PictureError(const QString& message) : std::runtime_error(message.toStdString()) {}

QColor WindowsColor(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QImage RoadMapPicture() {
    QImage image(188, 161, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

namespace {

// A vertical link from y1 to y2 at x with its arrowhead at y2.
void DrawLink(QPainter& p, int x, int y1, int y2, bool slow) {
    const QColor colour = slow ? QColor(0, 128, 0) : QColor(0, 0, 128);
    QPen pen(colour, slow ? 1 : 2, slow ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(x, y1, x, y2);
    const int dir = y2 > y1 ? -1 : 1;  // the arrowhead points towards y2
    QPainterPath head;
    head.moveTo(x, y2);
    head.lineTo(x - 3, y2 + dir * 6);
    head.lineTo(x + 3, y2 + dir * 6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
}

// A closed link: a short red bar across its place.
void DrawClosed(QPainter& p, int x) {
    p.setPen(QPen(QColor(192, 0, 0), 2));
    p.drawLine(x - 5, 30, x + 5, 42);
    p.drawLine(x - 5, 42, x + 5, 30);
}

}  // namespace

QImage DrawLinkSketch(int in, int out) {
    QImage image(33, 73, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int top = 3, bottom = 69;
    // Outbound on the left: the slow link outermost.
    if (out == 0) DrawClosed(p, 10);
    if (out >= 1) DrawLink(p, 12, top, bottom, false);
    if (out == 2) DrawLink(p, 4, top, bottom, true);
    // Inbound on the right.
    if (in == 0) DrawClosed(p, 23);
    if (in >= 1) DrawLink(p, 21, bottom, top, false);
    if (in == 2) DrawLink(p, 29, bottom, top, true);
    return image;
}

QImage LoadLinkSketch(const QString& fileName) {
    if (QFileInfo::exists(fileName)) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw PictureError(QStringLiteral("Cannot open file \"%1\"").arg(QFileInfo(fileName).absoluteFilePath()));
        QImageReader reader(&file);
        const QImage image = reader.read();
        if (image.isNull()) throw PictureError(QStringLiteral("Bitmap image is not valid"));
        return image;
    }
    // "linkIO.bmp"
    const int in = fileName.size() > 5 ? fileName.at(4).digitValue() : 0;
    const int out = fileName.size() > 5 ? fileName.at(5).digitValue() : 0;
    return DrawLinkSketch(qBound(0, in, 2), qBound(0, out, 2));
}

QImage TurnPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width / 2.0, height / 2.0);
    const double reach = qMin(width, height) / 2.0 - 14;
    // The approach comes from below; turn k leaves towards the direction k
    // steps clockwise from it, so 4 runs straight through.
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawLine(QPointF(centre.x(), height - 4.0), centre);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    for (int k = 1; k <= 7; ++k) {
        // Direction 0 is south (down); clockwise on the screen is towards the west.
        const double angle = qDegreesToRadians(90.0 + 45.0 * k);
        const QPointF end(centre.x() + reach * std::cos(angle), centre.y() + reach * std::sin(angle));
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawLine(centre, end);
        const QPointF label(centre.x() + (reach + 8) * std::cos(angle), centre.y() + (reach + 8) * std::sin(angle));
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRectF(label.x() - 8, label.y() - 8, 16, 16), Qt::AlignCenter, QString::number(k));
    }
    // The U-turn: a loop back beside the approach.
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawArc(QRectF(centre.x() - 10, centre.y() + 4, 20, 20), 0, 180 * 16);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRectF(centre.x() + 12, centre.y() + 22, 16, 16), Qt::AlignCenter, QStringLiteral("0"));
    return image;
}
