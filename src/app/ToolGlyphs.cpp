/*
 * Draws the frame's tool-button pictures in code rather than loading image files. ToolGlyph builds
 * an icon from two transparent pixmaps, one at 18×18 and one at 36×36 with device pixel ratio 2.
 * Both are painted by Draw in the same 18-unit coordinates, so each picture exists at both sizes.
 * Draw picks the picture by name and builds it from plain painter calls and three shared shapes:
 * Page, Window and Arrow. A name it does not know leaves both pixmaps empty and transparent.
 */
#include "app/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// These colours are shared by all the pictures, so glyphs that use the same colour match. Outlines
// use ink, and blue, green and red mark title bars, arrows and warnings.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 70);
const QColor kBlue(40, 90, 180);
const QColor kGreen(40, 140, 60);
const QColor kRed(200, 40, 40);

// Draws a white sheet with an ink outline whose top-right corner is cut off 4 units along each
// edge. For QRectF(4.5, 1.5, 10, 15), the cut runs from (10.5, 1.5) to (14.5, 5.5). Coordinates
// ending in .5 centre the 1-unit pen on a pixel row, so antialiased edges stay one pixel wide.
void Page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(path);
}

// Draws a white framed box, then a 3-unit blue strip across its top edge as a title bar. The strip
// is drawn second so that it covers the top of the box.
void Window(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(kBlue);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3));
}

// Draws a seven-point arrow in the 18-unit box. With left true, the tip is at (2, 9), the head
// spans y 3 to 15 at x 9, and the shaft runs to x 16 between y 6.5 and 11.5. Otherwise the same
// outline is mirrored about x 9. The outline colour is the fill colour darkened to darker(150).
void Arrow(QPainter& p, bool left, QColor c) {
    QPainterPath path;
    if (left) {
        path.moveTo(2, 9);
        path.lineTo(9, 3);
        path.lineTo(9, 6.5);
        path.lineTo(16, 6.5);
        path.lineTo(16, 11.5);
        path.lineTo(9, 11.5);
        path.lineTo(9, 15);
    } else {
        path.moveTo(16, 9);
        path.lineTo(9, 3);
        path.lineTo(9, 6.5);
        path.lineTo(2, 6.5);
        path.lineTo(2, 11.5);
        path.lineTo(9, 11.5);
        path.lineTo(9, 15);
    }
    path.closeSubpath();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPath(path);
}

