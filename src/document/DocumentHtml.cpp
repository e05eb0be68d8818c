// The document's HTML authoring operations: each reads the selection (or the whole text)
// through the text adapter, lets a plain text function do the work and writes the result
// back as one undoable step.

#include "document/Document.h"

#include "document/DocumentShell.h"
#include "document/DocumentView.h"

#include "dialogs/Prompts.h"
#include "encoding/CodePageNames.h"
#include "editor/EditorWidget.h"
#include "encoding/CodePages.h"
#include "html/CodeReformat.h"
#include "html/LineSorting.h"
#include "html/LineTransforms.h"
#include "html/LineWrapping.h"
#include "html/PageSnippets.h"
#include "html/TagWrapping.h"
#include "html/TextOffsets.h"
#include "html/WordCleanup.h"

#include <QDateTime>
#include <QTabWidget> // completes the tab sheet declared with the form

#include <optional>

void replaceSelectionAtCaret(DocumentView &form, QString replacement)
{
    SciText text = form.text();
    std::optional<SciText::UndoStep> step;
    if (form.editorWidget()->caretVirtualSpace() > 0) {
        step.emplace(text);
        form.editorWidget()->fillVirtualSpace();
    }
    text.replaceSelection(std::move(replacement));
}

namespace {

// The selected text; with nothing selected, selects everything first.
QString SelectionOrAll(SciText &text)
{
    if (!text.hasSelection())
        text.selectAll();
    return text.selectedText();
}

// The commands below compute their result in one statement and replace the selection in
// the next, so that the text they read is freed before the control takes the new one.

// Keeps the view on the lines the user was looking at while a command rewrites a stretch
// of text that may reach far beyond them: the caret goes after the new text, but the view
// does not jump there. (Showing the end of a large document would also mean highlighting
// all of it at once.)
class KeptView {
public:
    explicit KeptView(SciText &text) : m_text(text), m_top(text.topLine()) {}
    ~KeptView() { m_text.setTopLine(m_top); }
    KeptView(const KeptView &) = delete;
    KeptView &operator=(const KeptView &) = delete;

private:
    SciText &m_text;
    int m_top;
};

} // namespace

void Document::insertTag(const QString &tag, const QString &attributes, bool withClosingTag, int caretBack)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const html::TagInsertion insertion =
        html::WrapInTag(text.selectedText(), tag, attributes, withClosingTag, caretBack);
    replaceSelectionAtCaret(*m_view, insertion.text);
    const qint64 caret = qMax<qint64>(text.selectionStart() - insertion.caretBack, 0);
    text.setSelectionStart(caret);
    text.setSelectionEnd(caret);
}

void Document::insertAnchor()
{
    if (!m_view)
        return;
    const QString selected = m_view->text().selectedText();
    const std::optional<QString> name = prompts().inputText(
        m_view, QStringLiteral("Wstawianie kotwicy"), QStringLiteral("Wpisz nazwę kotwicy:"), selected);
    if (!name)
        return;
    insertTag(QStringLiteral("A"), html::AnchorAttributes(*name), true, html::CaretBeforeClosingTag);
}

void Document::insertText(const QString &text)
{
    if (m_view)
        replaceSelectionAtCaret(*m_view, text);
}

void Document::insertPageSkeleton()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    // The page declares the code page the document is written in (bytes as read are
    // written as UTF-8, or as Windows-1250 when they were shown so), in lower case as the
    // skeleton has always spelled it.
    int codePage = m_view->codePage();
    if (codePage == CodePage::Undefined)
        codePage = writesUtf8(m_view->textLayout(), codePage) ? CodePage::Utf8 : CodePage::Windows1250;
    // Whatever the document held is gone for good: no undo history survives.
    text.loadUtf8(html::PageSkeletonText(codePageName(codePage).toLower()).toUtf8());
    // Nothing can bring the old text back, so nothing may make the new one count as saved.
    text.setModifiedUntilSaved();
    // Where the page's content goes.
    text.setCaretLineColumn(14, 1);
}

