/*
 * Loads the Polish qtbase catalogue from the first of two folders that has it and installs it into
 * the running application once.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslations()
{
    static QTranslator *translator = nullptr;
    if (translator)
        return true;
    auto *candidate = new QTranslator(QCoreApplication::instance());
    // Qt's own folder, else the copy installed with the program (share/vyn/translations).
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vyn/translations");
    if (!candidate->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && !candidate->load(QStringLiteral("qtbase_pl"), installed)) {
        // A failed load leaves the static pointer null, so a later call tries both folders again.
        delete candidate;
        return false;
    }
    QCoreApplication::installTranslator(candidate);
    translator = candidate;
    return true;
}
