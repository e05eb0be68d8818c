/*
 * Maps a code page index to its name by list position, so the entries must keep their order.
 */
#include "encoding/CodePageNames.h"

QStringList codePageNames()
{
    return {QStringLiteral("Windows-1250"), QStringLiteral("ISO-8859-2"), QStringLiteral("UTF-8")};
}

QString codePageName(int codePage)
{
    const QStringList names = codePageNames();
    return codePage >= 0 && codePage < names.size() ? names.at(codePage) : QString();
}
