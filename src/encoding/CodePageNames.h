#pragma once
// The code pages a document can be kept in, by index, with the one spelling of each name
// that the META line, the code-page dialog and the document title use.

#include <QString>
#include <QStringList>

enum CodePageIndex : int {
    CodePageWindows1250 = 0,
    CodePageIso88592 = 1,
    CodePageUtf8 = 2,
    CodePageUndefined = 255, // nothing recognised: the bytes as read
};

// "Windows-1250", "ISO-8859-2", "UTF-8", in index order.
const QStringList &codePageNames();
// The name of code page 0, 1 or 2; empty for any other value.
QString codePageName(int codePage);
// The first three characters of the name ("Win", "ISO", "UTF"); empty for any other value.
QString codePageTitleTag(int codePage);
// "title (Tag)" for code pages 0-2, the title alone otherwise.
QString titleWithCodePageTag(const QString &title, int codePage);
