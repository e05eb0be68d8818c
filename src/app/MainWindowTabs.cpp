/*
 * Builds the window's central area: an outer tab widget with a code page and a preview page, where
 * the code page holds a second tab widget for the documents. Showing the window, changing the
 * document tab and right-clicking a tab all lead to focusCurrentDocument, which gives the keyboard
 * to the editor of the current document.
 */
#include "app/MainWindow.h"

#include "app/DiskWatch.h"
#include "dialogs/Icons.h"
#include "app/Commands.h"
#include "editor/EditorWidget.h"
#include "document/DocumentView.h"
#include "integration/VersionInfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Must run before the window is shown or a document is created, since createDocument,
// focusCurrentDocument and showTabMenu use the tab widget made here.
void MainWindow::createTabs()
{
    m_mainTabs = new QTabWidget(this);
    m_mainTabs->setObjectName(QStringLiteral("mainTabs"));
    m_mainTabs->setTabPosition(QTabWidget::South);
    m_mainTabs->setFocusPolicy(Qt::NoFocus);
    m_mainTabs->setDocumentMode(true);

    m_codeTab = new QWidget;
    m_codeTab->setObjectName(QStringLiteral("codeTab"));
    auto *codeLayout = new QVBoxLayout(m_codeTab);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    m_documentTabs = new QTabWidget(m_codeTab);
    m_documentTabs->setObjectName(QStringLiteral("documentTabs"));
    m_documentTabs->setFocusPolicy(Qt::NoFocus);
    m_documentTabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_documentTabs->setUsesScrollButtons(true);
    m_documentTabs->setElideMode(Qt::ElideNone);
    codeLayout->addWidget(m_documentTabs);

    m_previewTab = new QWidget;
    m_previewTab->setObjectName(QStringLiteral("previewTab"));
    // A layout constructed with a widget installs itself on it, so the next lines can reach it
    // through layout().
    new QVBoxLayout(m_previewTab);
    m_previewTab->layout()->setContentsMargins(0, 0, 0, 0);
    m_previewTab->layout()->setSpacing(0);

    m_mainTabs->addTab(m_codeTab, vynIcon(QStringLiteral("text-html")), QStringLiteral("Edycja kodu"));
    m_mainTabs->addTab(m_previewTab, vynIcon(QStringLiteral("document-preview")), QStringLiteral("Podgląd"));
    setCentralWidget(m_mainTabs);

    // Closing the active tab hands the focus to the document shown next.
    connect(m_documentTabs, &QTabWidget::currentChanged, this, [this]() { focusCurrentDocument(); });

    m_tabMenu = new QMenu(this);
    m_tabMenu->setObjectName(QStringLiteral("tabMenu"));
    m_documentTabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_documentTabs->tabBar(), &QWidget::customContextMenuRequested, this, &MainWindow::showTabMenu);

    if (QAction *closeAll = action(QStringLiteral("actFileCloseAll")))
        closeAll->setText(QStringLiteral("Zamknij &wszystkie pliki"));
    if (QAction *viewStatusbar = action(QStringLiteral("actViewStatusbar")))
        viewStatusbar->setText(QStringLiteral("Pasek &stanu"));

    createPreviewActions();
    buildMenusAndToolbars();
    createPreviewTab();
    // The null entry stands for a separator, giving Save, a line, Close, Close all. A name with no
    // action is left out of the menu.
    for (const char *name : std::initializer_list<const char *>{"actFileSave", nullptr, "actFileClose", "actFileCloseAll"}) {
        if (!name)
            m_tabMenu->addSeparator();
        else if (QAction *a = action(QString::fromLatin1(name)))
            m_tabMenu->addAction(a);
    }
}

std::shared_ptr<Document> MainWindow::createDocument()
{
    return documents().createTab(m_documentTabs);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    keepFrameOnScreen();
    // A tab that became current while the window was hidden got no focus, because
    // focusCurrentDocument returns early then. This call makes up for it.
    focusCurrentDocument();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when the closing of the documents is not confirmed.
    if (!documents().confirmCloseAll()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::focusCurrentDocument()
{
    QWidget *page = m_documentTabs->currentWidget();
    // With no tab left there is no current widget, which also happens when currentChanged reports
    // the last tab's removal.
    if (!page)
        return;
    auto *view = page->findChild<DocumentView *>();
    if (!view || !isVisible())
        return;
    view->editorWidget()->setFocus(Qt::TabFocusReason);
    // While the window has no keyboard focus (no window manager gave it yet) the shown
    // document is still the one the commands act on.
    if (!view->editorWidget()->hasFocus())
        view->setActive(true);
}

void MainWindow::showTabMenu(const QPoint &at)
{
    // The menu acts on the document whose tab was clicked.
    const int index = m_documentTabs->tabBar()->tabAt(at);
    // A click beside the tabs gives index -1, and the menu then acts on the current document.
    // Switching tabs already moves the focus through currentChanged; the call below covers a click
    // on the tab that is current.
    if (index >= 0 && index != m_documentTabs->currentIndex())
        m_documentTabs->setCurrentIndex(index);
    focusCurrentDocument();
    ActionList::updateAllLists();
    m_tabMenu->popup(m_documentTabs->tabBar()->mapToGlobal(at));
}
