#pragma once
// The rules for the lists of texts the user has entered in the search and replace dialogs.

#include <QString>
#include <QStringList>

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