void Document::insertStyleSheetLink()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    for (int line = text.lineCount() - 1; line >= 0; --line) {
        if (html::ContainsHeadClose(text.line(line))) {
            text.insertLine(line, html::StyleSheetLinkLine());
            return;
        }
    }
    replaceSelectionAtCaret(*m_view, html::StyleSheetLinkLine());
}

void Document::insertEntity(const QString &name)
{
    insertText(html::EntityText(name));
}

void Document::tagSelectedLines(const QString &outerTag, const QString &itemTag, bool closeItems)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    replaceSelectionAtCaret(*m_view, html::TagSelectedLines(text.selectedText(), outerTag, itemTag, closeItems));
}

void Document::insertDateTime()
{
    insertText(html::DateTimeText(QDateTime::currentDateTime()));
}

void Document::selectionToUpperCase()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    if (text.hasSelection())
        text.replaceSelection(html::SelectionToUpperCase(text.selectedText()));
}

void Document::selectionToLowerCase()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    if (text.hasSelection())
        text.replaceSelection(html::SelectionToLowerCase(text.selectedText()));
}

void Document::goToLine(int line)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const int target = qMax(qMin(line, text.lineCount()), 1);
    text.setTopLine(target - 1);
    text.setCaretLineColumn(target, 1);
}

void Document::goToLineAndColumn(int line, int column)
{
    if (!m_view)
        return;
    EditorWidget *editor = m_view->editorWidget();
    const int lines = m_view->text().lineCount();
    const unsigned long index = static_cast<unsigned long>(qBound(1, line, qMax(1, lines)) - 1);
    const long position = editor->SendScintilla(QsciScintillaBase::SCI_FINDCOLUMN, index, long(qMax(0, column - 1)));
    editor->SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLEENFORCEPOLICY, index);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
    activateDocument();
    editor->setFocus();
}

void Document::cleanWordTable()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    QString selected = text.selectedText();
    if (selected.isEmpty()) {
        const QMessageBox::StandardButton answer = prompts().ask(
            m_view, QStringLiteral("Uwaga"),
            QStringLiteral("Nie zaznaczyłeś tekstu. Czy zaznaczyć wszystko i kontynuować?"),
            QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
        text.selectAll();
        selected = text.selectedText();
    }
    if (selected.isEmpty())
        return;
    text.replaceSelection(html::CleanWordTable(std::move(selected)));
}

void Document::removeTags()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    text.replaceSelection(html::RemoveTags(SelectionOrAll(text)));
}

void Document::reformatCode(int indentWidth)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    text.replaceSelection(html::ReformatCode(SelectionOrAll(text), indentWidth));
}

void Document::removeDoubleSpaces()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    text.replaceSelection(html::RemoveDoubleSpaces(SelectionOrAll(text)));
}

void Document::deleteEmptyLines()
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    text.replaceSelection(html::DeleteEmptyLines(SelectionOrAll(text)));
}

void Document::wrapToLineLength(int length)
{
    if (!m_view || length <= 0)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    if (!text.hasSelection())
        text.selectAll();
    // On the control's own UTF-8: no UTF-16 copy of what may be a very large text.
    text.replaceSelectionUtf8(html::WrapToLineLength(text.selectedUtf8(), length));
}

void Document::setTagCase(bool upper)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    text.selectAll();
    text.replaceSelection(html::SetTagCase(text.selectedText(), upper));
}

void Document::shiftIndent(int amount)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    // The view stays where it was, before selecting everything could move it.
    const KeptView view(text);
    if (!text.hasSelection())
        text.selectAll();
    // On the control's own UTF-8: no UTF-16 copy of what may be a very large text.
    const QByteArray shifted = html::ShiftIndent(text.selectedUtf8(), amount);
    const qint64 start = text.selectionStart();
    const qint64 startPosition = text.positionFromOffset(start);
    text.replaceSelectionUtf8(shifted);
    // The rewritten block stays selected.
    text.setSelectionStart(start);
    text.setSelectionEnd(text.offsetFromPosition(startPosition + shifted.size()));
}

void Document::sortLines(bool ascending)
{
    if (!m_view)
        return;
    SciText text = m_view->text();
    const KeptView view(text);
    std::optional<QString> sorted = html::SortLines(text.selectedText(), ascending);
    if (sorted)
        text.replaceSelection(std::move(*sorted));
}
