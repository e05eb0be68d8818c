/*
 * Builds the main window's commands first and its menus and toolbars afterwards, and opens
 * documents and projects. The constructor fills the window's own action list and creates the
 * command module; buildMenusAndToolbars() later looks the commands up by name through action(),
 * skipping names that are not defined. Menus are built before toolbars, because toolbar buttons
 * fetch them from m_menus. OpenDocument() is the common way in for the New and Open commands and
 * the command line: it makes a new document, loads a project, activates a tab that is already open
 * or asks CreateEditor() for a new one.
 */
#include "app/frmMain.h"

#include "app/FileIdentity.h"
#include "app/Icons.h"
#include "app/Prompts.h"
#include "app/SharedState.h"
#include "app/dmCommands.h"
#include "editor/frmEditor.h"
#include "editor/SynEdit.h"
#include "encoding/RegularFile.h"
#include "integration/ProjectFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Defines the commands but lays out nothing: buildMenusAndToolbars() must follow once all commands
// exist.
TMainForm::TMainForm(const QStringList &parameters, QWidget *parent)
    : QMainWindow(parent), m_parameters(parameters)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Vyn"));
    actlStandard = new ActionList(QStringLiteral("actlStandard"), this);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);

    // The pointer need not be kept: the module stores itself in CommandsDataModule and has this
    // window as its owner.
    new TCommandsDataModule(this);
    createFileActions();
    createCodePageActions();
    createHighlighterActions();
    createHtmlActions();
    createStatusBarActions();
    createCharacterCodeField();
    createRecentFilesItems();
    createViewActions();
    createIntegrationActions();
    createProjectActions();
    createHelpActions();

    // Keys of the program's commands win over the editor control's own key bindings.
    TSynEdit::setCommandKeyFilter([](const QKeySequence &key) { return ActionList::anyClaimsKey(key); });
}

TMainForm::~TMainForm()
{
    // The filter is static and would outlast the window, so it is taken away before the action
    // lists are destroyed.
    TSynEdit::setCommandKeyFilter({});
    // Deleted here rather than with the window's other children, so that the global is already
    // null while those are destroyed. Qt takes a deleted child off its parent's list, so it is not
    // deleted twice.
    delete CommandsDataModule;
}

void TMainForm::createFileActions()
{
    const QString kFile = QStringLiteral("File");
    const auto newOrOpenUpdate = []() { return bool(EditorFactory); };
    actlStandard->defineAction({"actFileNew", "&Nowy", "Nowy dokument", {QKeySequence(Qt::CTRL | Qt::Key_N)}, "document-new", kFile},
                               [this]() { OpenDocument(QString()); }, newOrOpenUpdate);
    actlStandard->defineAction({"actFileOpen", "&Otwórz...", "Otwórz z pliku", {QKeySequence(Qt::CTRL | Qt::Key_O)}, "document-open", kFile},
                               [this]() {
                                   if (!CommandsDataModule)
                                       return;
                                   // Set anew before each run, so the dialog starts in the current
                                   // WorkPath.
                                   CommandsDataModule->openFolder = WorkPath;
                                   const QString name = CommandsDataModule->ExecuteOpenDialog(this);
                                   // Empty means cancelled or refused. It must not reach
                                   // OpenDocument(), which would make a new document for it.
                                   if (!name.isEmpty())
                                       OpenDocument(name);
                               },
                               newOrOpenUpdate);
    QAction *closeAll = actlStandard->defineAction(
        {"actFileCloseAll", "Z&amknij wszystkie", "Zamknij wszystkie", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)}, "", kFile},
        []() {
            if (!EditorFactory)
                return;
            // Runs backwards, so that an editor leaving the list on closing does not shift the
            // indexes still to come: with three open, 2, 1, 0.
            for (int i = EditorFactory->EditorCount() - 1; i >= 0; --i)
                if (auto editor = EditorFactory->EditorAt(i))
                    editor->CloseDocument();
        },
        []() { return EditorFactory && EditorFactory->EditorCount() > 0; });
    closeAll->setEnabled(false);
    actlStandard->defineAction({"actFileSaveAll", "Zapisz wszystkie pliki", "Zapisz wszystkie pliki", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, "document-save-all", kFile},
                               []() { if (EditorFactory) EditorFactory->SaveAllEditors(); },
                               []() { return EditorFactory && EditorFactory->CanSaveAll(); });
    actlStandard->defineAction({"actFileExit", "&Wyjdź", "Wyjdź z programu", {QKeySequence(Qt::ALT | Qt::Key_F4)}, "application-exit", kFile},
                               [this]() { close(); });
}

