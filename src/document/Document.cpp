#include "document/Document.h"

#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "editor/CaretColumn.h"
#include "editor/EditorWidget.h"
#include "encoding/CodePageNames.h"

#include <QFileInfo>

Document::Document(DocumentView *view, DocumentShell &shell) : m_view(view), m_shell(shell)
{
    Q_ASSERT(view);
}

Document::~Document() = default;

DocumentView *Document::view() const
{
    return m_view;
}

void Document::setFileName(const QString &name)
{
    if (name == m_fileName)
        return;
    m_fileName = name;
    if (m_untitledNumber != -1) {
        m_shell.releaseUntitledNumber(m_untitledNumber);
        m_untitledNumber = -1;
    }
}

void Document::setEditorFont(const QString &name, int size)
{
    if (m_view)
        m_view->editorWidget()->setEditorFont(name, size);
}

void Document::activateDocument()
{
    if (m_view)
        m_view->showEditor();
}

bool Document::confirmClose()
{
    return m_view ? m_view->querySaveChanges() : true;
}

void Document::closeDocument()
{
    if (!m_fileName.isEmpty())
        m_shell.addRecentFile(m_fileName);
    if (m_untitledNumber != -1)
        m_shell.releaseUntitledNumber(m_untitledNumber);
    if (m_view)
        m_view->close();
}

QPoint Document::caretPosition() const
{
    if (!m_view)
        return {-1, -1};
    // (QsciScintilla::getCursorPosition steps through the line character by character.)
    const long caret = m_view->editorWidget()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int line = int(m_view->editorWidget()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                        static_cast<unsigned long>(caret)));
    const long lineStart = m_view->editorWidget()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // Remembered between calls: this runs at every idle moment, also in very long lines.
    const long column = CaretColumnCache::of(m_view->editorWidget())->column(lineStart, caret);
    // A caret past the end of its line counts the columns beyond the end too.
    return {int(column + m_view->editorWidget()->caretVirtualSpace()) + 1, line + 1};
}

QString Document::modeText() const
{
    if (!m_view)
        return {};
    if (m_view->editorWidget()->isReadOnly())
        return QStringLiteral("Tylko do odczytu");
    return m_view->editorWidget()->overwriteMode() ? QStringLiteral("Zastępowanie") : QStringLiteral("Wstawianie");
}

QString Document::title()
{
    QString title;
    if (!m_fileName.isEmpty()) {
        title = QFileInfo(m_fileName).fileName();
    } else {
        if (m_untitledNumber == -1)
            m_untitledNumber = m_shell.allocateUntitledNumber();
        title = QStringLiteral("bez_nazwy%1").arg(m_untitledNumber);
    }
    const int written = codePage();
    if (written < 255)
        title = QStringLiteral("%1 (%2)").arg(title, codePageName(written).left(3));
    return title;
}

bool Document::isModified() const
{
    return m_view && m_view->editorWidget()->isModified();
}

qint64 Document::textSize() const
{
    if (!m_view)
        return 0;
    // Every line, the last included, followed by CR LF; kept cheap for idle-time use
    // (the control's character index keeps the length).
    const SciText text = m_view->text();
    const qint64 length = text.length();
    return length == 0 && text.lineCount() <= 1 ? 0 : length + 2;
}

bool Document::openFile(const QString &fileName, QString *error)
{
    // A tab shown before its file is read was titled with an untitled number: it goes back.
    setFileName(fileName);
    if (!m_view)
        return true;
    // The highlighter and the font go in before the text: set afterwards, the highlighter
    // would colour the whole file at once, and a new font would lay out again what the
    // control has laid out (a very long line takes seconds).
    m_view->pickHighlighter();
    const QFont font = m_shell.editorFont();
    setEditorFont(font.family(), font.pointSize());
    if (!m_view->loadFile(fileName, error))
        return false;
    m_shell.noteFileUsed(fileName);
    m_view->text().setModified(false);
    m_view->refreshCaption();
    return true;
}

int Document::codePage() const
{
    return m_view ? m_view->codePage() : 0;
}

void Document::selectHighlighter(int kind)
{
    if (m_view)
        m_view->setHighlighter(m_shell.highlighterForKind(kind));
}

bool Document::canCopy() const { return m_view && m_view->editorWidget()->hasSelectedText(); }
bool Document::canCut() const { return canCopy() && !m_view->editorWidget()->isReadOnly(); }
bool Document::canDelete() const { return canCut(); }
bool Document::canPaste() const
{
    return m_view && m_view->editorWidget()->SendScintilla(QsciScintillaBase::SCI_CANPASTE) != 0;
}
bool Document::canRedo() const
{
    return m_view && !m_view->editorWidget()->isReadOnly() && m_view->editorWidget()->isRedoAvailable();
}
bool Document::canUndo() const
{
    return m_view && !m_view->editorWidget()->isReadOnly() && m_view->editorWidget()->isUndoAvailable();
}
void Document::copy() { if (m_view) m_view->editorWidget()->copy(); }
void Document::cut() { if (m_view) m_view->editorWidget()->cut(); }
void Document::deleteSelection() { if (m_view) m_view->text().replaceSelection(QString()); }
void Document::paste() { if (m_view) m_view->editorWidget()->paste(); }
void Document::redo() { if (m_view) m_view->editorWidget()->redo(); }
void Document::selectAll() { if (m_view) m_view->text().selectAll(); }
void Document::undo() { if (m_view) m_view->editorWidget()->undo(); }

bool Document::canSave() const { return m_view && (isModified() || m_fileName.isEmpty()); }
void Document::print()
{
    if (m_view)
        m_shell.print(*m_view->editorWidget(), m_fileName, m_view->window());
}

void Document::save()
{
    if (!m_view)
        return;
    if (!m_fileName.isEmpty())
        m_view->saveOrSaveAs();
    else
        m_view->saveUnderNewName();
}

void Document::saveAs()
{
    if (m_view)
        m_view->saveUnderNewName();
}

void Document::detachView()
{
    m_view = nullptr;
}
