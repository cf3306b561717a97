#pragma once
#include <QByteArray>
#include <QString>

// Text is Unicode in memory and Big5 (code page 950) in every file.
// A character that Big5 cannot hold becomes '?'; a byte sequence that is not
// Big5 decodes to '?'.
QByteArray ToBig5(const QString& text);
QString FromBig5(const QByteArray& bytes);

// File helpers at the boundary.
bool ReadBig5File(const QString& path, QString* text);
bool WriteBig5File(const QString& path, const QString& text);
