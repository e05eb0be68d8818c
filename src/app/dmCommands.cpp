/*
 * Connects menu commands to whichever document is active and runs the open and save dialogs. An
 * action holds no document: when it runs or updates, it reads the global Active... pointers, so
 * one set of actions serves all documents. The constructor publishes the module in
 * CommandsDataModule, defines the actions and then collects the highlighters, which feed both the
 * open filter and the lookup by file extension. Both dialogs go through prompts() and turn down a
 * name whose folder is missing.
 */
#include "app/dmCommands.h"

#include "app/FileDialogs.h"
#include "app/Prompts.h"
#include "editor/uEditAppIntfs.h"
#include "integration/DocumentPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

// Set by the constructor and cleared by the destructor; it is null outside the module's lifetime,
// so users test it first.
TCommandsDataModule *CommandsDataModule = nullptr;

namespace {
// A document named in a folder that does not exist could never be saved: such a name is
// refused as the dialog refuses it, whatever dialog supplied it.
bool refusedForMissingFolder(const QString &fileName, const QString &dialogTitle, QWidget *parent)
{
    // An empty result means that no folder is missing. Otherwise the user is told here, and the
    // true returned makes the dialog methods end as if cancelled.
    const QString missing = missingFolderOf(fileName);
    if (missing.isEmpty())
        return false;
    prompts().tell(parent, dialogTitle, missingFolderText(missing), QMessageBox::Warning);
    return true;
}
} // namespace

TCommandsDataModule::TCommandsDataModule(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("CommandsDataModule"));
    CommandsDataModule = this;
    actlMain = new ActionList(QStringLiteral("actlMain"), this);
    createActions();

    CollectHighlighters(Highlighter::components(), m_highlighters, false);
    // The filter is a run of "caption|patterns|" pairs. Each piece has to end with a bar, or the
    // caption of the next piece would be read as part of the patterns before it.
    m_openFilter = QStringLiteral(
                       "Wszystkie obsługiwane (*.htm;*.html;*.css;*.php;*.php3;*.phtml;*.inc;*.js;*.xml;*.xsd;*.xsl;*.xslt;*.dtd;*.vyn)"
                       "|*.htm;*.html;*.css;*.php;*.php3;*.phtml;*.inc;*.js;*.xml;*.xsd;*.xsl;*.xslt;*.dtd;*.vyn|")
        + BuildHighlighterFilter(m_highlighters)
        + QStringLiteral("Pliki projektów (*.vyn)|*.vyn|")
        + QStringLiteral("Wszystkie pliki (*.*)|*.*|");
    openFilterIndex = 1;
}

// Defined here because unique_ptr needs the complete DocumentPrinter to delete it, and the header
// only declares that class.
TCommandsDataModule::~TCommandsDataModule()
{
    // If a newer module has taken over the global, destroying this one leaves the newer one
    // reachable.
    if (CommandsDataModule == this)
        CommandsDataModule = nullptr;
}

