#pragma once
// Report pages checked by hand and kept under tests/data as UTF-8 with LF
// line breaks, so that they read as text; a written report file holds Big5
// with CR LF.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/Big5.h"

// Compares the bytes of a written report with the checked page at
// `checkedPath`, decoded first so that a difference shows as readable text.
// With JUNCTA_UPDATE_GOLDEN set the checked page is first rewritten from
// `written` (check the difference by hand afterwards). Returns the checked
// page as the file must hold it, decoded (CR LF); empty when it is missing.
inline QString ExpectMatchesCheckedPage(const QByteArray& written, const QString& checkedPath) {
    if (qEnvironmentVariableIsSet("JUNCTA_UPDATE_GOLDEN")) {
        QFile out(checkedPath);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << checkedPath.toStdString();
        out.write(FromBig5(written).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8());
    }
    QFile g(checkedPath);
    if (!g.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << checkedPath.toStdString();
        return QString();
    }
    const QString expected = QString::fromUtf8(g.readAll()).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(FromBig5(written).toStdString(), expected.toStdString());
    EXPECT_EQ(written, ToBig5(expected));
    return expected;
}
