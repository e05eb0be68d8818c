// The help command: the program's manual in the desktop's browser.

#include "app/MainWindow.h"

#include "integration/HelpManual.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

// Offers the manual on F1. The path is looked up afresh under the program's directory both for the
// rule and for the run, so a manual that appears or goes meanwhile is noticed; without one the
// rule is false and the command does nothing.
void MainWindow::createHelpActions()
{
    const auto manual = []() { return findHelpManual(QCoreApplication::applicationDirPath()); };
    m_windowActions->defineAction({"actShowHelp", "Pomoc", "Wyświetl pomoc do programu", {QKeySequence(Qt::Key_F1)},
                                "help-contents", QStringLiteral("Editing")},
                               [manual]() {
                                   const QString page = manual();
                                   if (!page.isEmpty())
                                       QDesktopServices::openUrl(QUrl::fromLocalFile(page));
                               },
                               [manual]() { return !manual().isEmpty(); });
}
