// The preview tab and its commands: the active document's file shown in the preview tab or
// in the desktop's browser, the preview's history, and the switch back to the code.

#include "app/MainWindow.h"

#include "dialogs/Icons.h"
#include "integration/PreviewBrowser.h"

#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

// Defines the preview commands, builds the tab they act on and turns clicks on the main tabs into
// those same commands. Showing a page goes through the active document's showPreview, while
// history steps go directly to m_previewBrowser. The commands must be defined before
// createPreviewTab runs, because its tool bar looks them up by name, and the browser must exist
// before a history command or showPreviewOf uses it.
void MainWindow::createPreviewActions()
{
    const QString kView = QStringLiteral("View");
    // An empty std::function, meaning that there is no enable rule. Calling one throws
    // std::bad_function_call, so it has to be tested before use.
    const auto always = std::function<bool()>();
    // Captures the window rather than a result, so the answer is worked out anew at each call.
    const auto documentActive = [this]() { return hasActiveDocument(); };
    m_windowActions->defineAction({"actShowInBrowser", "Pokaż &podgląd dokumentu", "Pokaż zakładkę podglądu",
                                {QKeySequence(Qt::Key_F8)}, "document-preview", kView},
                               [this]() {
                                   // The handler fetches the document itself and does nothing on
                                   // null, so it does not depend on the enable rule still being
                                   // true.
                                   if (const auto editor = m_commands->activeDocument()) {
                                       // The document is used before the tab changes, since none
                                       // counts as active once the preview tab has the keyboard.
                                       editor->showPreview();
                                       m_mainTabs->setCurrentWidget(m_previewTab);
                                   }
                               },
                               documentActive);
    // F5 belongs to the date-and-time command; the refresh runs from its button. Once the
    // preview tab has taken the keyboard no document is active: the page shown is reloaded.
    m_windowActions->defineAction({"actRefresh", "Odśwież podgląd", "Odśwież podgląd", {}, "view-refresh", kView},
                               [this]() {
                                   if (const auto editor = m_commands->activeDocument())
                                       editor->showPreview();
                                   else
                                       m_previewBrowser->reload();
                               },
                               always);
    m_windowActions->defineAction({"actPrevious", "Poprzednia", "Wyświetla poprzednią stronę", {}, "go-previous", kView},
                               [this]() { m_previewBrowser->back(); }, always);
    m_windowActions->defineAction({"actNext", "Następna", "Wyświetla następną stronę", {}, "go-next", kView},
                               [this]() { m_previewBrowser->forward(); }, always);
    m_windowActions->defineAction({"actSendToBrowser", "Pokaż w &domyślnej przeglądarce", "Pokaż w domyślnej przeglądarce",
                                {QKeySequence(Qt::Key_F9)}, "internet-web-browser", kView},
                               [this]() {
                                   if (const auto editor = m_commands->activeDocument())
                                       editor->openInBrowser();
                               },
                               documentActive);
    m_windowActions->defineAction({"actShowCode", "Pokaż dokument źródłowy", "Pokaż dokument źródłowy",
                                {QKeySequence(Qt::Key_F7)}, "text-html", kView},
                               [this]() {
                                   // The code tab comes to the front first; only then is the
                                   // active document looked up and activated. Without one, the
                                   // focus call below still runs.
                                   m_mainTabs->setCurrentWidget(m_codeTab);
                                   if (const auto editor = m_commands->activeDocument())
                                       editor->activateDocument();
                                   focusCurrentDocument();
                               },
                               always);
}

// Fills m_previewTab with the tool bar and then the browser. The tab must already have a layout,
// because layout() is used without a test.
void MainWindow::createPreviewTab()
{
    m_previewToolBar = new QToolBar(m_previewTab);
    m_previewToolBar->setObjectName(QStringLiteral("previewToolBar"));
    m_previewToolBar->setIconSize(QSize(20, 20));
    m_previewToolBar->setMovable(false);
    m_previewToolBar->addAction(action(QStringLiteral("actPrevious")));
    m_previewToolBar->addAction(action(QStringLiteral("actNext")));
    m_previewToolBar->addSeparator();
    m_previewToolBar->addAction(action(QStringLiteral("actRefresh")));
    m_previewTab->layout()->addWidget(m_previewToolBar);

    m_previewBrowser = new PreviewBrowser(m_previewTab);
    m_previewBrowser->setObjectName(QStringLiteral("previewBrowser"));
    m_previewTab->layout()->addWidget(m_previewBrowser);
    PreviewBrowser::prepareWindow(this);

    // tabBarClicked reports mouse clicks only, so the setCurrentWidget calls inside the commands
    // do not lead back into switchMainTab.
    connect(m_mainTabs->tabBar(), &QTabBar::tabBarClicked, this, &MainWindow::switchMainTab);
}

// The command is chosen by the tab being left, not the one clicked: from tab 0 a click on tab 1
// runs actShowInBrowser, and from tab 1 a click on tab 0 runs actShowCode.
void MainWindow::switchMainTab(int index)
{
    // Qt passes -1 for a click on the bar outside its tabs; a click on the current tab needs no
    // switch.
    if (index < 0 || index == m_mainTabs->currentIndex())
        return;
    // Run as a command: its enable rule first, then its handler only when it is enabled.
    QAction *command = action(m_mainTabs->currentIndex() == 0 ? QStringLiteral("actShowInBrowser")
                                                                 : QStringLiteral("actShowCode"));
    if (command && m_windowActions->updateAction(command))
        command->trigger();
}

void MainWindow::showPreviewOf(const QString &fileName)
{
    m_previewBrowser->showFile(fileName);
}
