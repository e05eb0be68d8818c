// Search and replace in a document: the search operations of Document, the search and
// replace dialogs, repeated searches, and the question asked for every occurrence.

#include "document/Document.h"

#include "document/DocumentList.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"

#include "dialogs/Prompts.h"
#include "dialogs/LastSearch.h"
#include "dialogs/ReplaceQuestion.h"
#include "dialogs/ReplaceDialog.h"
#include "dialogs/SearchDialog.h"
#include "editor/EditorWidget.h"

#include <QPushButton>
#include <QTabWidget>

#include <memory>

// ---------------------------------------------------------------------------------------
// Document

bool Document::canFind() const { return m_view && !m_view->isEmpty(); }

bool Document::canFindNext() const
{
    // Repeating needs a search text entered before, in this document or any other.
    return canFind() && !m_view->documents().lastSearch().text.isEmpty();
}

bool Document::canFindPrevious() const { return canFindNext(); }

bool Document::canReplace() const { return canFind() && !m_view->editorWidget()->isReadOnly(); }

void Document::find()
{
    if (m_view)
        m_view->runSearchDialog(false);
}

void Document::findNext()
{
    if (m_view)
        m_view->searchOrReplace(false, false);
}

void Document::findPrevious()
{
    if (m_view)
        m_view->searchOrReplace(false, true);
}

void Document::replace()
{
    if (m_view)
        m_view->runSearchDialog(true);
}

// ---------------------------------------------------------------------------------------
// DocumentView

void DocumentView::runSearchDialog(bool replace)
{
    std::unique_ptr<SearchDialog> dialog(replace ? new ReplaceDialog(this) : new SearchDialog(this));
    dialog->loadFrom(m_documents.lastSearch());
    // Confirming puts the texts on top of their histories before the dialog closes.
    if (prompts().runDialog(*dialog) != QDialog::Accepted)
        return;
    dialog->storeInto(m_documents.lastSearch());
    dialog.reset();
    m_continueFromCaret = m_documents.lastSearch().fromCaret;
    // An empty search text keeps the settings and searches nothing.
    if (!m_documents.lastSearch().text.isEmpty())
        searchOrReplace(replace, m_documents.lastSearch().backwards);
}

void DocumentView::searchOrReplace(bool replace, bool backwards)
{
    const LastSearch search = m_documents.lastSearch();
    SearchOptions options;
    if (replace)
        options |= SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::Prompt;
    if (backwards)
        options |= SearchOption::Backwards;
    if (search.matchCase)
        options |= SearchOption::MatchCase;
    if (!m_continueFromCaret)
        options |= SearchOption::EntireScope;
    if (search.selectionOnly)
        options |= SearchOption::SelectionOnly;
    if (search.wholeWords)
        options |= SearchOption::WholeWord;

    const int found = searchReplace(*m_editor, search.text, search.replacement, options,
                                    [this](const QString &searchText, const QString &replacement, int line,
                                           int column) {
                                        return askReplace(searchText, replacement, line, column);
                                    });
    if (found == 0) {
        // No message: a beep, and the selection gives way to the caret on the side the
        // search went.
        prompts().beep();
        collapseSelection(*m_editor, backwards);
    }
    m_continueFromCaret = true;
    if (m_replaceQuestion)
        delete m_replaceQuestion.data();
}

ReplaceAnswer DocumentView::askReplace(const QString &searchText, const QString &replacement, int line,
                                                    int column)
{
    // Replacing a text by itself changes nothing: no need to ask.
    if (searchText == replacement)
        return ReplaceAnswer::Skip;

    // Where the occurrence is on the screen: its first character and the rows of its line.
    using Sci = QsciScintillaBase;
    const long lineStart = m_editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line - 1));
    const long position = m_editor->SendScintilla(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                                                   long(column - 1));
    const int x = int(m_editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(m_editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
    const int lineHeight = int(m_editor->SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line - 1)));
    const QPoint onScreen = m_editor->viewport()->mapToGlobal(QPoint(x, y));
    const QRect editorRect(mapToGlobal(QPoint(0, 0)), size());

    if (!m_replaceQuestion)
        m_replaceQuestion = new ReplaceQuestion(window());
    // Every question starts on "Tak", whichever button answered the one before.
    m_replaceQuestion->focusReplaceButton();
    m_replaceQuestion->positionNearMatch(editorRect, onScreen.x(), onScreen.y(),
                                                   onScreen.y() + lineHeight, searchText);
    switch (prompts().runDialog(*m_replaceQuestion)) {
    case ReplaceQuestion::Yes:
        return ReplaceAnswer::Replace;
    case ReplaceQuestion::No:
        return ReplaceAnswer::Skip;
    case ReplaceQuestion::YesToAll:
        return ReplaceAnswer::ReplaceAll;
    default:
        return ReplaceAnswer::Cancel;
    }
}
