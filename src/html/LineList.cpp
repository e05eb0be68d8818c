/*
 * Splitting and counting both hand a small visitor to ForEachLine, so they agree on where lines
 * end.
 */
#include "html/LineList.h"

namespace html {

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    // The views point into the text; toString copies each, so the list can outlive it.
    ForEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString JoinLines(const QStringList &lines)
{
    // Adding up the sizes first lets the loop below append without reallocating.
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size() + LineBreak.size();
    QString text;
    text.reserve(total);
    for (const QString &line : lines) {
        text += line;
        text += LineBreak;
    }
    return text;
}

qsizetype CountLines(QStringView text)
{
    qsizetype count = 0;
    ForEachLine(text, [&count](QStringView) { ++count; });
    return count;
}

QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsTrimmable(text[begin].unicode()))
        ++begin;
    // For blank text begin has already reached end, so this loop stops at once and the view is
    // empty.
    while (end > begin && IsTrimmable(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace html
