#pragma once
#include <QImage>
#include <QString>

// Writes `picture` to `path` as a Windows bitmap, whole or not at all (an
// older file is replaced only by a complete new one), making its folder when
// it is missing. False when that fails.
bool WriteBitmapFile(const QImage& picture, const QString& path);
