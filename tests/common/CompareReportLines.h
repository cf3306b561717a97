#pragma once
// Reading a comparison report page line by line in the tests: every
// fragment of the page is one line ending in CR LF.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>

// Lines shown as text when an expectation fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The lines of the page after the "輸入條件" row.
inline QStringList LinesAfterInputRow(const QString& page) {
    const QString marker = QStringLiteral("<tr><th width=200 align=\"center\">輸入條件</th></tr>\r\n");
    const qsizetype at = page.indexOf(marker);
    EXPECT_GE(at, 0);
    QStringList lines = page.mid(at + marker.size()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.last(), QString());  // the page ends with a line break
    lines.removeLast();
    return lines;
}

// The row labelled `name` (the whole first cell's text): its label and its
// cells, up to the next row.
inline QStringList Row(const QStringList& lines, const QString& name) {
    const QString label = QStringLiteral("<tr><td width=200 align=\"center\">") + name + QStringLiteral("</td>");
    const qsizetype at = lines.indexOf(label);
    EXPECT_GE(at, 0) << name.toStdString();
    QStringList row{label};
    for (qsizetype i = at + 1; i < lines.size() && !lines[i].startsWith(QStringLiteral("<tr>")); ++i)
        row << lines[i];
    return row;
}
