// The preview tab and its commands: the active document's file shown in the preview tab or
// in the desktop's browser, the preview's history, and the switch back to the code.

#include "app/frmMainWorkbook.h"

#include "app/Icons.h"
#include "integration/PreviewBrowser.h"

#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

// Only defines the commands; the handlers look up TabSheet2 and WebBrowser1 when they run, so the
// browser may be made later. createPreviewTab() fetches three of these actions by name, so the
// definitions have to come first.
void TWorkbookMainForm::createPreviewActions()
{
    const QString kView = QStringLiteral("View");
    // An empty std::function, for commands that bring no enable rule of their own. The commands
    // that need a document pass documentActive instead, which asks htmBoldUpdate().
    const auto always = std::function<bool()>();
    const auto documentActive = [this]() { return htmBoldUpdate(); };
    actlStandard->defineAction({"actShowInBrowser", "Pokaż &podgląd dokumentu", "Pokaż zakładkę podglądu",
                                {QKeySequence(Qt::Key_F8)}, "document-preview", kView},
                               [this]() {
                                   if (const auto editor = ActiveEditor) {
                                       editor->ShowPreview();
                                       // The page is loaded before the tab changes, because the
                                       // preview tab can take the keyboard and leave no document
                                       // active. The local copy of ActiveEditor keeps the handler
                                       // on one editor throughout.
                                       PageControl1->setCurrentWidget(TabSheet2);
                                   }
                               },
                               documentActive);
    // F5 belongs to the date-and-time command; the refresh runs from its button. Once the
    // preview tab has taken the keyboard no document is active: the page shown is reloaded.
    actlStandard->defineAction({"actRefresh", "Odśwież podgląd", "Odśwież podgląd", {}, "view-refresh", kView},
                               [this]() {
                                   if (const auto editor = ActiveEditor)
                                       editor->ShowPreview();
                                   else
                                       WebBrowser1->reload();
                               },
                               always);
    actlStandard->defineAction({"actPrevious", "Poprzednia", "Wyświetla poprzednią stronę", {}, "go-previous", kView},
                               [this]() { WebBrowser1->back(); }, always);
    actlStandard->defineAction({"actNext", "Następna", "Wyświetla następną stronę", {}, "go-next", kView},
                               [this]() { WebBrowser1->forward(); }, always);
    actlStandard->defineAction({"actSendToBrowser", "Pokaż w &domyślnej przeglądarce", "Pokaż w domyślnej przeglądarce",
                                {QKeySequence(Qt::Key_F9)}, "internet-web-browser", kView},
                               []() {
                                   if (const auto editor = ActiveEditor)
                                       editor->OpenInBrowser();
                               },
                               documentActive);
    actlStandard->defineAction({"actShowCode", "Pokaż dokument źródłowy", "Pokaż dokument źródłowy",
                                {QKeySequence(Qt::Key_F7)}, "text-html", kView},
                               [this]() {
                                   // Coming back from the preview there may be no active editor,
                                   // so the tab change and focusCurrentDocument() run in either
                                   // case; only ActivateDocument() depends on an editor.
                                   PageControl1->setCurrentWidget(TabSheet1);
                                   if (const auto editor = ActiveEditor)
                                       editor->ActivateDocument();
                                   focusCurrentDocument();
                               },
                               always);
}

// Needs TabSheet2 with its layout in place, and the actions from createPreviewActions(). The
// toolbar is added to the layout before the browser, which puts it first.
void TWorkbookMainForm::createPreviewTab()
{
    ToolBar3 = new QToolBar(TabSheet2);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    ToolBar3->setIconSize(QSize(20, 20));
    ToolBar3->setMovable(false);
    ToolBar3->addAction(action(QStringLiteral("actPrevious")));
    ToolBar3->addAction(action(QStringLiteral("actNext")));
    ToolBar3->addSeparator();
    ToolBar3->addAction(action(QStringLiteral("actRefresh")));
    TabSheet2->layout()->addWidget(ToolBar3);

    WebBrowser1 = new PreviewBrowser(TabSheet2);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    TabSheet2->layout()->addWidget(WebBrowser1);
    PreviewBrowser::prepareWindow(this);

    // tabBarClicked comes with the mouse press, before the tab bar changes its current tab, so the
    // slot can still read which tab is being left. Tab changes made by setCurrentWidget() don't
    // emit it, so the commands don't call the slot again.
    connect(PageControl1->tabBar(), &QTabBar::tabBarClicked, this, &TWorkbookMainForm::PageControl1Changing);
}

// Turns a click on a tab into the matching command, so that a click and a shortcut key do the same
// work. With tab 0 current, a click on tab 1 runs actShowInBrowser; with tab 1 current, a click on
// tab 0 runs actShowCode.
void TWorkbookMainForm::PageControl1Changing(int index)
{
    // The index is -1 for a click beside the tabs, and a click on the tab already shown has
    // nothing to switch.
    if (index < 0 || index == PageControl1->currentIndex())
        return;
    // Run as a command: its enable rule first, then its handler only when it is enabled.
    QAction *command = action(PageControl1->currentIndex() == 0 ? QStringLiteral("actShowInBrowser")
                                                                 : QStringLiteral("actShowCode"));
    if (command && actlStandard->updateAction(command))
        command->trigger();
}
