/*
 * Ties an editor control to its document, its file and the shell. Loading fills the text and sets
 * the layout and code page that a later save encodes with; both record a disk stamp for the check
 * before overwriting. The control's signals keep the empty flag and the caption current, and its
 * undo notifications bring back the layout and code page. A document has to be set before edits,
 * captions and saves, which assert it. Closing asks about unsaved changes and only queues the
 * deletion; the destructor then takes the document off the list.
 */
#include "document/DocumentView.h"

#include "dialogs/Prompts.h"
#include "dialogs/SaveEncodingQuestion.h"
#include "editor/CharsetDeclarationWatch.h"
#include "document/Document.h"
#include "editor/DocumentCodePage.h"
#include "editor/DocumentFileReading.h"
#include "document/DocumentList.h"
#include "document/DocumentShell.h"
#include "document/DocumentTab.h"
#include "editor/EditorWidget.h"
#include "editor/Highlighters.h"
#include "editor/SpellingMarks.h"
#include "encoding/CodePages.h"
#include "encoding/FileWriting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <Qsci/qscilexer.h>

namespace {
// Without a slash lastIndexOf gives -1, so mid starts at 0 and returns the whole name;
// "/home/a/b.txt" gives "b.txt".
QString lastPathComponent(const QString &name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}
} // namespace


DocumentView::DocumentView(QWidget *parent, DocumentList &documents) : QWidget(parent), m_documents(documents)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editor = new EditorWidget(this);
    m_editor->setObjectName(QStringLiteral("editorWidget"));
    layout->addWidget(m_editor);
    setFocusProxy(m_editor);
    // The callback keeps a reference to the list, so the list has to outlive the control.
    m_editor->setCommandKeyFilter([&documents](const QKeySequence &key) { return documents.shell().isCommandKey(key); });
    m_spellingMarks = new SpellingMarks(
        m_editor, [&documents](const QString &language) { return documents.shell().spelling(language); });
    m_editor->setEditingAids(documents.shell().editingAids());

    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("m_contextMenu"));
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, &DocumentView::showContextMenu);

    connect(m_editor, &EditorWidget::contentChanged, this, &DocumentView::onTextChanged);
    // Scintilla sends the token given to SCI_ADDUNDOACTION back with SC_MOD_CONTAINER when that
    // step is undone or redone. Tokens outside the list are ignored.
    connect(m_editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char *, int, int, int, int, int, int token, int) {
                // An undone or redone change of the layout or the code page.
                if (!(type & QsciScintillaBase::SC_MOD_CONTAINER) || token < 1 || token > m_writeBackChanges.size())
                    return;
                // Token 3, for example, names the pair at index 2: its first half is the state
                // before the change, for undo, and its second the state after it, for redo.
                const auto &change = m_writeBackChanges.at(token - 1);
                if (type & QsciScintillaBase::SC_PERFORMED_UNDO)
                    restoreWriteBack(change.first);
                else if (type & QsciScintillaBase::SC_PERFORMED_REDO)
                    restoreWriteBack(change.second);
            });
    connect(m_editor, &EditorWidget::focusEntered, this, &DocumentView::onFocusEntered);
    connect(m_editor, &EditorWidget::focusLeft, this, &DocumentView::onFocusLeft);
    // Sent last, so that receivers find the editor, the spelling marks and the menu in place. The
    // document is still null here, since setDocument can only follow the constructor.
    emit m_documents.viewCreated(this);
}

DocumentView::~DocumentView()
{
    // The editor is a child widget and is destroyed only after this body, when the view's own
    // members are gone. A signal it sends then, such as losing the focus, must not reach the
    // handlers.
    m_editor->disconnect(this);
    releaseDocument();
}

void DocumentView::showContextMenu(const QPoint &at)
{
    // The standing commands are put in at the first opening and stay; they are the shell's own
    // actions, and a name it has no action for is skipped. Later openings change only the spelling
    // entries.
    if (m_contextMenu->isEmpty()) {
        const QStringList names = {"actEditUndo", "actEditRedo", "", "actEditCut", "actEditCopy",
                                   "actEditPaste", "actEditDelete", "", "actEditSelectAll"};
        for (const QString &name : names) {
            if (name.isEmpty())
                m_contextMenu->addSeparator();
            else if (QAction *action = m_documents.shell().action(name))
                m_contextMenu->addAction(action);
        }
    }
    // The word under the mouse (the keyboard's menu key opens the menu at the caret).
    long position = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                            static_cast<unsigned long>(at.x()), long(at.y()));
    // The control answers -1 when no character is close to the point.
    if (position < 0)
        position = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    addSpellingEntries(position);
    m_documents.shell().updateActions();
    // popup returns at once, so a chosen entry acts after this method has ended. The point is in
    // the editor's coordinates and has to be turned into screen coordinates.
    m_contextMenu->popup(m_editor->mapToGlobal(at));
}

