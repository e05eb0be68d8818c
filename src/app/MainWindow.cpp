/*
 * Sets up the main window, opens files and turns the menu layout into real menus and toolbars. The
 * constructor creates the actions first, then the tabs, and loads the stored settings last; the
 * destructor records the session, closes the documents and saves. Files opened from the dialog,
 * the command line or a project name given to openDocument pass the same checks there. Actions
 * live in two lists, the window's and that of m_commands, and menus, bars and callers reach them
 * by name through action().
 */
#include "app/MainWindow.h"

#include "app/FileIdentity.h"
#include "dialogs/Icons.h"
#include "dialogs/Prompts.h"
#include "app/Commands.h"
#include "document/DocumentList.h"
#include "app/DiskWatch.h"
#include "app/FindInFiles.h"
#include "integration/VersionInfo.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"
#include "encoding/RegularFile.h"
#include "integration/ProjectFile.h"

#include <QApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

MainWindow::MainWindow(const QStringList &parameters, QWidget *parent)
    : QMainWindow(parent), m_parameters(parameters)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Vyn"));
    m_windowActions = new ActionList(QStringLiteral("windowActions"), this);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);

    // Made before the create functions, whose handlers use m_commands, and before the connect
    // below, which needs the object.
    m_commands = new Commands(this);
    connect(m_commands, &Commands::previewRequested, this, &MainWindow::showPreviewOf);
    createFileActions();
    createCodePageActions();
    createHighlighterActions();
    createHtmlActions();
    createStatusBarActions();
    createCharacterCodeField();
    createRecentFilesItems();
    createViewActions();
    createEditingAidActions();
    createIntegrationActions();
    createProjectActions();
    createHelpActions();
    createFindInFilesActions();
    createCheckActions();

    createTabs();
    // Replaces the plain title set at the start; m_versionInfo must be set by this point.
    setWindowTitle(QStringLiteral("Vyn %1").arg(m_versionInfo->value(QStringLiteral("FileVersion"))));

    // The designed size, centred on the screen.
    resize(745, 576);
    // Comes after resize, because rect() must have the final size. On a free area of 1920 by 1040
    // at the origin the centres are (959, 519) and (372, 287), so the window goes to (587, 232).
    // Without a screen the position is left to the system.
    if (QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    // The character-code field as this window has it; then the stored settings.
    m_characterCodeLabel->setFixedWidth(qRound(65 * logicalDpiX() / 96.0));
    // Both sizes are meant for 96 dpi and grow with the screen's: at 144 dpi the width above
    // becomes 98 (97.5 rounded) and this height 30.
    m_characterField->setFixedHeight(qRound(20 * logicalDpiY() / 96.0));
    loadSettings();
    // Files changed or removed by other programs while they are open.
    new DiskWatch(this, documents());
}

MainWindow::~MainWindow()
{
    // Taken before closeAll, while the documents are still in the list; afterwards there would be
    // nothing to record.
    m_sessionAtExit = currentSession();
    // Documents close without questions: they were asked in the close query.
    documents().setClosingWithoutQuestions(true);
    documents().closeAll();
    // Tabs release themselves in queued calls that will not run any more.
    while (m_documentTabs->count() > 0)
        delete m_documentTabs->widget(0);
    documents().setClosingWithoutQuestions(false);
    saveSettings(); // with the documents' names on the recent-files list
    // Comes last, so that the commands still exist while the documents close and the settings are
    // saved.
    delete m_commands;
}

