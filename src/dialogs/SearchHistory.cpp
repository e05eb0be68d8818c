/*
 * Moves a newly entered text to the top of a history and converts histories to and from one stored
 * string.
 */
#include "dialogs/SearchHistory.h"

#include <QRegularExpression>

namespace SearchHistory {

QStringList addEntry(QStringList entries, const QString &text)
{
    if (text.isEmpty())
        return entries;
    entries.removeIf([&](const QString &entry) {
        return entry.compare(text, Qt::CaseInsensitive) == 0;
    });
    entries.prepend(text);
    return entries;
}

QString join(const QStringList &entries)
{
    return entries.mid(0, MaxEntries).join(QStringLiteral("\r\n"));
}

QStringList split(const QString &history)
{
    if (history.isEmpty())
        return {};
    // CR LF stands first in the pattern, so it counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return history.split(lineBreak);
}

} // namespace SearchHistory
