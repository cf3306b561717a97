#pragma once
// The saved projects of the comparison tests (tests/data/compare), in the
// form the program of an edition saves them: the files there are the Chinese
// program's; the English program's have neither the title row nor the date
// row, so for it the same project is written without them into a folder of
// the test's.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "../common/ProjectTokens.h"
#include "platform/Edition.h"

// "case_existing.ZUL" (the intersection as it is), "case_scheme1.ZUL" and
// "case_scheme2.ZUL" (two schemes for it).
inline QString CompareFixture(const QString& name, Edition edition, const QTemporaryDir& dir) {
    const QString path = QStringLiteral(TEST_DATA_DIR "/compare/") + name;
    if (edition == Edition::Chinese) return path;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return path;
    // Token 1 is the title, token 6 the date (after the mode, the title and
    // four header texts); the later one goes first so the index holds.
    const QByteArray bytes = ReplaceToken(ReplaceToken(in.readAll(), 6, QByteArray()), 1, QByteArray());
    const QString out = dir.filePath(QStringLiteral("tavrik_") + name);
    QFile f(out);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return out;
}