// Each definition joins a description, the handler and, where one is given, a rule that tells
// whether the command is enabled. The rules are asked again and again, before a menu opens among
// other times, so they should stay cheap and change nothing.
void MainWindow::createFileActions()
{
    const QString kFile = QStringLiteral("File");
    const auto newOrOpenUpdate = std::function<bool()>();
    m_windowActions->defineAction({"actFileNew", "&Nowy", "Nowy dokument", {QKeySequence(Qt::CTRL | Qt::Key_N)}, "document-new", kFile},
                               [this]() { openDocument(QString()); }, newOrOpenUpdate);
    m_windowActions->defineAction({"actFileOpen", "&Otwórz...", "Otwórz z pliku", {QKeySequence(Qt::CTRL | Qt::Key_O)}, "document-open", kFile},
                               [this]() {
                                   const QString name = m_commands->runOpenDialog(this);
                                   // An empty name means the dialog was cancelled. Passed on, it
                                   // would make openDocument create a new document.
                                   if (!name.isEmpty())
                                       openDocument(name);
                               },
                               newOrOpenUpdate);
    QAction *closeAll = m_windowActions->defineAction(
        {"actFileCloseAll", "Z&amknij wszystkie", "Zamknij wszystkie", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)}, "", kFile},
        [this]() {
            // Runs backwards, so that a document leaving the list does not shift those still to be
            // closed.
            for (int i = documents().count() - 1; i >= 0; --i)
                if (auto editor = documents().at(i))
                    editor->closeDocument();
        },
        [this]() { return documents().count() > 0; });
    // No document is open yet, and the rule above has not been asked so far.
    closeAll->setEnabled(false);
    m_windowActions->defineAction({"actFileSaveAll", "Zapisz wszystkie pliki", "Zapisz wszystkie pliki", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, "document-save-all", kFile},
                               [this]() { documents().saveAll(); },
                               [this]() { return documents().canSaveAll(); });
    // Goes through close(), so leaving by this command raises the same close event as closing the
    // window itself.
    m_windowActions->defineAction({"actFileExit", "&Wyjdź", "Wyjdź z programu", {QKeySequence(Qt::ALT | Qt::Key_F4)}, "application-exit", kFile},
                               [this]() { close(); });
}

void MainWindow::createFindInFilesActions()
{
    const QString kSearch = QStringLiteral("Search");
    m_findInFiles = new FindInFiles(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_findInFiles->panel());
    // Shared by both commands: neither can start while a search or a replacement is still running.
    const auto idle = [this]() { return !m_findInFiles->isRunning(); };
    m_windowActions->defineAction({"actFindInFiles", "Zna&jdź w plikach...", "Znajdź tekst w plikach folderu",
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}, "edit-find", kSearch},
                                  [this]() { m_findInFiles->find(); }, idle);
    m_windowActions->defineAction({"actReplaceInFiles", "Za&mień w plikach...", "Zamień tekst w plikach folderu",
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)}, "edit-find-replace", kSearch},
                                  [this]() { m_findInFiles->replace(); }, idle);
}

bool MainWindow::hasActiveSelection() const
{
    // There may be no active document, which counts as no selection.
    const auto document = m_commands->activeDocument();
    return document && document->canCopy();
}

// Looks in the window's list, then in that of the commands, then among all child objects; the
// first match wins. A null result is normal: buildMenu and fillToolbar skip such names.
QAction *MainWindow::action(const QString &name) const
{
    if (QAction *found = m_windowActions->action(name))
        return found;
    if (QAction *found = m_commands->actions()->action(name))
        return found;
    return findChild<QAction *>(name);
}

// buildMenu fills the map, so before the menus are built, or for an unknown name, the result is
// null.
QMenu *MainWindow::menuNamed(const QString &name) const
{
    return m_menus.value(name);
}

QToolBar *MainWindow::toolBar(const QString &name) const
{
    return findChild<QToolBar *>(name, Qt::FindDirectChildrenOnly);
}

// An empty name makes a new document. Any other name is made absolute first, so that later steps
// do not depend on the current folder, and then runs through the cases in order: unusable file,
// project, file already open, new tab. The order matters, since a tab is made only when the
// earlier cases are ruled out.
bool MainWindow::openDocument(const QString &fileName)
{
    const QString name = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    if (name.isEmpty()) {
        createDocument();
        return true;
    }
    m_commands->removeRecentFile(name);
    // Returns false so that a caller can show the reason and leave in one statement. It holds name
    // by reference and must not outlive this call.
    const auto refuse = [this, &name](const QString &reason) {
        prompts().tell(this, QStringLiteral("Błąd odczytu"),
                       QStringLiteral("Nie można otworzyć pliku „%1”.\r\n\r\n%2").arg(QDir::toNativeSeparators(name), reason),
                       QMessageBox::Critical);
        return false;
    };
    // A FIFO, a device or a folder is refused before a tab is made for it (reading would
    // wait for a writer, or never end).
    if (const QString reason = unusableFileReason(name); !reason.isEmpty())
        return refuse(reason);
    if (isProjectFileName(name)) {
        // The project goes on the recent-files list whether or not it loaded. The result is false
        // only if the file exists and still failed to load.
        const bool loaded = loadProject(name);
        m_commands->addRecentFile(name);
        // A project that is not there opens nothing, and that is no failure.
        return loaded || !QFileInfo(name).isFile();
    }
    // A file already open is never opened twice, under whatever name it was reached: its
    // tab is activated.
    const QString identity = fileIdentity(name);
    for (int i = documents().count() - 1; i >= 0; --i) {
        const auto editor = documents().at(i);
        // Compares identities and not paths, so two names that lead to one file count as the same
        // document.
        if (editor && fileIdentity(editor->fileName()) == identity) {
            editor->activateDocument();
            return true;
        }
    }
    const auto document = createDocument();
    QString reason;
    if (!document->openFile(name, &reason)) {
        // Leave no tab behind that carries the name: saving it would wipe the file.
        documents().setClosingWithoutQuestions(true);
        document->closeDocument();
        documents().setClosingWithoutQuestions(false);
        // Done once more after the tab has closed, so that a file that could not be opened is not
        // offered among the recent ones.
        m_commands->removeRecentFile(name);
        return refuse(reason);
    }
    return true;
}

