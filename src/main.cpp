#include "app/CrashRecovery.h"
#include "app/Icons.h"
#include "app/Translations.h"
#include "app/frmMainWorkbook.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyn"));
    QApplication::setApplicationVersion(QStringLiteral(VYN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vyn"));

    // The program speaks Polish, and so do Qt's own dialogs and buttons.
    installQtTranslations();
    setUpIconTheme();

    QStringList parameters = QApplication::arguments();
    parameters.removeFirst();
    TWorkbookMainForm window(parameters);
    window.show();
    // Copies of unsaved documents are kept while the program runs; those of a run that
    // ended abnormally are offered back.
    (new CrashRecovery(&window))->offerLeftCopies();
    return QApplication::exec();
}
