#include "app/Icons.h"
#include "app/Translations.h"
#include "app/frmMainWorkbook.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The preview's web engine, started later, shares its drawing contexts with the
    // windows; that must be said before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
    return QApplication::exec();
}
