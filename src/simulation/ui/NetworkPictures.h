#pragma once
// The pictures of the network editor, drawn here rather than shipped: the
// bare road map under the roads, the link sketches of the link panel (one
// per pair of inbound and outbound link types) and the turn picture of the
// flow tab. A sketch file of the same name in the current folder is still
// used first, so a user's own pictures take precedence.

#include <QColor>
#include <QImage>
#include <QString>
#include <stdexcept>

// A picture file that cannot be read, as the class library reports it.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message);
};

// Windows colour values as the form layouts give them (red in the lowest byte).
QColor WindowsColor(unsigned value);

// The road map's own picture (188 x 161), under the roads.
QImage RoadMapPicture();
// The sketch of a direction's links for inbound type `in` and outbound type
// `out` (0 closed, 1 one link, 2 main and slow link), 33 x 73: the central
// node at the top, the neighbouring node at the bottom, outbound links on
// the left running down, inbound links on the right running up.
QImage DrawLinkSketch(int in, int out);
// The sketch named `fileName` ("link" + in + out + ".bmp"): the file of that
// name in the current folder when there is one, else the drawn sketch.
// Throws PictureError when the file is there but cannot be read.
QImage LoadLinkSketch(const QString& fileName);
// The turn picture of the flow tab: the U-turn and the seven directions a
// vehicle can take, numbered as the rows of the turning shares.
QImage TurnPicture(int width, int height);
