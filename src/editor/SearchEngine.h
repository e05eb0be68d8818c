#pragma once
// Search and replace over an editor control, built on the control's search-in-target
// primitives so that the matching rules are the control's own: its search with letter
// case, its notion of whole words. Without letter case the control would fold ASCII
// letters only; there the comparison uses Unicode case folding (FoldedTextSearch), so that
// "Łódź" finds "łódź".
// The control works in UTF-8: every position here is a byte position.

#include <QFlags>
#include <QString>
#include <functional>

class QsciScintilla;

enum class SearchOption {
    MatchCase = 0x01,
    WholeWord = 0x02,
    Backwards = 0x04,
    EntireScope = 0x08,   // the whole scope instead of starting (or ending) at the caret
    SelectionOnly = 0x10, // the scope is the selection, when there is one
    Replace = 0x20,
    ReplaceAll = 0x40,    // with Replace: every occurrence in the scope, not just the first
    Prompt = 0x80,        // with Replace: ask before each replacement
};
Q_DECLARE_FLAGS(SearchOptions, SearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(SearchOptions)

// The answer for one occurrence during a replace run.
enum class ReplaceAnswer { Cancel, Skip, Replace, ReplaceAll };

// Asked for each occurrence (which is selected at that moment) during a replace run with
// Prompt: the search text, the replacement, and the occurrence's line and column (both
// counted from 1, the column in characters).
using ReplaceConfirmation = std::function<ReplaceAnswer(const QString &searchText,
                                                        const QString &replacement,
                                                        int line, int column)>;

// Searches `editor` for `searchText` and returns how many occurrences were found (0 when
// there is none; an empty search text finds nothing).
// - Without Replace: stops at the first occurrence and selects it, the caret after it
//   forwards and before it backwards, so that the same search repeated goes on past it.
// - With Replace: visits the occurrences in the scope in the search direction (all of them
//   with ReplaceAll, else only the first), replacing each one or, with Prompt, asking
//   `confirm` first. "Replace all" answers replace that occurrence and every further one
//   without asking; "cancel" stops and keeps what was replaced. The whole run is one
//   undoable step. Replacing without asking is done in one pass and reaches the control
//   as a single change (one textChanged()), with the same result as replacing the
//   occurrences one after the other.
// The scope is the selection with SelectionOnly (when something is selected), else the
// whole document. With EntireScope the search covers all of it; without, a forward search
// starts at the caret and a backward search ends there (outside a selection-only scope
// the selected text itself is passed over: forwards the search starts at its end,
// backwards it ends at its start).
int searchReplace(QsciScintilla &editor, const QString &searchText, const QString &replacement,
                  SearchOptions options, const ReplaceConfirmation &confirm = {});

// Collapses the selection onto its start or its end and puts the caret there.
void collapseSelection(QsciScintilla &editor, bool ontoStart);
