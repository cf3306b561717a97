#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// The two programs built from these sources differ in interface language and
// in a few behaviours (project files without title and date rows, report
// layout details). The entry point sets the edition once at start-up.
enum class Edition { Chinese, English };

Edition CurrentEdition();
void SetEdition(Edition e);
inline bool IsEnglishEdition() { return CurrentEdition() == Edition::English; }

// The product title: caption of the frame, prefix of new project titles, and
// a token of every project file. It holds no white space.
QString ProductTitle();

// The text of the current edition: `chinese` in signal, `english` in tavrik.
// Every text that differs between the two programs goes through here.
QString EditionText(const char16_t* chinese, const char* english);
QString EditionText(const char* chineseUtf8, const char* english);
QString EditionText(const QString& chinese, const QString& english);
// The same for an edition given explicitly: a page written for either program
// whatever the running one is.
QString EditionText(Edition edition, const QString& chinese, const QString& english);
QString EditionText(Edition edition, const char16_t* chinese, const char* english);
// The edition a writer is asked for by a flag.
inline Edition EditionFor(bool english) { return english ? Edition::English : Edition::Chinese; }
// The texts of a list in an edition: each row holds the Chinese and the
// English text of one item.
QStringList EditionList(Edition edition, std::initializer_list<std::pair<const char16_t*, const char*>> items);
