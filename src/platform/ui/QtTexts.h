#pragma once
// Qt's own texts (the buttons of message boxes, the labels of the file,
// print and preview dialogs) in the language of the program: the Chinese
// program shows them in Traditional Chinese, as the rest of its windows;
// the English program keeps Qt's built-in English.
#include "platform/Edition.h"

class QTranslator;

// Installs the translation of Qt's texts for `edition` into the running
// application, which owns it. Null when the edition needs none or Qt's
// translation is not installed (Qt's English texts then stay).
QTranslator* InstallQtTexts(Edition edition);
