/*
 * Encodes the picture as BMP in memory before touching the disk, so a failed encode leaves any
 * older file as it was.
 */
#include "platform/ui/BitmapFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "platform/FileWrites.h"

bool WriteBitmapFile(const QImage& picture, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
    return WriteFileWhole(path, bytes);
}
