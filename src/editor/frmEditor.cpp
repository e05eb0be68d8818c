/*
 * Carries an open document from loading through editing to saving, printing and closing. TEditor
 * is the side the rest of the program talks to; it passes the work to its TEditorForm, which holds
 * the control and reads and writes the file. The form keeps the TEditor by shared pointer and
 * clears its Form pointer when destroyed, so a TEditor can outlive its form and tests Form before
 * using it. Signals of the control keep the status flags, the caption and the active document
 * globals up to date.
 */
#include "editor/frmEditor.h"

#include "app/ActionList.h"
#include "app/FileWriting.h"
#include "app/Prompts.h"
#include "app/SharedState.h"
#include "app/dmCommands.h"
#include "editor/CaretColumn.h"
#include "editor/CharsetDeclarationWatch.h"
#include "editor/DocumentCodePage.h"
#include "editor/DocumentEvents.h"
#include "editor/DocumentFileReading.h"
#include "editor/Highlighters.h"
#include "editor/SynEdit.h"
#include "encoding/CodePages.h"
#include "encoding/SaveEncodingQuestion.h"
#include "integration/DocumentPrinter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <Qsci/qscilexer.h>

namespace {
// One flag for all forms: while it is set, closeEvent skips the question about unsaved changes.
bool g_shuttingDown = false;

QString lastPathComponent(const QString &name)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}
} // namespace

// ---------------------------------------------------------------------------------------
// TEditor

TEditor::TEditor(TEditorForm *form) : Form(form)
{
    Q_ASSERT(form);
}

TEditor::~TEditor() = default;

void TEditor::SetFileName(const QString &name)
{
    if (name == FileName)
        return;
    FileName = name;
    // A named document needs no number, so it goes back for reuse; -1 stands for "no number held".
    if (UntitledNumber != -1) {
        if (CommandsDataModule)
            CommandsDataModule->ReleaseUntitledNumber(UntitledNumber);
        UntitledNumber = -1;
    }
}

void TEditor::SetEditorFont(const QString &name, int size)
{
    if (Form)
        Form->SynEditor->setEditorFont(name, size);
}

void TEditor::ActivateDocument()
{
    if (Form)
        Form->ShowEditor();
}

bool TEditor::ConfirmClose()
{
    // Without a form there is no text left to lose, so closing is allowed.
    return Form ? Form->QuerySaveChanges() : true;
}

bool TEditor::HasEditorForm() const
{
    return !Form.isNull();
}

void TEditor::CloseDocument()
{
    if (!FileName.isEmpty() && CommandsDataModule)
        CommandsDataModule->AddRecentFile(FileName);
    if (UntitledNumber != -1 && CommandsDataModule)
        CommandsDataModule->ReleaseUntitledNumber(UntitledNumber);
    if (Form)
        Form->close();
}

QPoint TEditor::GetCaretPosition() const
{
    // Otherwise x is the column and y the line, both counted from 1: a caret at the very start
    // gives (1, 1), so -1 cannot be mistaken for a place in the text.
    if (!Form)
        return {-1, -1};
    // (QsciScintilla::getCursorPosition steps through the line character by character.)
    const long caret = Form->SynEditor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int line = int(Form->SynEditor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                        static_cast<unsigned long>(caret)));
    const long lineStart = Form->SynEditor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // Remembered between calls: this runs at every idle moment, also in very long lines.
    const long column = CaretColumnCache::of(Form->SynEditor)->column(lineStart, caret);
    // A caret past the end of its line counts the columns beyond the end too.
    return {int(column + Form->SynEditor->caretVirtualSpace()) + 1, line + 1};
}

QString TEditor::GetModeText() const
{
    if (!Form)
        return {};
    if (Form->SynEditor->isReadOnly())
        return QStringLiteral("Tylko do odczytu");
    return Form->SynEditor->overwriteMode() ? QStringLiteral("Zastępowanie") : QStringLiteral("Wstawianie");
}

QString TEditor::GetFileName() const
{
    return FileName;
}