bool TMainForm::htmToCellsUpdate() const
{
    // Being able to copy is taken as the sign that something is selected.
    return ActiveEditActions && ActiveEditActions->CanEditCopy();
}

QAction *TMainForm::action(const QString &name) const
{
    // The window's own list comes first, then the command module's, then any action below the
    // window with that object name. The result is null when none matches, which the menu and
    // toolbar builders rely on.
    if (QAction *found = actlStandard->action(name))
        return found;
    if (CommandsDataModule)
        if (QAction *found = CommandsDataModule->actlMain->action(name))
            return found;
    return findChild<QAction *>(name);
}

QMenu *TMainForm::menuNamed(const QString &name) const
{
    // Knows the menus made by buildMenu(); any other name gives null.
    return m_menus.value(name);
}

QToolBar *TMainForm::toolBar(const QString &name) const
{
    return findChild<QToolBar *>(name, Qt::FindDirectChildrenOnly);
}

bool TMainForm::OpenDocument(const QString &fileName)
{
    // Made absolute at once, so that the recent list and the editor get a name that does not
    // depend on the current folder.
    const QString name = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    if (name.isEmpty()) {
        CreateEditor(QString());
        return true;
    }
    // Taken off the recent list before anything is tried; the project branch below puts its name
    // back.
    if (CommandsDataModule)
        CommandsDataModule->RemoveRecentFile(name);
    // Gives false every time, so a failing path can show its message and return in one statement.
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
    // Projects are dealt with before the editor factory is needed here. With a failed load the
    // result is true if the file does not exist and false if it does.
    if (isProjectFileName(name)) {
        const bool loaded = LoadProject(name);
        if (CommandsDataModule)
            CommandsDataModule->AddRecentFile(name);
        // A project that is not there opens nothing, and that is no failure.
        return loaded || !QFileInfo(name).isFile();
    }
    // The assertion stops debug builds; in release builds it vanishes and the test below takes
    // over.
    Q_ASSERT(EditorFactory);
    if (!EditorFactory)
        return false;
    // A file already open is never opened twice, under whatever name it was reached: its
    // tab is activated.
    const QString identity = fileIdentity(name);
    for (int i = EditorFactory->EditorCount() - 1; i >= 0; --i) {
        const auto editor = EditorFactory->EditorAt(i);
        if (editor && fileIdentity(editor->GetFileName()) == identity) {
            editor->ActivateDocument();
            return true;
        }
    }
    const auto editor = CreateEditor(name);
    // The base class's CreateEditor() ends here with null, and no message is shown.
    if (!editor)
        return false;
    QString reason;
    if (!editor->OpenFile(name, &reason)) {
        // Leave no tab behind that carries the name: saving it would wipe the file.
        TEditorForm::setShuttingDown(true);
        editor->CloseDocument();
        // The flag is static and so shared by all editor forms; it must be lowered before any
        // other document is closed.
        TEditorForm::setShuttingDown(false);
        // Removed again after the close, so that an unreadable file is not on the list whatever
        // closing did to it.
        if (CommandsDataModule)
            CommandsDataModule->RemoveRecentFile(name);
        return refuse(reason);
    }
    return true;
}

// True means that there were parameters, not that they opened. With three names and allowMany
// false only the first is tried; with allowMany true, a failure of the second leaves the third
// untouched.
bool TMainForm::OpenCommandLineFiles(bool allowMany)
{
    qsizetype count = m_parameters.size();
    if (count < 1)
        return false;
    if (!allowMany && count > 1)
        count = 1;
    for (qsizetype i = 0; i < count; ++i)
        if (!OpenDocument(m_parameters.at(i)))
            break; // the reason was shown; the remaining files are not opened
    return true;
}

// A derived window has to override this; without that, no named file can be opened in a tab.
std::shared_ptr<IEditor> TMainForm::CreateEditor(const QString &)
{
    return nullptr;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The base window closes without asking about documents; a derived window that wants to ask
    // must override this.
    event->accept();
}

