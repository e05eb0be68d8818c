#pragma once
// The larger fixed pieces of a page: the skeleton, the stylesheet link, the anchor.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace html {

// The seventeen lines of a new page, without line breaks; the fourth declares the charset
// by the name given (so that the page declares the code page it is written in).
QStringList PageSkeletonLines(const QString &charset);
// The skeleton as the document holds it: the lines separated by CR LF, without a break
// after the last, so that the document has exactly the seventeen lines and saving writes
// each of them followed by one line break.
QString PageSkeletonText(const QString &charset);

// The line that links an external stylesheet.
QString StyleSheetLinkLine();

// Whether a line contains "</HEAD>" in any case of its letters.
bool ContainsHeadClose(QStringView line);

// Index of the last line containing "</HEAD>" in any case of its letters, or -1.
qsizetype LastHeadCloseLine(const QStringList &lines);
// The same over a text, its lines split as SplitLines does.
qsizetype LastHeadCloseLine(QStringView text);

// The attribute list of an anchor: NAME="name", the name exactly as typed.
QString AnchorAttributes(const QString &name);

} // namespace html
