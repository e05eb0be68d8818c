/*
 * Finds the nearest tag with a complete name, first backwards from the end of the text before the
 * caret, then forwards in the text after it. That one name decides, and tags further away are not
 * looked at.
 */
#include "html/TagLetterCase.h"

#include "html/MarkupScanner.h"

namespace html {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The name of a tag whose "<" is at `open`, when one is written there in full.
QStringView tagNameAt(QStringView text, qsizetype open)
{
    qsizetype start = open + 1;
    if (start < text.size() && text[start] == u'/')
        ++start;
    // Passes over comments, declarations and a "<" used as plain text.
    if (start >= text.size() || !isAsciiLetter(text[start]))
        return {};
    qsizetype end = start;
    while (end < text.size() && IsMarkupNameCharacter(text[end]))
        ++end;
    if (end == text.size())
        return {}; // still being written
    return text.sliced(start, end - start);
}

// Only a lower-case ASCII letter counts against a name, so "H1" is upper case and "Table" is not.
bool isUpperCase(QStringView name)
{
    for (const QChar c : name)
        if (c >= u'a' && c <= u'z')
            return false;
    return true;
}

} // namespace

bool TagsAroundAreUpperCase(QStringView before, QStringView after)
{
    // The search stops at offset 0, because a start of -1 would mean the last character and begin
    // the search again.
    for (qsizetype open = before.lastIndexOf(u'<'); open >= 0;
         open = open > 0 ? before.lastIndexOf(u'<', open - 1) : -1) {
        const QStringView name = tagNameAt(before, open);
        if (!name.isEmpty())
            return isUpperCase(name);
    }
    for (qsizetype open = after.indexOf(u'<'); open >= 0; open = after.indexOf(u'<', open + 1)) {
        const QStringView name = tagNameAt(after, open);
        if (!name.isEmpty())
            return isUpperCase(name);
    }
    return false;
}

} // namespace html
