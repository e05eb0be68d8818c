#pragma once
// The search settings shared by every document for the whole run.

#include <QString>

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