void MainWindow::openStartupFilesWhenShown()
{
    // The queued call runs once control is back in the event loop. With this as its context, Qt
    // drops it if the window is destroyed first. The session is restored before the command line's
    // files are opened.
    const auto openQueued = [this]() {
        QMetaObject::invokeMethod(
            this,
            [this]() {
                restoreLastSession();
                openCommandLineFiles(true);
            },
            Qt::QueuedConnection);
    };
    QWindow *native = windowHandle();
    // No expose may be coming if the window is already on screen, and without a native window
    // there is nothing to watch, so the call is queued at once.
    if (!native || native->isExposed()) {
        openQueued();
        return;
    }
    // The first expose paints the window; the files open in the call queued behind it.
    native->installEventFilter(this);
    m_startupFilesPending = openQueued;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // An expose event also arrives when a window gets hidden, hence the test of isExposed().
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_startupFilesPending
        && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // The member is emptied before the function runs, so the startup files are opened only
        // once even if another expose event follows.
        std::exchange(m_startupFilesPending, {})();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The result tells whether there were any parameters, not whether their files opened: it is true
// even if the first one failed. Without allowMany only the first is tried.
bool MainWindow::openCommandLineFiles(bool allowMany)
{
    qsizetype count = m_parameters.size();
    if (count < 1)
        return false;
    if (!allowMany && count > 1)
        count = 1;
    for (qsizetype i = 0; i < count; ++i)
        if (!openDocument(m_parameters.at(i)))
            break; // the reason was shown; the remaining files are not opened
    return true;
}

namespace {
// Whether a menu holds a command (separators and hidden submenus do not count).
bool hasCommands(const QMenu *menu)
{
    // A submenu counts through its menu action, which buildMenu hides when the submenu is empty;
    // so a menu holding nothing but empty submenus is empty as well.
    for (const QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            return true;
    return false;
}
} // namespace

// Builds the menu and, by calling itself, its submenus. Each one is entered in m_menus under its
// name, where the toolbars find it later, so the names must be unique across the whole layout.
QMenu *MainWindow::buildMenu(const MenuEntry &entry, QWidget *parent)
{
    auto *menu = new QMenu(entry.caption, parent);
    menu->setObjectName(entry.name);
    // Names without an action are skipped, which can leave separators side by side or at an end;
    // collapsing hides the surplus ones.
    menu->setSeparatorsCollapsible(true);
    menu->setToolTipsVisible(true);
    if (!entry.icon.isEmpty())
        menu->setIcon(vynIcon(entry.icon));
    if (!entry.hint.isEmpty())
        menu->menuAction()->setToolTip(entry.hint);
    // The suffix keeps the menu and its entry apart in searches by object name: menu "mFile" has
    // the entry "mFileItem".
    menu->menuAction()->setObjectName(entry.name + QStringLiteral("Item"));
    m_menus.insert(entry.name, menu);
    for (const MenuEntry &child : entry.children) {
        switch (child.kind) {
        case MenuEntry::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Submenu: {
            QMenu *sub = buildMenu(child, menu);
            menu->addMenu(sub);
            // A submenu none of whose commands exist yet is not shown.
            sub->menuAction()->setVisible(hasCommands(sub));
            break;
        }
        // An entry of any other kind is treated as a command, and a name that action() does not
        // know is passed over.
        default:
            if (QAction *found = action(child.name))
                menu->addAction(found);
            break;
        }
    }
    // Enable states are brought up to date before a menu opens.
    connect(menu, &QMenu::aboutToShow, menu, []() { ActionList::updateAllLists(); });
    return menu;
}

// A separator is only noted and is drawn when a visible entry follows, so none stands at either
// end and none is doubled. Separator, A, separator, separator, B, separator thus gives A, one
// separator, B.
void MainWindow::fillToolbar(QToolBar *bar, const QList<MenuEntry> &entries)
{
    bool pendingSeparator = false;
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Separator) {
            pendingSeparator = !bar->actions().isEmpty();
            continue;
        }
        QAction *added = nullptr;
        if (entry.kind == MenuEntry::Widget) {
            if (auto *widget = findChild<QWidget *>(entry.name)) {
                if (pendingSeparator) bar->addSeparator();
                // The bar takes over the widget, which until now could sit anywhere below the
                // window.
                added = bar->addWidget(widget);
            }
        } else if (entry.kind == MenuEntry::OpenButton) {
            // The Open button: its main part opens the open dialog, its arrow lists the
            // recently opened files.
            QAction *open = action(QStringLiteral("actFileOpen"));
            // Skipping leaves pendingSeparator set, so a separator still due comes before the next
            // entry that is really added.
            if (!open)
                continue;
            if (pendingSeparator) bar->addSeparator();
            auto *button = new QToolButton(bar);
            button->setObjectName(entry.name);
            button->setDefaultAction(open);
            button->setToolTip(QStringLiteral("Otwórz/Otwórz ostatnio otwierane"));
            if (QMenu *recent = menuNamed(QStringLiteral("mRecentFiles"))) {
                // The button does not own the menu; it is the same object as the submenu in the
                // File menu, so both show the same entries.
                button->setMenu(recent);
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
            added = bar->addWidget(button);
        } else if (entry.kind == MenuEntry::MenuButton) {
            // Only finds menus that buildMenu has already made, so the menus must be built before
            // the bars.
            QMenu *menu = menuNamed(entry.name);
            if (!menu || !hasCommands(menu))
                continue;
            if (pendingSeparator) bar->addSeparator();
            auto *button = new QToolButton(bar);
            button->setObjectName(entry.name + QStringLiteral("Button"));
            button->setIcon(vynIcon(entry.icon));
            // The "&" marks an Alt letter in the menu and has no use in the button's text.
            button->setText(QString(entry.caption).remove(QLatin1Char('&')));
            button->setToolTip(entry.hint);
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
            added = bar->addWidget(button);
        } else if (QAction *found = action(entry.name)) {
            if (entry.hidden) {
                // Present (its shortcut and name work) but without a visible button.
                addAction(found);
                continue;
            }
            if (pendingSeparator) bar->addSeparator();
            bar->addAction(found);
            added = found;
        }
        if (added)
            pendingSeparator = false;
    }
}

void MainWindow::buildMenusAndToolbars()
{
    // Menus come before the toolbars, because fillToolbar fetches menus for its buttons by name.
    for (const MenuEntry &entry : mainMenuLayout()) {
        QMenu *menu = buildMenu(entry, this);
        menuBar()->addMenu(menu);
        menu->menuAction()->setVisible(hasCommands(menu));
    }
    for (const ToolbarLayout &layout : toolbarLayouts()) {
        auto *bar = new QToolBar(layout.caption, this);
        bar->setObjectName(layout.name);
        bar->setIconSize(QSize(20, 20));
        bar->setMovable(false);
        addToolBar(Qt::TopToolBarArea, bar);
        // The break goes in front of a bar already added, so each bar but the first starts a row
        // of its own.
        if (layout.name != QLatin1String("editToolBar"))
            insertToolBarBreak(bar);
        fillToolbar(bar, layout.entries);
        // A toolbar none of whose commands exist yet takes no room.
        if (bar->actions().isEmpty())
            bar->hide();
    }
    connectRecentFilesMenu();
    connectToolbarsPopup();
    // Shortcuts work even for commands that have no menu entry or button.
    for (QAction *a : m_windowActions->actions())
        addAction(a);
    // An action the window already has, such as a hidden toolbar entry, is not doubled: QWidget
    // keeps each action once.
    for (QAction *a : m_commands->actions()->actions())
            addAction(a);
}
