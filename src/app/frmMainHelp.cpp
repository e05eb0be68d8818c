// The help command: the program's manual in the desktop's browser.

#include "app/frmMain.h"

#include "integration/HelpManual.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

// Defines the F1 help command, whose action and update rule share one lookup, so the command is
// offered only when a manual is found.
void TMainForm::createHelpActions()
{
    const auto manual = []() { return findHelpManual(QCoreApplication::applicationDirPath()); };
    actlStandard->defineAction({"actShowHelp", "Pomoc", "Wyświetl pomoc do programu", {QKeySequence(Qt::Key_F1)},
                                "help-contents", QStringLiteral("Editing")},
                               [manual]() {
                                   // The lookup runs again here, so a manual that has gone since
                                   // the last update opens nothing.
                                   const QString page = manual();
                                   if (!page.isEmpty())
                                       QDesktopServices::openUrl(QUrl::fromLocalFile(page));
                               },
                               [manual]() { return !manual().isEmpty(); });
}