namespace {
// Whether a menu holds a command (separators and hidden submenus do not count).
bool hasCommands(const QMenu *menu)
{
    for (const QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            return true;
    return false;
}
} // namespace

// Calls itself for submenus. A menu named mFile is registered under that name, and its action is
// called mFileItem, so the two can be told apart by object name.
QMenu *TMainForm::buildMenu(const MenuEntry &entry, QWidget *parent)
{
    auto *menu = new QMenu(entry.caption, parent);
    menu->setObjectName(entry.name);
    // Commands that do not exist are left out below, which can bring separators together; Qt then
    // shows them as one.
    menu->setSeparatorsCollapsible(true);
    menu->setToolTipsVisible(true);
    if (!entry.icon.isEmpty())
        menu->setIcon(vynIcon(entry.icon));
    if (!entry.hint.isEmpty())
        menu->menuAction()->setToolTip(entry.hint);
    menu->menuAction()->setObjectName(entry.name + QStringLiteral("Item"));
    m_menus.insert(entry.name, menu);
    for (const MenuEntry &child : entry.children) {
        switch (child.kind) {
        case MenuEntry::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Submenu: {
            // The submenu is finished and hidden if empty before its parent is judged by
            // hasCommands(), so emptiness carries upwards.
            QMenu *sub = buildMenu(child, menu);
            menu->addMenu(sub);
            // A submenu none of whose commands exist yet is not shown.
            sub->menuAction()->setVisible(hasCommands(sub));
            break;
        }
        default:
            // A name without a command is skipped silently, so the layout may list commands that
            // are not defined.
            if (QAction *found = action(child.name))
                menu->addAction(found);
            break;
        }
    }
    // Enable states are brought up to date before a menu opens.
    connect(menu, &QMenu::aboutToShow, menu, []() { ActionList::updateAllLists(); });
    return menu;
}

void TMainForm::fillToolbar(QToolBar *bar, const QList<MenuEntry> &entries)
{
    bool pendingSeparator = false;
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Separator) {
            // A separator is only remembered here and drawn before the next item that is really
            // added. Separator, A, separator, missing command, separator, B therefore gives A, one
            // separator, B, with none at the start or end.
            pendingSeparator = !bar->actions().isEmpty();
            continue;
        }
        QAction *added = nullptr;
        if (entry.kind == MenuEntry::Widget) {
            // The widget must already exist below the window; the toolbar then takes it over.
            if (auto *widget = findChild<QWidget *>(entry.name)) {
                if (pendingSeparator) bar->addSeparator();
                added = bar->addWidget(widget);
            }
        } else if (entry.kind == MenuEntry::OpenButton) {
            // The Open button: its main part opens the open dialog, its arrow lists the
            // recently opened files.
            QAction *open = action(QStringLiteral("actFileOpen"));
            if (!open)
                continue;
            if (pendingSeparator) bar->addSeparator();
            auto *button = new QToolButton(bar);
            button->setObjectName(entry.name);
            button->setDefaultAction(open);
            // Has to follow setDefaultAction(), which copies the action's own tooltip to the
            // button.
            button->setToolTip(QStringLiteral("Otwórz/Otwórz ostatnio otwierane"));
            // Found only if the menus were built first; otherwise the button has no arrow.
            if (QMenu *recent = menuNamed(QStringLiteral("mRecentFiles"))) {
                button->setMenu(recent);
                button->setPopupMode(QToolButton::MenuButtonPopup);
            }
            added = bar->addWidget(button);
        } else if (entry.kind == MenuEntry::MenuButton) {
            QMenu *menu = menuNamed(entry.name);
            // A menu without usable commands gets no button, and a waiting separator goes on
            // waiting.
            if (!menu || !hasCommands(menu))
                continue;
            if (pendingSeparator) bar->addSeparator();
            auto *button = new QToolButton(bar);
            button->setObjectName(entry.name + QStringLiteral("Button"));
            button->setIcon(vynIcon(entry.icon));
            // The ampersand marks a menu's access key and would only be in the way in the button's
            // text.
            button->setText(QString(entry.caption).remove(QLatin1Char('&')));
            button->setToolTip(entry.hint);
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
            added = bar->addWidget(button);
        } else if (QAction *found = action(entry.name)) {
            if (entry.hidden) {
                // Present (its shortcut and name work) but without a visible button.
                addAction(found);
                // Nothing visible was added, so a pending separator is kept for the next item.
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

void TMainForm::buildMenusAndToolbars()
{
    // Menus come first because fillToolbar() attaches them to its buttons.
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
        // Toolbars other than ToolBar1 start a new row.
        if (layout.name != QLatin1String("ToolBar1"))
            insertToolBarBreak(bar);
        fillToolbar(bar, layout.entries);
        // A toolbar none of whose commands exist yet takes no room.
        if (bar->actions().isEmpty())
            bar->hide();
    }
    // Both connections need the finished menus and toolbars, so they follow the two loops.
    connectRecentFilesMenu();
    connectToolbarsPopup();
    // Shortcuts work even for commands that have no menu entry or button.
    for (QAction *a : actlStandard->actions())
        addAction(a);
    // The module keeps a list of its own, so its shortcuts have to be added to the window
    // separately.
    if (CommandsDataModule)
        for (QAction *a : CommandsDataModule->actlMain->actions())
            addAction(a);
}