QString TEditor::GetTitle()
{
    QString title;
    if (!FileName.isEmpty()) {
        title = lastPathComponent(FileName);
    } else {
        // The number is drawn when a title is first asked for and then kept, so that later calls
        // give the same name.
        if (UntitledNumber == -1 && CommandsDataModule)
            UntitledNumber = CommandsDataModule->AllocUntitledNumber();
        title = QStringLiteral("bez_nazwy%1").arg(UntitledNumber);
    }
    const int codePage = GetCodePage();
    // Page 255 adds nothing to the title; a lower one adds the first three characters of its name
    // in brackets.
    if (codePage < 255)
        title = QStringLiteral("%1 (%2)").arg(title, codePageName(codePage).left(3));
    return title;
}

bool TEditor::IsModified() const
{
    return Form && Form->SynEditor->isModified();
}

qint64 TEditor::GetTextSize() const
{
    if (!Form)
        return 0;
    // Every line, the last included, followed by CR LF; kept cheap for idle-time use
    // (the control's character index keeps the length).
    const SciText text = Form->text();
    const qint64 length = text.length();
    // The 2 stands for the CR LF after the last line, so a length of 3 is reported as 5. A text of
    // length 0 on a single line counts as 0, not 2.
    return length == 0 && text.lineCount() <= 1 ? 0 : length + 2;
}

bool TEditor::OpenFile(const QString &fileName, QString *error)
{
    // The name must be in place before PickHighlighter runs, which chooses by the document's file
    // name.
    FileName = fileName;
    if (!Form)
        return true;
    // The highlighter and the font go in before the text: set afterwards, the highlighter
    // would colour the whole file at once, and a new font would lay out again what the
    // control has laid out (a very long line takes seconds).
    Form->PickHighlighter();
    const QFont font = sharedEditorFont();
    SetEditorFont(font.family(), font.pointSize());
    if (!Form->loadFile(fileName, error))
        return false;
    WorkPath = folderWithSeparator(fileName);
    Form->text().setModified(false);
    Form->RefreshCaption();
    return true;
}

int TEditor::GetCodePage() const
{
    return Form ? Form->codePage() : 0;
}

void TEditor::SaveDocument()
{
    FileSave();
}

void TEditor::SelectHighlighter(int kind)
{
    if (Form && CommandsDataModule)
        Form->setHighlighter(CommandsDataModule->HighlighterForKind(kind));
}

// SelectionAvailable, ReadOnly and Modified are copies that SynEditorStatusChange refreshes;
// paste, undo and redo ask the control itself.
bool TEditor::CanEditCopy() const { return Form && SelectionAvailable; }
bool TEditor::CanEditCut() const { return Form && SelectionAvailable && !ReadOnly; }
bool TEditor::CanEditDelete() const { return CanEditCut(); }
bool TEditor::CanEditPaste() const
{
    return Form && Form->SynEditor->SendScintilla(QsciScintillaBase::SCI_CANPASTE) != 0;
}
bool TEditor::CanEditRedo() const
{
    return Form && !Form->SynEditor->isReadOnly() && Form->SynEditor->isRedoAvailable();
}
bool TEditor::CanEditSelectAll() const { return bool(Form); }
bool TEditor::CanEditUndo() const
{
    return Form && !Form->SynEditor->isReadOnly() && Form->SynEditor->isUndoAvailable();
}
void TEditor::EditCopy() { if (Form) Form->SynEditor->copy(); }
void TEditor::EditCut() { if (Form) Form->SynEditor->cut(); }
void TEditor::EditDelete() { if (Form) Form->text().replaceSelection(QString()); }
void TEditor::EditPaste() { if (Form) Form->SynEditor->paste(); }
void TEditor::EditRedo() { if (Form) Form->SynEditor->redo(); }
void TEditor::EditSelectAll() { if (Form) Form->text().selectAll(); }
void TEditor::EditUndo() { if (Form) Form->SynEditor->undo(); }

bool TEditor::CanFileClose() const { return bool(Form); }
bool TEditor::CanFilePrint() const { return bool(Form); }
// A document without a name can be saved even when unchanged, since it has no file yet.
bool TEditor::CanFileSave() const { return Form && (Modified || FileName.isEmpty()); }
bool TEditor::CanFileSaveAs() const { return bool(Form); }
void TEditor::FileClose() { CloseDocument(); }
void TEditor::FilePrint()
{
    if (!Form || !CommandsDataModule)
        return;
    DocumentPrinter &printer = CommandsDataModule->SynPrint();
    if (!prompts().printSetup(Form->window(), &printer))
        return;
    printer.printDocument(*Form->SynEditor, FileName, QDateTime::currentDateTime());
}