// Compares `name` with each known name in turn and draws only the first match. Within a picture,
// later shapes paint over earlier ones, so the order of the calls sets what stays visible.
void Draw(QPainter& p, const QString& name) {
    if (name == QLatin1String("new")) {
        Page(p, QRectF(4.5, 1.5, 10, 15));
    } else if (name == QLatin1String("open")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kFolder.darker(115));
        p.drawRect(QRectF(1.5, 4.5, 12, 11));
        p.setBrush(kFolder);
        // The folder's front is a slanted quadrilateral drawn over the darker back rectangle,
        // which makes the folder look open.
        QPolygonF front({QPointF(3.5, 8.5), QPointF(16.5, 8.5), QPointF(13.5, 15.5), QPointF(1.5, 15.5)});
        p.drawPolygon(front);
    } else if (name == QLatin1String("save")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kBlue);
        p.drawRect(QRectF(2.5, 2.5, 13, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5.5, 2.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 10.5, 9, 5));
    } else if (name == QLatin1String("cut")) {
        // Draws the two crossing blades first, then the two red rings with no brush, so the
        // handles stay hollow.
        p.setPen(QPen(kInk, 1.3));
        p.drawLine(QPointF(5, 2), QPointF(11, 11));
        p.drawLine(QPointF(13, 2), QPointF(7, 11));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kRed, 1.5));
        p.drawEllipse(QPointF(5.5, 13.5), 2.5, 2.5);
        p.drawEllipse(QPointF(12.5, 13.5), 2.5, 2.5);
    } else if (name == QLatin1String("copy")) {
        // The second page is offset down and to the right and drawn last, so it covers the lower
        // right of the first.
        Page(p, QRectF(1.5, 1.5, 9, 11));
        Page(p, QRectF(7.5, 5.5, 9, 11));
    } else if (name == QLatin1String("paste")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(180, 130, 70));
        p.drawRect(QRectF(2.5, 3.5, 10, 13));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(5.5, 1.5, 4, 3));
        Page(p, QRectF(8.5, 7.5, 8, 9));
    } else if (name == QLatin1String("title")) {
        Window(p, QRectF(1.5, 2.5, 7, 13));
        Window(p, QRectF(9.5, 2.5, 7, 13));
    } else if (name == QLatin1String("caste")) {
        Window(p, QRectF(1.5, 1.5, 10, 8));
        Window(p, QRectF(4.5, 4.5, 10, 8));
        Window(p, QRectF(7.5, 7.5, 9, 8));
    } else if (name == QLatin1String("arrange")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1.5, 1.5, 15, 15));
        Window(p, QRectF(2.5, 12.5, 6, 3));
        Window(p, QRectF(9.5, 12.5, 6, 3));
    } else if (name == QLatin1String("print")) {
        Page(p, QRectF(5.5, 1.5, 7, 6));
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(1.5, 7.5, 15, 6));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 11.5, 9, 5));
        // Draws a single green dot on the printer body as a lamp.
        p.setPen(kGreen);
        p.drawPoint(QPointF(14, 9));
    } else if (name == QLatin1String("vbw")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(1.5, 1.5, 15, 11));
        p.setBrush(QColor(90, 150, 220));
        p.drawRect(QRectF(3.5, 3.5, 11, 7));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(5.5, 13.5, 7, 3));
    } else if (name == QLatin1String("undo")) {
        QPainterPath path;
        path.moveTo(4, 7);
        // A curve from (4, 7) bending over to (15, 12). The filled triangle drawn next sits at its
        // start and serves as the arrowhead.
        path.cubicTo(8, 3, 16, 4, 15, 12);
        p.setPen(QPen(kBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // Turning the pen off leaves the arrowhead filled but unoutlined, so it joins the 2-unit
        // curve without a seam.
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(7, 3), QPointF(5, 10)}));
    } else if (name == QLatin1String("ff")) {
        Arrow(p, true, kGreen);
    } else if (name == QLatin1String("bb")) {
        Arrow(p, false, kGreen);
    } else if (name == QLatin1String("stop")) {
        p.setPen(QPen(kRed.darker(150), 1));
        p.setBrush(kRed);
        p.drawEllipse(QRectF(2, 2, 14, 14));
        p.setPen(QPen(kPaper, 2));
        p.drawLine(QPointF(6, 6), QPointF(12, 12));
        p.drawLine(QPointF(12, 6), QPointF(6, 12));
    } else if (name == QLatin1String("refresh")) {
        p.setPen(QPen(kGreen, 2));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree and run counter-clockwise from 3 o'clock. This
        // arc starts at 60° and spans 280°, ending at 340°. That leaves a gap around the upper
        // right, where the arrowhead polygon sits.
        p.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(15, 4), QPointF(10, 7)}));
    } else if (name == QLatin1String("uhome")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF({QPointF(9, 1.5), QPointF(16.5, 8.5), QPointF(1.5, 8.5)}));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3.5, 8.5, 11, 8));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(7.5, 11.5, 3, 5));
    } else if (name == QLatin1String("frame")) {
        // The program's own picture: a crossing with its signal.
        p.setPen(Qt::NoPen);
        // Two grey bands, each 6 units wide, cross the whole 18-unit box as roads. The signal head
        // with its red and green lamps sits in the top-right corner over them.
        p.setBrush(QColor(110, 110, 110));
        p.drawRect(QRectF(6, 0, 6, 18));
        p.drawRect(QRectF(0, 6, 18, 6));
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(12.5, 0.5, 5, 11), 1.5, 1.5);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(15, 3), 1.6, 1.6);
        p.setBrush(kGreen.lighter(130));
        p.drawEllipse(QPointF(15, 8.5), 1.6, 1.6);
    } else if (name == QLatin1String("search")) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(2, 2, 9, 9));
        // The handle uses a thicker pen than the lens ring so that it stands out.
        p.setPen(QPen(kInk, 3));
        p.drawLine(QPointF(10, 10), QPointF(16, 16));
    }
}

}  // namespace

// Builds the icon used for the tool buttons. Scale 2 makes a 36-pixel pixmap whose device pixel
// ratio keeps its logical size at 18, so Draw's coordinates fit both. The icon can then offer the
// sharper pixmap on high-density screens.
QIcon ToolGlyph(const QString& name) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pm(18 * scale, 18 * scale);
        pm.setDevicePixelRatio(scale);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before any
        // drawing.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        Draw(p, name);
        // Painting is ended before the pixmap is handed to the icon, so the icon gets the finished
        // picture.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