SciText DocumentView::text() const
{
    return SciText(m_editor);
}

// While the text declares a code page, changing the document's own one does not alter what this
// returns, and so not what a save uses.
int DocumentView::codePage() const
{
    const int declared = CharsetDeclarationWatch::of(m_editor)->declaredCodePage();
    return declared != CodePage::Undefined ? declared : ownCodePage();
}

int DocumentView::ownCodePage() const
{
    return m_ownCodePage;
}

void DocumentView::setCodePage(int codePage)
{
    // Only the low byte is kept: -1 and 255 are both stored as 255.
    m_ownCodePage = codePage & 0xFF;
}

// Null when the view does not sit in a DocumentTab, or when the tab widget is already gone;
// callers then leave out the work on the tab.
QTabWidget *DocumentView::hostingTabs() const
{
    if (auto *tab = qobject_cast<DocumentTab *>(parentWidget()))
        return tab->tabs();
    return nullptr;
}

void DocumentView::showEditor()
{
    if (QTabWidget *pages = hostingTabs())
        pages->setCurrentWidget(parentWidget());
}

// True means that closing may go on: nothing was changed, the changes were saved, or the user
// chose not to save them. Cancelling the question, or a save that fails or is called off, gives
// false.
bool DocumentView::querySaveChanges()
{
    if (!m_editor->isModified())
        return true;
    Q_ASSERT(m_document);
    showEditor();
    prompts().beep();
    const QString fileName = m_document->fileName();
    // A document with no file on disk, new or deleted since, is named by its title.
    const QString name = !fileName.isEmpty() && QFileInfo::exists(fileName)
        ? lastPathComponent(fileName)
        : lastPathComponent(m_document->title());
    const QString text = QStringLiteral("Dokument o nazwie \"%1\" był zmieniany.\r\n\r\n"
                                        "Chcesz teraz zapisać wprowadzone zmiany?").arg(name);
    switch (prompts().ask(window(), QStringLiteral("Vyn"), text, QMessageBox::Warning,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return saveOrSaveAs();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

// Does nothing before setDocument or after releaseDocument has reset the pointer, so focus changes
// at those times are harmless to the list.
void DocumentView::setActive(bool active)
{
    if (!m_document)
        return;
    if (active)
        m_documents.setActive(m_document);
    else
        m_documents.clearActive(m_document.get());
}

bool DocumentView::saveOrSaveAs()
{
    Q_ASSERT(m_document);
    return m_document->fileName().isEmpty() ? saveUnderNewName() : writeFile();
}

bool DocumentView::writeFile()
{
    Q_ASSERT(m_document);
    return writeTo(m_document->fileName());
}

// The questions and the encoding come before the write, and the stamp and the modified flag change
// only after it. A refusal or an error at any step therefore returns with the document still
// counting as it did before.
bool DocumentView::writeTo(const QString &fileName)
{
    if (!confirmOverwriteIfChangedOnDisk(fileName))
        return false;
    const QByteArray utf8 = text().utf8();
    const int page = codePage();
    const bool unchanged = !m_editor->isModified();

    EncodedFile encoded = encodeDocumentText(utf8, m_layout, page, false, unchanged);
    // The first pass counts the characters that the code page cannot hold. If there are any, its
    // bytes are not used: once the user agrees, the text is encoded again with character
    // references allowed.
    if (encoded.unencodable > 0) {
        // Never drop a character silently: ask before anything is written.
        const int target = page == CodePage::Undefined ? CodePage::Windows1250 : page;
        if (!askWriteCharacterReferences(window(), lastPathComponent(fileName), target,
                                         findUnrepresentable(utf8, target)))
            return false;
        encoded = encodeDocumentText(utf8, m_layout, page, true, unchanged);
    }

    if (const auto reason = writeWholeFile(fileName, encoded.bytes)) {
        prompts().tell(window(), QStringLiteral("Błąd zapisu"),
                       QStringLiteral("Nie można zapisać pliku „%1”.\r\n\r\n%2").arg(fileName, *reason),
                       QMessageBox::Critical);
        return false;
    }
    // The stamp is made from the bytes just written, so that this save is not later taken for a
    // change made by another program.
    setDiskStamp(fileName, diskStampOf(fileName, encoded.bytes));
    m_documents.shell().noteFileUsed(fileName);
    text().setModified(false);
    return true;
}

bool DocumentView::saveUnderNewName()
{
    Q_ASSERT(m_document);
    QString name = m_document->fileName();
    if (!m_documents.shell().askSaveFileName(name, m_highlighter, window()))
        return false;
    // The document takes the new name (and its number and highlighter go) only once the
    // file was written: a failed save leaves the document as it was.
    if (!writeTo(name))
        return false;
    // The name has to be set first, because the caption and the choice of highlighter are both
    // worked out from it.
    m_document->setFileName(name);
    refreshCaption();
    pickHighlighter();
    return true;
}

void DocumentView::refreshCaption()
{
    Q_ASSERT(m_document);
    // Noted even when there is no tab to label: onTextChanged compares with it to see whether an
    // edit has changed the declared page.
    m_captionCodePage = codePage();
    const QString title = m_document->title();
    if (QTabWidget *pages = hostingTabs()) {
        // The index is -1 while the page is not among the tabs; the caption is then left for a
        // later call, such as the one at the first show.
        const int index = pages->indexOf(parentWidget());
        if (index >= 0) {
            pages->setTabText(index, title);
            pages->setTabToolTip(index, m_document->fileName().isEmpty() ? title : m_document->fileName());
        }
    }
}

void DocumentView::pickHighlighter()
{
    Q_ASSERT(m_document);
    setHighlighter(m_documents.shell().highlighterForFile(m_document->fileName()));
}

// A null highlighter leaves plain text without a lexer.
void DocumentView::setHighlighter(const HighlighterInfo *highlighter)
{
    m_highlighter = highlighter;
    QsciLexer *old = m_editor->lexer();
    if (highlighter) {
        m_editor->setLexer(createLexer(*highlighter, m_editor));
    } else {
        m_editor->setLexer(nullptr);
    }
    // The control does not delete a lexer that it is made to give up, so each change of
    // highlighter would leave one behind. This waits until the new one is set, when the control no
    // longer uses the old.
    if (old && old != m_editor->lexer())
        old->deleteLater();
    // A lexer brings fonts for its own styles, so the editor's font is applied again over them.
    const QFont font = m_editor->font();
    m_editor->setEditorFont(font.family(), font.pointSize());
}

// An undo step stores the layout and the code page together, so the half that stays the same is
// passed on as it is. It is the document's own page, not codePage(), or a page declared in the
// text would be stored as its own.
void DocumentView::changeTextLayoutUndoably(const TextLayout &layout)
{
    changeWriteBackUndoably({layout, ownCodePage()});
}

void DocumentView::changeCodePageUndoably(int codePage)
{
    changeWriteBackUndoably({m_layout, codePage});
}

void DocumentView::restoreWriteBack(const WriteBack &writeBack)
{
    m_layout = writeBack.layout;
    if (writeBack.codePage != ownCodePage()) {
        setCodePage(writeBack.codePage);
        refreshCaption(); // the title shows the code page
    }
}

void DocumentView::changeWriteBackUndoably(const WriteBack &writeBack)
{
    // The state before is read here, ahead of restoreWriteBack, which overwrites it. The pair is
    // appended before the undo action is added, so the list's size is its token: 1 for the first.
    // Pairs must keep their places, since tokens in the undo history point to them.
    m_writeBackChanges.append({{m_layout, ownCodePage()}, writeBack});
    restoreWriteBack(writeBack);
    // UNDO_MAY_COALESCE lets this action join the undo step before it, so that one undo takes back
    // the text change and this one together.
    m_editor->SendScintilla(QsciScintillaBase::SCI_ADDUNDOACTION,
                             static_cast<unsigned long>(m_writeBackChanges.size()),
                             long(QsciScintillaBase::UNDO_MAY_COALESCE));
    // Leaving the save point this way is not announced by the control.
    if (m_editor->SendScintilla(QsciScintillaBase::SCI_GETMODIFY) && !m_editor->isModified())
        emit m_editor->SCN_SAVEPOINTLEFT();
}

bool DocumentView::loadFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.exists()) {
        // A missing file gives an empty document that carries the name.
        text().loadUtf8({});
        m_layout = TextLayout();
        setCodePage(CodePage::Undefined);
        // The empty stamp records that there was no file when the name was taken.
        setDiskStamp(fileName, {});
        return true;
    }
    SciText t = text();
    OpenedDocumentFile opened;
    bool begun = false;
    // Runs only when the loading of text really starts. If the file fails before that, begun stays
    // false and the text already in the control is left alone.
    const auto begin = [&](qint64 size) {
        begun = true;
        t.beginLoad(size);
    };
    const QString reason =
        openDocumentFile(fileName, {begin, [&](QByteArrayView piece) { t.appendLoaded(piece); }}, opened);
    // A started load is ended even after a reading error, hence before the reason is looked at.
    if (begun)
        t.endLoad();
    if (!reason.isEmpty()) {
        if (begun) // a reading error half way: nothing of the file is kept
            t.loadUtf8({});
        if (error)
            *error = reason;
        return false;
    }
    // Reached only on success: after an error the stamp, layout and code page keep their earlier
    // values.
    setDiskStamp(fileName, opened.stamp);
    m_layout = opened.layout;
    setCodePage(opened.codePage);
    // A large page without a declaration is not searched for one a second time.
    if (!opened.declarationLine)
        CharsetDeclarationWatch::of(m_editor)->textLoadedWithoutDeclaration();
    // Offsets of later commands stay cheap in large files.
    text().offsetFromPosition(0);
    return true;
}

void DocumentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes each time the tab is brought to the front; only the first one sets the
    // font and the caption, so later ones leave the editor's font as it is.
    if (!m_shownOnce) {
        m_shownOnce = true;
        prepareFirstShow();
    }
}