void TEditor::FileSave()
{
    if (!Form)
        return;
    if (!FileName.isEmpty())
        Form->SaveOrSaveAs();
    else
        Form->SaveUnderNewName();
}

void TEditor::FileSaveAs()
{
    if (Form)
        Form->SaveUnderNewName();
}

// The search operations are in frmEditorSearch.cpp.

// ---------------------------------------------------------------------------------------
// TEditorForm

TEditorForm::TEditorForm(QWidget *owner) : QWidget(owner)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SynEditor = new TSynEdit(this);
    SynEditor->setObjectName(QStringLiteral("SynEditor"));
    layout->addWidget(SynEditor);
    // Focus given to the form goes on to the control, whose focusEntered signal makes the document
    // the active one.
    setFocusProxy(SynEditor);

    pmnuEditor = new QMenu(this);
    pmnuEditor->setObjectName(QStringLiteral("pmnuEditor"));
    SynEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEditor, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The menu is filled at the first request and reused afterwards. An empty name puts in a
        // separator, and a name without an action is passed over.
        if (pmnuEditor->isEmpty() && CommandsDataModule) {
            const QStringList names = {"actEditUndo", "actEditRedo", "", "actEditCut", "actEditCopy",
                                       "actEditPaste", "actEditDelete", "", "actEditSelectAll"};
            for (const QString &name : names) {
                if (name.isEmpty())
                    pmnuEditor->addSeparator();
                else if (QAction *action = CommandsDataModule->actlMain->action(name))
                    pmnuEditor->addAction(action);
            }
        }
        ActionList::updateAllLists();
        pmnuEditor->popup(SynEditor->mapToGlobal(at));
    });

    connect(SynEditor, &TSynEdit::contentChanged, this, &TEditorForm::SynEditorChange);
    connect(SynEditor, &QsciScintilla::selectionChanged, this, &TEditorForm::SynEditorStatusChange);
    connect(SynEditor, &QsciScintilla::modificationChanged, this, &TEditorForm::SynEditorStatusChange);
    connect(SynEditor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char *, int, int, int, int, int, int token, int) {
                // An undone or redone change of the layout or the code page.
                if (!(type & QsciScintillaBase::SC_MOD_CONTAINER) || token < 1 || token > m_writeBackChanges.size())
                    return;
                // Tokens count from 1 and the list from 0, so token 3 means entry 2. Each entry
                // holds the state before the change, which undo restores, and the state after it,
                // which redo restores.
                const auto &change = m_writeBackChanges.at(token - 1);
                if (type & QsciScintillaBase::SC_PERFORMED_UNDO)
                    restoreWriteBack(change.first);
                else if (type & QsciScintillaBase::SC_PERFORMED_REDO)
                    restoreWriteBack(change.second);
            });
    connect(SynEditor, &TSynEdit::focusEntered, this, &TEditorForm::SynEditorEnter);
    connect(SynEditor, &TSynEdit::focusLeft, this, &TEditorForm::SynEditorExit);
    // Sent last, when the control, the menu and the connections exist. The constructor does not
    // set Editor.
    emit DocumentEvents::instance().formCreated(this);
}

TEditorForm::~TEditorForm()
{
    // The control is a child widget and is deleted only after this destructor's body, when the
    // form's own members are already gone; a signal it sent then would reach a half-destroyed
    // form.
    SynEditor->disconnect(this);
    FormDestroy();
}

SciText TEditorForm::text() const
{
    return SciText(SynEditor);
}

int TEditorForm::codePage() const
{
    // A page declared in the text wins over the one kept in the control's Tag, so typing a
    // declaration changes how the document is saved without setCodePage being called.
    const int declared = CharsetDeclarationWatch::of(SynEditor)->declaredCodePage();
    return declared != CodePage::Undefined ? declared : ownCodePage();
}

int TEditorForm::ownCodePage() const
{
    return SynEditor->Tag;
}

void TEditorForm::setCodePage(int codePage)
{
    // Only the low byte is kept: -1 would be read back as 255.
    SynEditor->Tag = codePage & 0xFF;
}

