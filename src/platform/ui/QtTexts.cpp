/*
 * Loads Qt's Traditional Chinese translation for the Chinese edition only. The translator is a
 * child of the application and is deleted at once when loading or installing it fails.
 */
#include "platform/ui/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallQtTexts(Edition edition) {
    QCoreApplication* app = QCoreApplication::instance();
    if (edition != Edition::Chinese || !app) return nullptr;
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
