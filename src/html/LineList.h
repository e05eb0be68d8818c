#pragma once
// Conversion between a text and its list of lines, as the HTML commands see it.
//
// A line ends at CR LF, at a lone CR or at a lone LF; the break is not part of the line.
// A break at the very end of the text does not start a further, empty line, and an empty
// text has no lines at all. Joining writes every line followed by CR LF, the last included.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace html {

inline constexpr QStringView LineBreak = u"\r\n";

QStringList SplitLines(QStringView text);
QString JoinLines(const QStringList &lines);

// Calls visit(line) for every line of text, in order, with the same line boundaries as
// SplitLines, without building a list. The views point into text.
template <typename Visitor>
void ForEachLine(QStringView text, Visitor &&visit)
{
    const char16_t *const data = text.utf16();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = data[i];
        if (c == u'\r' || c == u'\n') {
            visit(QStringView(data + start, i - start));
            i += (c == u'\r' && i + 1 < size && data[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < size)
        visit(QStringView(data + start, size - start));
}

// Number of lines SplitLines would give.
qsizetype CountLines(QStringView text);

// A character that trimming removes: every code of 32 or lower (spaces, tabs, controls).
inline constexpr bool IsTrimmable(char16_t c) { return c <= 32; }

// The text without its leading and trailing trimmable characters.
QStringView Trimmed(QStringView text);

} // namespace html