void TCommandsDataModule::createActions()
{
    // These helpers turn a member function pointer into the callbacks of an action. The query form
    // gives false without an active document, which disables the command; the global is read at
    // call time, not when the action is defined.
    const auto file = [](auto query) {
        return [query]() { return ActiveFileActions && (ActiveFileActions.get()->*query)(); };
    };
    const auto fileRun = [](auto operation) {
        // The pointer is copied first, so the test and the call use the same object even if the
        // operation, such as closing the document, changes the global.
        return [operation]() { if (auto a = ActiveFileActions) (a.get()->*operation)(); };
    };
    const auto edit = [](auto query) {
        return [query]() { return ActiveEditActions && (ActiveEditActions.get()->*query)(); };
    };
    const auto editRun = [](auto operation) {
        return [operation]() { if (auto a = ActiveEditActions) (a.get()->*operation)(); };
    };
    const auto search = [](auto query) {
        return [query]() { return ActiveSearchActions && (ActiveSearchActions.get()->*query)(); };
    };
    const auto searchRun = [](auto operation) {
        return [operation]() { if (auto a = ActiveSearchActions) (a.get()->*operation)(); };
    };
    const QString kFile = QStringLiteral("File"), kEdit = QStringLiteral("Edit"), kSearch = QStringLiteral("Search");

    // The first string is the name by which TMainForm::action() and the menu and toolbar layouts
    // find the command; changing it drops the command from them. The run callback comes before the
    // update callback.
    actlMain->defineAction({"actFileSave", "Zapi&sz", "Zapisz w pliku", {QKeySequence(Qt::CTRL | Qt::Key_S)}, "document-save", kFile},
                           fileRun(&IFileActions::FileSave), file(&IFileActions::CanFileSave));
    actlMain->defineAction({"actFileSaveAs", "Zapisz &jako...", "Zapisz w pliku jako...", {}, "document-save-as", kFile},
                           fileRun(&IFileActions::FileSaveAs), file(&IFileActions::CanFileSaveAs));
    actlMain->defineAction({"actFileClose", "&Zamknij", "Zamknij dokument", {QKeySequence(Qt::CTRL | Qt::Key_W)}, "document-close", kFile},
                           fileRun(&IFileActions::FileClose), file(&IFileActions::CanFileClose));
    actlMain->defineAction({"actFilePrint", "&Drukuj...", "Drukuj dokument", {}, "document-print", kFile},
                           fileRun(&IFileActions::FilePrint), file(&IFileActions::CanFilePrint));

    actlMain->defineAction({"actEditCut", "Wy&tnij", "Wytnij zaznaczenie do schowka", {QKeySequence(Qt::CTRL | Qt::Key_X)}, "edit-cut", kEdit},
                           editRun(&IEditActions::EditCut), edit(&IEditActions::CanEditCut));
    actlMain->defineAction({"actEditCopy", "&Kopiuj", "Kopiuj zaznaczenie do schowka", {QKeySequence(Qt::CTRL | Qt::Key_C)}, "edit-copy", kEdit},
                           editRun(&IEditActions::EditCopy), edit(&IEditActions::CanEditCopy));
    actlMain->defineAction({"actEditPaste", "&Wklej", "Wklej zawartość schowka", {QKeySequence(Qt::CTRL | Qt::Key_V)}, "edit-paste", kEdit},
                           editRun(&IEditActions::EditPaste), edit(&IEditActions::CanEditPaste));
    actlMain->defineAction({"actEditDelete", "&Usuń", "Usuń zaznaczenie", {}, "edit-delete", kEdit},
                           editRun(&IEditActions::EditDelete), edit(&IEditActions::CanEditDelete));
    actlMain->defineAction({"actEditUndo", "&Cofnij", "Cofnij edycję", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, "edit-undo", kEdit},
                           editRun(&IEditActions::EditUndo), edit(&IEditActions::CanEditUndo));
    actlMain->defineAction({"actEditRedo", "&Ponów", "Powtórz edycję", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "edit-redo", kEdit},
                           editRun(&IEditActions::EditRedo), edit(&IEditActions::CanEditRedo));
    actlMain->defineAction({"actEditSelectAll", "Z&aznacz wszystko", "Zaznacz wszystko", {QKeySequence(Qt::CTRL | Qt::Key_A)}, "edit-select-all", kEdit},
                           editRun(&IEditActions::EditSelectAll), edit(&IEditActions::CanEditSelectAll));

    actlMain->defineAction({"actSearchFind", "&Znajdź...", "", {QKeySequence(Qt::CTRL | Qt::Key_F)}, "edit-find", kSearch},
                           searchRun(&ISearchActions::SearchFind), search(&ISearchActions::CanSearchFind));
    actlMain->defineAction({"actSearchFindNext", "Znajdź &następny", "", {QKeySequence(Qt::Key_F3)}, "", kSearch},
                           searchRun(&ISearchActions::SearchFindNext), search(&ISearchActions::CanSearchFindNext));
    actlMain->defineAction({"actSearchFindPrev", "Znajdź &poprzedni", "", {QKeySequence(Qt::SHIFT | Qt::Key_F3)}, "", kSearch},
                           searchRun(&ISearchActions::SearchFindPrev), search(&ISearchActions::CanSearchFindPrev));
    actlMain->defineAction({"actSearchReplace", "Z&astąp...", "", {}, "edit-find-replace", kSearch},
                           searchRun(&ISearchActions::SearchReplace), search(&ISearchActions::CanSearchReplace));
    // Has to come before the loop below, so that the sort commands start disabled too.
    createSortActions();
    // Every command starts disabled until its first update.
    for (QAction *action : actlMain->actions())
        action->setEnabled(false);
}

