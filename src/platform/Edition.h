#pragma once
#include <QString>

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