void DocumentView::prepareFirstShow()
{
    const QFont font = m_documents.shell().editorFont();
    m_editor->setEditorFont(font.family(), font.pointSize());
    refreshCaption();
}

void DocumentView::closeEvent(QCloseEvent *event)
{
    // Close query: while the program shuts down the document closes without a question.
    if (!m_documents.closingWithoutQuestions() && !querySaveChanges()) {
        // An ignored event makes close() return false, and the view stays open.
        event->ignore();
        return;
    }
    event->accept();
    // A tab releases itself later, with this view.
    if (auto *tab = qobject_cast<DocumentTab *>(parentWidget())) {
        // Deleting the tab here would destroy this view inside its own event handler, so the call
        // waits for the event loop. The view goes with the tab as its child, which is why
        // deleteLater is not called as well.
        QMetaObject::invokeMethod(tab, &DocumentTab::release, Qt::QueuedConnection);
        return;
    }
    deleteLater();
}

void DocumentView::releaseDocument()
{
    // Has to come first, because setActive does nothing once the document pointer is null.
    setActive(false);
    if (!m_document)
        return;
    // This reference keeps the document alive through detachView and remove, and until m_document
    // is null; if it is the last one, the document is destroyed at the end of this method.
    const std::shared_ptr<Document> held = m_document;
    held->detachView();
    m_documents.remove(held.get());
    m_document.reset();
}

