/*
 * Holds the process-wide edition, which is Chinese until SetEdition changes it, and picks Chinese
 * or English text by edition. The EditionText overloads without an edition argument read the
 * global, while the others use the edition they are given. Chinese text may arrive as UTF-16,
 * UTF-8 or QString, and English text as UTF-8 or QString.
 */
#include "platform/Edition.h"

namespace {
Edition g_edition = Edition::Chinese;
}

Edition CurrentEdition() { return g_edition; }
void SetEdition(Edition e) { g_edition = e; }

QString ProductTitle() { return QStringLiteral("JunctaLOS"); }

QString EditionText(const char16_t* chinese, const char* english) {
    return IsEnglishEdition() ? QString::fromUtf8(english) : QString::fromUtf16(chinese);
}
QString EditionText(const char* chineseUtf8, const char* english) {
    return IsEnglishEdition() ? QString::fromUtf8(english) : QString::fromUtf8(chineseUtf8);
}
QString EditionText(const QString& chinese, const QString& english) {
    return IsEnglishEdition() ? english : chinese;
}

QString EditionText(Edition edition, const QString& chinese, const QString& english) {
    return edition == Edition::English ? english : chinese;
}

QString EditionText(Edition edition, const char16_t* chinese, const char* english) {
    return edition == Edition::English ? QString::fromUtf8(english) : QString::fromUtf16(chinese);
}

QStringList EditionList(Edition edition, std::initializer_list<std::pair<const char16_t*, const char*>> items) {
    QStringList list;
    // Each pair gives one entry, in the given order, using the Chinese text unless the edition is
    // English.
    for (const auto& [zh, en] : items) list << EditionText(edition, zh, en);
    return list;
}
