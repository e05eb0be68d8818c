// Search and replace in a document: the search operations of TEditor, the search and
// replace dialogs, repeated searches, and the question asked for every occurrence.

#include "editor/frmEditor.h"

#include "app/Prompts.h"
#include "dialogs/SearchHistory.h"
#include "dialogs/dlgConfirmReplace.h"
#include "dialogs/dlgReplaceText.h"
#include "dialogs/dlgSearchText.h"
#include "editor/SynEdit.h"

#include <QPushButton>
#include <QTabWidget>

#include <memory>

// ---------------------------------------------------------------------------------------
// TEditor: ISearchActions

bool TEditor::CanSearchFind() const { return Form && !DocumentEmpty; }

bool TEditor::CanSearchFindNext() const
{
    // Repeating needs a search text entered before, in this document or any other.
    return Form && !DocumentEmpty && !lastSearch().Text.isEmpty();
}

bool TEditor::CanSearchFindPrev() const { return CanSearchFindNext(); }

bool TEditor::CanSearchReplace() const { return Form && !ReadOnly && !DocumentEmpty; }

void TEditor::SearchFind()
{
    if (Form)
        Form->RunSearchDialog(false);
}

void TEditor::SearchFindNext()
{
    if (Form)
        Form->SearchOrReplace(false, false);
}

void TEditor::SearchFindPrev()
{
    if (Form)
        Form->SearchOrReplace(false, true);
}

void TEditor::SearchReplace()
{
    if (Form)
        Form->RunSearchDialog(true);
}

// ---------------------------------------------------------------------------------------
// TEditorForm

void TEditorForm::RunSearchDialog(bool replace)
{
    std::unique_ptr<TTextSearchDialog> dialog(replace ? new TTextReplaceDialog(this) : new TTextSearchDialog(this));
    dialog->loadFrom(lastSearch());
    // Confirming puts the texts on top of their histories before the dialog closes.
    if (prompts().runDialog(*dialog) != QDialog::Accepted)
        return;
    dialog->storeInto(lastSearch());
    dialog.reset();
    ContinueFromCaret = lastSearch().FromCaret;
    // An empty search text keeps the settings and searches nothing.
    if (!lastSearch().Text.isEmpty())
        SearchOrReplace(replace, lastSearch().Backwards);
}

void TEditorForm::SearchOrReplace(bool replace, bool backwards)
{
    const LastSearch search = lastSearch();
    SearchOptions options;
    if (replace)
        options |= SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::Prompt;
    if (backwards)
        options |= SearchOption::Backwards;
    if (search.MatchCase)
        options |= SearchOption::MatchCase;
    if (!ContinueFromCaret)
        options |= SearchOption::EntireScope;
    if (search.SelectionOnly)
        options |= SearchOption::SelectionOnly;
    if (search.WholeWords)
        options |= SearchOption::WholeWord;

    const int found = searchReplace(*SynEditor, search.Text, search.Replacement, options,
                                    [this](const QString &searchText, const QString &replacement, int line,
                                           int column) {
                                        return SynEditorReplaceText(searchText, replacement, line, column);
                                    });
    if (found == 0) {
        // No message: a beep, and the selection gives way to the caret on the side the
        // search went.
        prompts().beep();
        collapseSelection(*SynEditor, backwards);
    }
    ContinueFromCaret = true;
    if (ConfirmReplaceDialog)
        delete ConfirmReplaceDialog.data();
}

TSynReplaceAction TEditorForm::SynEditorReplaceText(const QString &searchText, const QString &replacement, int line,
                                                    int column)
{
    // Replacing a text by itself changes nothing: no need to ask.
    if (searchText == replacement)
        return raSkip;

    // Where the occurrence is on the screen: its first character and the rows of its line.
    using Sci = QsciScintillaBase;
    const long lineStart = SynEditor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line - 1));
    const long position = SynEditor->SendScintilla(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                                                   long(column - 1));
    const int x = int(SynEditor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(SynEditor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
    const int lineHeight = int(SynEditor->SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line - 1)));
    const QPoint onScreen = SynEditor->viewport()->mapToGlobal(QPoint(x, y));
    const QRect editorRect(mapToGlobal(QPoint(0, 0)), size());

    if (!ConfirmReplaceDialog)
        ConfirmReplaceDialog = new TConfirmReplaceDialog(window());
    // Every question starts on "Tak", whichever button answered the one before.
    ConfirmReplaceDialog->btnReplace->setFocus();
    ConfirmReplaceDialog->PositionNearMatch(editorRect, onScreen.x(), onScreen.y(), onScreen.y() + lineHeight,
                                            searchText);
    switch (prompts().runDialog(*ConfirmReplaceDialog)) {
    case TConfirmReplaceDialog::Yes:
        return raReplace;
    case TConfirmReplaceDialog::No:
        return raSkip;
    case TConfirmReplaceDialog::YesToAll:
        return raReplaceAll;
    default:
        return raCancel;
    }
}