void DocumentView::onTextChanged()
{
    Q_ASSERT(m_document);
    if (!m_document)
        return;
    // Every line empty means the text holds nothing but line breaks; the common case is
    // decided without reading the text.
    const SciText t = text();
    const qint64 bytes = t.byteLength();
    const int lines = t.lineCount();
    bool empty = true;
    // A line break takes at most two bytes, so a text of nothing but breaks cannot be longer than
    // this. Three lines with 7 bytes must hold something else, as 7 > 6; three lines with 4 bytes
    // may be just two CR LF pairs and are read. What is read is thus at most two bytes per line.
    if (bytes > 2 * qint64(lines)) {
        empty = false;
    } else {
        const QByteArray all = t.utf8();
        for (char c : all)
            if (c != '\r' && c != '\n') {
                empty = false;
                break;
            }
    }
    m_empty = empty;
    // A declaration typed, pasted or put in by a command: the title shows what it declares.
    if (codePage() != m_captionCodePage)
        refreshCaption();
}

void DocumentView::onFocusEntered()
{
    setActive(true);
    // The setting belongs to the shell, so a change made while another document had the focus is
    // taken up here.
    m_editor->setShowSpecialChars(m_documents.shell().specialCharactersShown());
}

void DocumentView::onFocusLeft()
{
    setActive(false);
}

