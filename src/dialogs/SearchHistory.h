#pragma once
// The search settings shared by every document for the whole run, and the rules for the
// lists of texts the user has entered in the search and replace dialogs.

#include <QString>
#include <QStringList>

// Search state shared by all documents; not saved between runs. Every field starts false
// or empty.
struct LastSearch {
    bool backwards = false;      // direction chosen in the dialog
    bool matchCase = false;
    bool fromCaret = false;      // a search started from the dialog begins at the caret
    bool selectionOnly = false;
    bool wholeWords = false;
    QString text;                // the last search text
    QString textHistory;         // entered search texts, newest first, CR LF joined
    QString replacement;         // the last replacement (may be empty)
    QString replacementHistory;  // entered non-empty replacements, newest first, CR LF joined
};

// The one instance shared by every document of this run.
LastSearch &lastSearch();

namespace SearchHistory {

// How many entries a stored history keeps.
constexpr int MaxEntries = 10;

// Puts `text` at the top of `entries`, removing any entry equal to it regardless of letter
// case. An empty text leaves the list as it is.
QStringList addEntry(QStringList entries, const QString &text);

// The stored form: the first MaxEntries entries joined by CR LF, no break after the last.
QString join(const QStringList &entries);

// The entries of a stored history, one per line; an empty history has none.
QStringList split(const QString &history);

} // namespace SearchHistory
