/*
 * Creates the document commands and supplies what documents share: the printer, spelling,
 * highlighters, file dialogs and editing aids. Each command finds the active document when it is
 * triggered or its enable rule runs, so one set of actions serves every document. The open dialog
 * starts in the folder last passed to noteFileUsed, and both file dialogs refuse a name in a
 * missing folder. Changes to spelling or editing aids are passed on to all open documents.
 */
#include "app/Commands.h"

#include "app/SpellChecking.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/Prompts.h"
#include "document/Document.h"
#include "document/DocumentList.h"
#include "document/DocumentView.h"
#include "editor/SpellingMarks.h"
#include "integration/DocumentPrinter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
// A document named in a folder that does not exist could never be saved: such a name is
// refused as the dialog refuses it, whatever dialog supplied it.
bool refusedForMissingFolder(const QString &fileName, const QString &dialogTitle, QWidget *parent)
{
    const QString missing = missingFolderOf(fileName);
    if (missing.isEmpty())
        return false;
    // The user is told here, so callers only have to give up when the result is true.
    prompts().tell(parent, dialogTitle, missingFolderText(missing), QMessageBox::Warning);
    return true;
}
} // namespace

// The order matters: createActions needs m_actions, and the open filter is built from
// m_highlighters once that is filled. Objects created with this as parent are deleted by QObject,
// not by hand.
Commands::Commands(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("commands"));
    m_actions = new ActionList(QStringLiteral("documentActions"), this);
    m_documents = new DocumentList(*this, this);
    m_spellChecking = new SpellChecking(this);
    connect(m_spellChecking, &SpellChecking::spellingChanged, this, &Commands::spellingChanged);
    createActions();

    collectHighlighters(Highlighter::components(), m_highlighters, false);
    // A filter is a run of "description|patterns|" pairs. Each piece ends with a bar, so pieces
    // can be joined without a separator; dropping one would shift descriptions and patterns
    // against each other.
    m_openFilter = QStringLiteral(
                       "Wszystkie obsługiwane (*.htm;*.html;*.css;*.php;*.php3;*.phtml;*.inc;*.js;*.xml;*.xsd;*.xsl;*.xslt;*.dtd;*.vyn)"
                       "|*.htm;*.html;*.css;*.php;*.php3;*.phtml;*.inc;*.js;*.xml;*.xsd;*.xsl;*.xslt;*.dtd;*.vyn|")
        + buildHighlighterFilter(m_highlighters)
        + QStringLiteral("Pliki projektów (*.vyn)|*.vyn|")
        + QStringLiteral("Wszystkie pliki (*.*)|*.*|");
}

Commands::~Commands() = default;

std::shared_ptr<Document> Commands::activeDocument() const
{
    return m_documents->active();
}

QAction *Commands::action(const QString &name) const
{
    return m_actions->action(name);
}

// Asks the lists of the whole program, not just m_actions, so a shortcut defined elsewhere counts
// as well.
bool Commands::isCommandKey(const QKeySequence &key) const
{
    return ActionList::anyClaimsKey(key);
}

void Commands::updateActions()
{
    ActionList::updateAllLists();
}

Spelling *Commands::spelling(const QString &language)
{
    return m_spellChecking->spelling(language);
}

// A document can be without a view, and then has no marks to recheck; it is passed over.
void Commands::spellingChanged()
{
    for (int i = 0; i < m_documents->count(); ++i)
        if (const auto document = m_documents->at(i); document && document->view())
            document->view()->spellingMarks()->recheck();
}

// Only the folder is kept, and runOpenDialog starts there next time. A name without a slash clears
// it.
void Commands::noteFileUsed(const QString &fileName)
{
    m_workFolder = folderWithSeparator(fileName);
}

