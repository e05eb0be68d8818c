// The document's part in the view options.

#include "document/Document.h"

#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"
#include "editor/FoldMargin.h"

#include <QTabWidget>

void Document::applySpecialChars()
{
    if (m_view)
        m_view->editorWidget()->setShowSpecialChars(m_shell.specialCharactersShown());
}

void Document::applyEditingAids()
{
    if (m_view)
        m_view->editorWidget()->setEditingAids(m_shell.editingAids());
}

void Document::toggleFoldAtCaret()
{
    // A missing fold margin counts like a missing view: the command then does nothing.
    if (m_view && m_view->editorWidget()->foldMargin())
        m_view->editorWidget()->foldMargin()->toggleBlockAtCaret();
}

void Document::foldAll()
{
    if (m_view && m_view->editorWidget()->foldMargin())
        m_view->editorWidget()->foldMargin()->foldAll();
}

void Document::unfoldAll()
{
    if (m_view && m_view->editorWidget()->foldMargin())
        m_view->editorWidget()->foldMargin()->unfoldAll();
}

qint64 Document::caretOffset() const
{
    if (!m_view)
        return 0;
    const SciText text = m_view->text();
    // Scintilla gives the caret as a byte position; the adapter turns it into the kind of offset
    // that restoreView takes back.
    return text.offsetFromPosition(m_view->editorWidget()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

int Document::firstVisibleLine() const
{
    if (!m_view)
        return 0;
    EditorWidget *editor = m_view->editorWidget();
    const long shown = editor->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    return int(editor->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(shown)));
}

void Document::restoreView(qint64 caretOffset, int firstVisibleLine)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    // The text may be shorter than when the offset was taken: 500 in a text of length 120 becomes
    // 120.
    text.setSelectionStart(qBound<qint64>(0, caretOffset, text.length()));
    // Set after the caret, so that this line decides the final scroll position.
    text.setTopLine(qBound(0, firstVisibleLine, text.lineCount() - 1));
}