void TEditorForm::setShuttingDown(bool shuttingDown)
{
    g_shuttingDown = shuttingDown;
}

bool TEditorForm::shuttingDown()
{
    return g_shuttingDown;
}

QTabWidget *TEditorForm::hostingPageControl() const
{
    if (auto *sheet = qobject_cast<TEditorTabSheet *>(parentWidget()))
        return sheet->pageControl();
    return nullptr;
}

void TEditorForm::ShowEditor()
{
    if (Kind == ekMDIChild) {
        raise();
        activateWindow();
        return;
    }
    if (QTabWidget *pages = hostingPageControl())
        pages->setCurrentWidget(parentWidget());
}

// True means the document may close: nothing was changed, the user declined to save, or saving
// succeeded. Cancel and a failed or abandoned save both give false, so the text stays open.
bool TEditorForm::QuerySaveChanges()
{
    if (!SynEditor->isModified())
        return true;
    Q_ASSERT(Editor);
    ShowEditor();
    prompts().beep();
    const QString fileName = Editor->FileName;
    // The file name is used only while that file exists on disk; otherwise the question shows the
    // title, code page included.
    const QString name = !fileName.isEmpty() && QFileInfo::exists(fileName)
        ? lastPathComponent(fileName)
        : lastPathComponent(Editor->GetTitle());
    const QString text = QStringLiteral("Dokument o nazwie \"%1\" był zmieniany.\r\n\r\n"
                                        "Chcesz teraz zapisać wprowadzone zmiany?").arg(name);
    switch (prompts().ask(window(), QStringLiteral("Vyn"), text, QMessageBox::Warning,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return SaveOrSaveAs();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TEditorForm::SetActive(bool active)
{
    if (!Editor)
        return;
    if (active) {
        ActiveEditor = Editor;
        ActiveEditActions = Editor;
        ActiveFileActions = Editor;
        ActiveSearchActions = Editor;
        return;
    }
    // Only globals that still point at this document are cleared. Another document may have become
    // active in the meantime, and a late call for this one must not take that away.
    const TEditor *self = Editor.get();
    if (ActiveEditor.get() == static_cast<const IEditor *>(self))
        ActiveEditor.reset();
    if (ActiveEditActions.get() == static_cast<const IEditActions *>(self))
        ActiveEditActions.reset();
    if (ActiveFileActions.get() == static_cast<const IFileActions *>(self))
        ActiveFileActions.reset();
    if (ActiveSearchActions.get() == static_cast<const ISearchActions *>(self))
        ActiveSearchActions.reset();
}

bool TEditorForm::SaveOrSaveAs()
{
    Q_ASSERT(Editor);
    return Editor->FileName.isEmpty() ? SaveUnderNewName() : WriteFile();
}

bool TEditorForm::WriteFile()
{
    Q_ASSERT(Editor);
    return writeTo(Editor->FileName);
}

// Stamp, work path and modified flag change only after the write has succeeded; every refusal or
// error returns false before that and leaves them as they were. SaveUnderNewName relies on this to
// keep the old name after a failed save.
bool TEditorForm::writeTo(const QString &fileName)
{
    if (!confirmOverwriteIfChangedOnDisk(fileName))
        return false;
    const QByteArray utf8 = text().utf8();
    const int page = codePage();
    const bool unchanged = !SynEditor->isModified();

    // The first run is made without character references (false). Only if it reports characters
    // the page cannot hold, and the user agrees, does a second run with true replace the result.
    EncodedFile encoded = encodeDocumentText(utf8, m_layout, page, false, unchanged);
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
    // The stamp is taken anew so that it describes the bytes just written, not those loaded or
    // saved before.
    setDiskStamp(fileName, diskStampOf(fileName, encoded.bytes));
    WorkPath = folderWithSeparator(fileName);
    text().setModified(false);
    return true;
}

bool TEditorForm::SaveUnderNewName()
{
    Q_ASSERT(Editor);
    QString name = Editor->FileName;
    if (!CommandsDataModule || !CommandsDataModule->ExecuteSaveDialog(name, m_highlighter, window()))
        return false;
    // The document takes the new name (and its number and highlighter go) only once the
    // file was written: a failed save leaves the document as it was.
    if (!writeTo(name))
        return false;
    // The name is set first because the caption and the choice of highlighter below are both
    // worked out from Editor->FileName.
    Editor->SetFileName(name);
    RefreshCaption();
    PickHighlighter();
    return true;
}

void TEditorForm::RefreshCaption()
{
    Q_ASSERT(Editor);
    // Remembers which page the title was made with, so that SynEditorChange rebuilds the title
    // only when the page differs and not at every keystroke.
    m_captionCodePage = codePage();
    const QString title = Editor->GetTitle();
    if (Kind == ekTabSheet) {
        if (QTabWidget *pages = hostingPageControl()) {
            const int index = pages->indexOf(parentWidget());
            if (index >= 0) {
                pages->setTabText(index, title);
                pages->setTabToolTip(index, Editor->FileName.isEmpty() ? title : Editor->FileName);
            }
        }
    } else if (Kind == ekMDIChild) {
        setWindowTitle(title + QStringLiteral(" - Vyn"));
    }
}

void TEditorForm::PickHighlighter()
{
    Q_ASSERT(Editor);
    if (CommandsDataModule)
        setHighlighter(CommandsDataModule->HighlighterForFile(Editor->FileName));
}

void TEditorForm::setHighlighter(const HighlighterInfo *highlighter)
{
    m_highlighter = highlighter;
    QsciLexer *old = SynEditor->lexer();
    if (highlighter) {
        SynEditor->setLexer(createLexer(*highlighter, SynEditor));
    } else {
        SynEditor->setLexer(nullptr);
    }
    // setLexer does not delete the lexer it replaces, so the old one is released here, once the
    // control has moved to the new one.
    if (old && old != SynEditor->lexer())
        old->deleteLater();
    // A lexer brings fonts of its own for its styles, so the editor's font is applied again after
    // every switch.
    const QFont font = SynEditor->font();
    SynEditor->setEditorFont(font.family(), font.pointSize());
}

void TEditorForm::changeTextLayoutUndoably(const TextLayout &layout)
{
    changeWriteBackUndoably({layout, ownCodePage()});
}

void TEditorForm::changeCodePageUndoably(int codePage)
{
    changeWriteBackUndoably({m_layout, codePage});
}

// Serves a new change as well as undo and redo. It records no undo action itself, which is why the
// SCN_MODIFIED handler can call it.
void TEditorForm::restoreWriteBack(const WriteBack &writeBack)
{
    m_layout = writeBack.layout;
    if (writeBack.codePage != ownCodePage()) {
        setCodePage(writeBack.codePage);
        RefreshCaption(); // the title shows the code page
    }
}

void TEditorForm::changeWriteBackUndoably(const WriteBack &writeBack)
{
    // The old state must be captured before restoreWriteBack overwrites it. Entries may not be
    // removed or reordered while the undo history still holds tokens for them, because a token is
    // just a place in this list.
    m_writeBackChanges.append({{m_layout, ownCodePage()}, writeBack});
    restoreWriteBack(writeBack);
    // The size after the append serves as the token: the first change gets 1 and lies at index 0.
    // UNDO_MAY_COALESCE lets the control join the action with neighbouring edits into one undo
    // step.
    SynEditor->SendScintilla(QsciScintillaBase::SCI_ADDUNDOACTION,
                             static_cast<unsigned long>(m_writeBackChanges.size()),
                             long(QsciScintillaBase::UNDO_MAY_COALESCE));
    // Leaving the save point this way is not announced by the control.
    if (SynEditor->SendScintilla(QsciScintillaBase::SCI_GETMODIFY) && !SynEditor->isModified())
        emit SynEditor->SCN_SAVEPOINTLEFT();
}

bool TEditorForm::loadFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.exists()) {
        // A missing file gives an empty document that carries the name.
        text().loadUtf8({});
        m_layout = TextLayout();
        setCodePage(CodePage::Undefined);
        setDiskStamp(fileName, {});
        return true;
    }
    SciText t = text();
    OpenedDocumentFile opened;
    // Tells whether beginLoad was called, and so whether endLoad is due. A file that fails before
    // its first piece leaves the control's text untouched.
    bool begun = false;
    const auto begin = [&](qint64 size) {
        begun = true;
        t.beginLoad(size);
    };
    const QString reason =
        openDocumentFile(fileName, {begin, [&](QByteArrayView piece) { t.appendLoaded(piece); }}, opened);
    if (begun)
        t.endLoad();
    if (!reason.isEmpty()) {
        if (begun) // a reading error half way: nothing of the file is kept
            t.loadUtf8({});
        if (error)
            *error = reason;
        return false;
    }
    // Reached only after the whole file was read; a failed load keeps the former stamp, layout and
    // code page.
    setDiskStamp(fileName, opened.stamp);
    m_layout = opened.layout;
    setCodePage(opened.codePage);
    // Offsets of later commands stay cheap in large files.
    text().offsetFromPosition(0);
    return true;
}

void TEditorForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes again whenever the form reappears, for example on a change of tab, but
    // the first-time setup must run once only.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TEditorForm::FormShow()
{
    const QFont font = sharedEditorFont();
    SynEditor->setEditorFont(font.family(), font.pointSize());
    RefreshCaption();
}

void TEditorForm::closeEvent(QCloseEvent *event)
{
    // Close query: while the program shuts down the document closes without a question.
    if (!g_shuttingDown && !QuerySaveChanges()) {
        // An ignored event keeps the form open; this is how Cancel or a failed save stops the
        // closing.
        event->ignore();
        return;
    }
    event->accept();
    // Close handler: a tab sheet releases itself later, with this form; other kinds free
    // the form.
    if (Kind == ekTabSheet) {
        if (auto *sheet = qobject_cast<TEditorTabSheet *>(parentWidget())) {
            // Queued, because releaseSheet deletes the sheet together with this form, which is
            // still inside its own closeEvent.
            QMetaObject::invokeMethod(sheet, &TEditorTabSheet::releaseSheet, Qt::QueuedConnection);
            return;
        }
    }
    deleteLater();
}

void TEditorForm::FormDestroy()
{
    // Must come before Editor is reset: SetActive does nothing without it, and the globals would
    // go on holding a document that has no form.
    SetActive(false);
    if (!Editor)
        return;
    // This copy keeps the document alive until it has been unregistered, whatever other references
    // are dropped on the way. Form is cleared first, so whoever still holds the document finds it
    // without a form.
    std::shared_ptr<TEditor> held = Editor;
    held->Form = nullptr;
    if (EditorFactory)
        EditorFactory->UnregisterEditor(held.get());
    Editor.reset();
}

void TEditorForm::SynEditorChange()
{
    Q_ASSERT(Editor);
    if (!Editor)
        return;
    // Every line empty means the text holds nothing but line breaks; the common case is
    // decided without reading the text.
    const SciText t = text();
    const qint64 bytes = t.byteLength();
    const int lines = t.lineCount();
    bool empty = true;
    // A line break takes at most two bytes, so more than two bytes a line proves that there is
    // other text: 7 bytes in 3 lines cannot all be breaks. Shorter texts, such as a lone "a", have
    // to be read.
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
    Editor->DocumentEmpty = empty;
    // A declaration typed, pasted or put in by a command: the title shows what it declares.
    if (codePage() != m_captionCodePage)
        RefreshCaption();
}

void TEditorForm::SynEditorStatusChange()
{
    Q_ASSERT(Editor);
    if (!Editor)
        return;
    Editor->SelectionAvailable = SynEditor->hasSelectedText();
    Editor->ReadOnly = SynEditor->isReadOnly();
    Editor->Modified = SynEditor->isModified();
}

void TEditorForm::SynEditorEnter()
{
    SetActive(true);
    // Applied on every entry, so that a setting changed while another document had the focus takes
    // effect here.
    SynEditor->setShowSpecialChars(specialCharsEnabled());
}

void TEditorForm::SynEditorExit()
{
    SetActive(false);
}

// ---------------------------------------------------------------------------------------
// TEditorTabSheet

TEditorTabSheet::TEditorTabSheet(QTabWidget *pageControl) : QWidget(pageControl), m_pageControl(pageControl)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TEditorTabSheet::releaseSheet()
{
    // Takes the child form along and, as Qt does for a deleted page, drops the tab. Nothing may
    // touch the sheet afterwards, so call this from the event loop and not from the form's own
    // handlers.
    delete this;
}