DocumentPrinter &TCommandsDataModule::SynPrint()
{
    // The printer belongs to the module, so the returned reference is valid as long as the module
    // lives.
    if (!m_synPrint)
        m_synPrint = std::make_unique<DocumentPrinter>();
    return *m_synPrint;
}

const HighlighterInfo *TCommandsDataModule::HighlighterForKind(int kind) const
{
    // Only -1 means no highlighter. Any other number without a case, such as 0 or 9, falls back to
    // HTML. The caller does not own the result.
    switch (kind) {
    case 1: return &Highlighter::Css();
    case 2: return &Highlighter::Php();
    case 3: return &Highlighter::JavaScript();
    case 4: return &Highlighter::Xml();
    case -1: return nullptr;
    default: return &Highlighter::Html();
    }
}

const HighlighterInfo *TCommandsDataModule::HighlighterForFile(const QString &fileName) const
{
    // An unnamed document has no extension to go by, so callers must expect null.
    if (fileName.isEmpty())
        return nullptr;
    return FindHighlighterForExtension(m_highlighters, fileExtension(fileName));
}

QString TCommandsDataModule::ExecuteOpenDialog(QWidget *parent)
{
    OpenDialogRequest request;
    request.folder = openFolder;
    request.filter = m_openFilter;
    request.filterIndex = openFilterIndex;
    // The result is tested in order: no choice, an empty name, then the folder check, which needs
    // a value to read and may show a message.
    const auto chosen = prompts().openFileName(parent, request);
    if (!chosen || chosen->isEmpty() || refusedForMissingFolder(*chosen, OpenDialogTitle, parent))
        return QString();
    return *chosen;
}

// On entry name is the document's present name, or empty for one not yet saved; it is replaced
// only when true is returned, so a cancelled or refused dialog leaves it as it was.
bool TCommandsDataModule::ExecuteSaveDialog(QString &name, const HighlighterInfo *highlighter, QWidget *parent)
{
    SaveDialogRequest request;
    // A named document offers its own folder and file name; for an unnamed one both stay unset in
    // the request.
    if (!name.isEmpty()) {
        const QFileInfo info(name);
        request.folder = QDir::cleanPath(info.absolutePath());
        request.fileName = info.fileName();
    }
    request.filter = highlighter ? highlighter->defaultFilter : QStringLiteral("Wszystkie pliki (*.*)|*.*|");
    request.defaultSuffix = QStringLiteral("htm");
    // No overwrite question is requested, so true may come back with the name of a file that
    // already exists.
    request.confirmOverwrite = false;
    if (!parent)
        parent = QApplication::activeWindow();
    const auto chosen = prompts().saveFileName(parent, request);
    if (!chosen || chosen->isEmpty() || refusedForMissingFolder(*chosen, SaveDialogTitle, parent))
        return false;
    // The absolute path no longer depends on the current folder. "/home/docs/page" then becomes
    // "/home/docs/page.htm", while "/home/docs/page.css" stays as it is.
    QString result = QFileInfo(*chosen).absoluteFilePath();
    // A name typed without an extension receives the default one, whatever the filter.
    if (QFileInfo(result).suffix().isEmpty())
        result += QStringLiteral(".htm");
    name = result;
    return true;
}