// Keeps the slash: "/home/x/a.htm" gives "/home/x/", and "/a.htm" gives "/". A name with no slash
// gives an empty string.
QString folderWithSeparator(const QString &fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

// Pairs each command with a Document operation and a rule. The when and run helpers take member
// function pointers, so a new command needs only the two names.
void Commands::createActions()
{
    // A command runs on the active document, held while it runs (it may close itself);
    // without one, it is disabled.
    const auto when = [this](auto query) {
        // The lambda outlives this function, so the query is captured by value. The && settles the
        // case of no document before the pointer is used.
        return [this, query]() {
            const auto document = activeDocument();
            return document && (document.get()->*query)();
        };
    };
    const auto run = [this](auto operation) {
        // The document is looked up at each run, not when the action is defined, so the command
        // follows whichever document is active.
        return [this, operation]() {
            if (const auto document = activeDocument())
                (document.get()->*operation)();
        };
    };
    // For commands that need a document but have no query of their own, such as Save as, Close and
    // Select all.
    const auto whenActive = [this]() { return activeDocument() != nullptr; };
    const QString kFile = QStringLiteral("File"), kEdit = QStringLiteral("Edit"), kSearch = QStringLiteral("Search");

    m_actions->defineAction({"actFileSave", "Zapi&sz", "Zapisz w pliku", {QKeySequence(Qt::CTRL | Qt::Key_S)}, "document-save", kFile},
                           run(&Document::save), when(&Document::canSave));
    m_actions->defineAction({"actFileSaveAs", "Zapisz &jako...", "Zapisz w pliku jako...", {}, "document-save-as", kFile},
                           run(&Document::saveAs), whenActive);
    m_actions->defineAction({"actFileClose", "&Zamknij", "Zamknij dokument", {QKeySequence(Qt::CTRL | Qt::Key_W)}, "document-close", kFile},
                           run(&Document::closeDocument), whenActive);
    m_actions->defineAction({"actFilePrint", "&Drukuj...", "Drukuj dokument", {}, "document-print", kFile},
                           run(&Document::print), whenActive);

    m_actions->defineAction({"actEditCut", "Wy&tnij", "Wytnij zaznaczenie do schowka", {QKeySequence(Qt::CTRL | Qt::Key_X)}, "edit-cut", kEdit},
                           run(&Document::cut), when(&Document::canCut));
    m_actions->defineAction({"actEditCopy", "&Kopiuj", "Kopiuj zaznaczenie do schowka", {QKeySequence(Qt::CTRL | Qt::Key_C)}, "edit-copy", kEdit},
                           run(&Document::copy), when(&Document::canCopy));
    m_actions->defineAction({"actEditPaste", "&Wklej", "Wklej zawartość schowka", {QKeySequence(Qt::CTRL | Qt::Key_V)}, "edit-paste", kEdit},
                           run(&Document::paste), when(&Document::canPaste));
    m_actions->defineAction({"actEditDelete", "&Usuń", "Usuń zaznaczenie", {}, "edit-delete", kEdit},
                           run(&Document::deleteSelection), when(&Document::canDelete));
    m_actions->defineAction({"actEditUndo", "&Cofnij", "Cofnij edycję", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, "edit-undo", kEdit},
                           run(&Document::undo), when(&Document::canUndo));
    m_actions->defineAction({"actEditRedo", "&Ponów", "Powtórz edycję", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "edit-redo", kEdit},
                           run(&Document::redo), when(&Document::canRedo));
    m_actions->defineAction({"actEditSelectAll", "Z&aznacz wszystko", "Zaznacz wszystko", {QKeySequence(Qt::CTRL | Qt::Key_A)}, "edit-select-all", kEdit},
                           run(&Document::selectAll), whenActive);

    // With an empty hint defineAction falls back to the caption without its mark, so the tool tip
    // reads "Znajdź...".
    m_actions->defineAction({"actSearchFind", "&Znajdź...", "", {QKeySequence(Qt::CTRL | Qt::Key_F)}, "edit-find", kSearch},
                           run(&Document::find), when(&Document::canFind));
    m_actions->defineAction({"actSearchFindNext", "Znajdź &następny", "", {QKeySequence(Qt::Key_F3)}, "", kSearch},
                           run(&Document::findNext), when(&Document::canFindNext));
    m_actions->defineAction({"actSearchFindPrev", "Znajdź &poprzedni", "", {QKeySequence(Qt::SHIFT | Qt::Key_F3)}, "", kSearch},
                           run(&Document::findPrevious), when(&Document::canFindPrevious));
    m_actions->defineAction({"actSearchReplace", "Z&astąp...", "", {}, "edit-find-replace", kSearch},
                           run(&Document::replace), when(&Document::canReplace));
    // Called before the loop below, so that whatever it adds to m_actions starts disabled too.
    createSortActions();
    // Every command starts disabled until its first update.
    for (QAction *action : m_actions->actions())
        action->setEnabled(false);
}

// Made on first use and then kept, so settings made in the print dialog are still in the object at
// the next print.
DocumentPrinter &Commands::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<DocumentPrinter>();
    return *m_printer;
}

