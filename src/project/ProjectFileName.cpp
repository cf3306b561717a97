/*
 * Finds the extension of a path's last name part and tests it for the project suffix.
 */
#include "project/ProjectFileName.h"

QString FileNameExtension(const QString& path) {
    qsizetype start = 0;
    for (qsizetype i = path.size(); i-- > 0;) {
        const QChar c = path[i];
        if (c == u'/' || c == u'\\' || c == u':') {
            start = i + 1;
            break;
        }
    }
    // A dot before start belongs to a folder, not the name.
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= start ? path.mid(dot) : QString();
}

bool HasProjectExtension(const QString& path) {
    return FileNameExtension(path).compare(QStringLiteral(".ZUL"), Qt::CaseInsensitive) == 0;
}
