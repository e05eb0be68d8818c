// The document's code-page operations: recoding its bytes, changing its code page (with the
// charset of its META line), and detecting the code page its text declares.

#include "document/Document.h"

#include "document/DocumentShell.h"
#include "document/DocumentView.h"

#include "encoding/CodePageNames.h"
#include "encoding/ByteRecoding.h"
#include "encoding/CharsetDeclaration.h"
#include "encoding/CodePageCommand.h"
#include "encoding/CodePages.h"

#include <QTabWidget>

namespace {

constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF", 3);

// Replaces the whole text as one undoable step; the caret keeps its line and column and the
// view its first line, as far as the new text allows.
void replaceWholeText(Document &editor, SciText &text, const QByteArray &utf8)
{
    const QPoint caret = editor.caretPosition();
    const int top = text.topLine();
    text.setText(QString::fromUtf8(utf8));
    text.setCaretLineColumn(caret.y(), caret.x());
    text.setTopLine(top);
}

// Recodes the document's bytes. A document of code page 255 holds the bytes as read (UTF-8
// or, when they were not well-formed UTF-8, Windows-1250) and shows the result by the same
// rule; a document of code page 0, 1 or 2 is seen as Windows-1250 bytes and shown so.
void recodeDocument(Document &editor, ByteRecoding recoding)
{
    DocumentView &form = *editor.view();
    SciText text = form.text();
    const bool asRead = form.codePage() == CodePage::Undefined;
    TextLayout layout = form.textLayout();
    const bool bytesAreUtf8 = asRead && !layout.undefinedAsWindows1250;

    const QByteArray before = text.utf8();
    // A byte-order mark is part of the bytes as read, so it is recoded with them.
    const bool withMark = bytesAreUtf8 && layout.utf8ByteOrderMark;
    RecodedText recoded =
        recodeText(withMark ? QByteArray(Utf8ByteOrderMark.data(), 3) + before : before, bytesAreUtf8, recoding, asRead);
    if (asRead) {
        layout.undefinedAsWindows1250 = recoded.shownAsWindows1250;
        if (withMark) {
            layout.utf8ByteOrderMark = !recoded.shownAsWindows1250 && recoded.utf8.startsWith(Utf8ByteOrderMark);
            if (layout.utf8ByteOrderMark)
                recoded.utf8.remove(0, Utf8ByteOrderMark.size());
        }
    }
    // The new text and how it is read back are one undo step: undone, the old bytes come
    // back exactly.
    if (recoded.utf8 != before) {
        const SciText::UndoStep step(text);
        replaceWholeText(editor, text, recoded.utf8);
        if (asRead)
            form.changeTextLayoutUndoably(layout);
    } else if (asRead && layout != form.textLayout()) {
        // The same characters, written back as other bytes: a step of its own, which the
        // typing before it does not join.
        const SciText::UndoStep step(text);
        form.changeTextLayoutUndoably(layout);
    } else {
        text.setModified(true);
    }
}

// Rewrites the first charset declaration of the text as one undoable step.
void rewriteDeclaration(Document &editor, SciText &text, int source, int destination)
{
    const QByteArray utf8 = text.utf8();
    const auto rewrite = rewriteCharsetDeclaration(utf8, codePageName(source), codePageName(destination));
    if (!rewrite || rewrite->newLine == rewrite->oldLine)
        return;
    const QPoint caret = editor.caretPosition();
    const int top = text.topLine();
    text.setSelectionStart(text.offsetFromPosition(rewrite->start));
    text.setSelectionEnd(text.offsetFromPosition(rewrite->end));
    text.replaceSelection(rewrite->newLine);
    text.setCaretLineColumn(caret.y(), caret.x());
    text.setTopLine(top);
}

} // namespace

void Document::convertIsoToWin()
{
    if (m_view)
        recodeDocument(*this, ByteRecoding::IsoToWin);
}

void Document::convertUtf8ToWin()
{
    if (m_view)
        recodeDocument(*this, ByteRecoding::Utf8ToWin);
}

void Document::convertWinToIso()
{
    if (m_view)
        recodeDocument(*this, ByteRecoding::WinToIso);
}

void Document::convertWinToUtf8()
{
    if (m_view)
        recodeDocument(*this, ByteRecoding::WinToUtf8);
}

void Document::changeCodePage(int source, int destination, bool changeCharset)
{
    if (!m_view)
        return;
    const CodePageChange change = planCodePageChange(source, destination, changeCharset);
    switch (change.kind) {
    case CodePageChange::Kind::Nothing:
        return;
    case CodePageChange::Kind::RecodeBytes:
        recodeDocument(*this, change.recoding);
        break;
    case CodePageChange::Kind::SetCodePage: {
        // The text stays as it is; the next save writes it in the new code page. The code
        // page and the declaration change in one undoable step (which also marks the
        // document modified), so that undo never leaves the text declaring one code page
        // while the document is written in another.
        SciText text = m_view->text();
        const SciText::UndoStep step(text);
        if (change.rewriteDeclaration)
            rewriteDeclaration(*this, text, source, destination);
        m_view->changeCodePageUndoably(change.newCodePage);
        break;
    }
    }
    m_view->refreshCaption();
}

int Document::declaredCodePage() const
{
    return m_view ? detectCodePageInUtf8(m_view->text().utf8()) : CodePage::Undefined;
}