void Commands::print(QsciScintillaBase &control, const QString &fileName, QWidget *parent)
{
    DocumentPrinter &documentPrinter = printer();
    // The dialog works on the same printer object that then prints; when it returns false nothing
    // is printed.
    if (prompts().printSetup(parent, &documentPrinter))
        documentPrinter.printDocument(control, fileName, QDateTime::currentDateTime());
}

// -1 is the one kind that means no highlighter. Any other unlisted number, such as 0 or 7, gives
// HTML, so callers must check for null only where -1 can occur.
const HighlighterInfo *Commands::highlighterForKind(int kind) const
{
    switch (kind) {
    case 1: return &Highlighter::css();
    case 2: return &Highlighter::php();
    case 3: return &Highlighter::javaScript();
    case 4: return &Highlighter::xml();
    case -1: return nullptr;
    default: return &Highlighter::html();
    }
}

const HighlighterInfo *Commands::highlighterForFile(const QString &fileName) const
{
    if (fileName.isEmpty())
        return nullptr;
    return findHighlighterForExtension(m_highlighters, fileExtension(fileName));
}

// An empty result covers a cancelled dialog, an empty name and a missing folder alike. The work
// folder is not changed here; that is left to noteFileUsed.
QString Commands::runOpenDialog(QWidget *parent)
{
    OpenDialogRequest request;
    request.folder = m_workFolder;
    request.filter = m_openFilter;
    const auto chosen = prompts().openFileName(parent, request);
    if (!chosen || chosen->isEmpty() || refusedForMissingFolder(*chosen, OpenDialogTitle, parent))
        return QString();
    return *chosen;
}

// name is both the suggestion and the answer. It is written only on success, so after false the
// caller still has the old name.
bool Commands::askSaveFileName(QString &name, const HighlighterInfo *highlighter, QWidget *parent)
{
    SaveDialogRequest request;
    // A document without a name leaves folder and file name at the request's defaults. cleanPath
    // resolves dots, so "/a/b/../c" is offered as "/a/c".
    if (!name.isEmpty()) {
        const QFileInfo info(name);
        request.folder = QDir::cleanPath(info.absolutePath());
        request.fileName = info.fileName();
    }
    request.filter = highlighter ? highlighter->defaultFilter : QStringLiteral("Wszystkie pliki (*.*)|*.*|");
    request.defaultSuffix = QStringLiteral("htm");
    // The name may still gain ".htm" below, so a question about overwriting asked in the dialog
    // could concern a different file from the one returned.
    request.confirmOverwrite = false;
    if (!parent)
        parent = QApplication::activeWindow();
    const auto chosen = prompts().saveFileName(parent, request);
    if (!chosen || chosen->isEmpty() || refusedForMissingFolder(*chosen, SaveDialogTitle, parent))
        return false;
    // Made absolute first, so the name returned does not depend on a later change of the current
    // folder. "/a/page" becomes "/a/page.htm", while "/a/notes.v2" has a suffix and stays.
    QString result = QFileInfo(*chosen).absoluteFilePath();
    // A name typed without an extension receives the default one, whatever the filter.
    if (QFileInfo(result).suffix().isEmpty())
        result += QStringLiteral(".htm");
    name = result;
    return true;
}

void Commands::setEditingAids(const EditingAids &aids)
{
    // Stored before the loop: applyEditingAids takes no argument, so a document that asks for the
    // aids here must already find the new ones.
    m_editingAids = aids;
    for (int i = 0; i < m_documents->count(); ++i)
        if (const auto document = m_documents->at(i))
            document->applyEditingAids();
}
