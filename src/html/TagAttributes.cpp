/*
 * Walks the inside of a tag byte by byte and reports each attribute to a callback as a name and a
 * value range, without copying text. One position moves forward through names, white space and
 * values until the tag or the text ends. The two helpers compare words and measure tag names, so
 * that a caller can step over the name first.
 */
#include "html/TagAttributes.h"

namespace html {

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Folds ASCII only, so the bytes of other UTF-8 characters compare unchanged.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
} // namespace

bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at < 0 || at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (lowerAscii(text[at + i]) != lowerAscii(word[i]))
            return false;
    return true;
}

qsizetype tagNameLength(QByteArrayView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size()) {
        const char c = text[end];
        // The first character must be a letter: "h1" gives 2, "1h" gives 0.
        const bool nameCharacter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
            || (end > at && ((c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.'));
        if (!nameCharacter)
            break;
        ++end;
    }
    return end - at;
}

qsizetype readTagAttributes(QByteArrayView text, qsizetype from,
                            const std::function<void(const TagAttribute &)> &found)
{
    const qsizetype size = text.size();
    qsizetype i = from;
    while (i < size) {
        const char c = text[i];
        if (isSpace(c) || c == '/') {
            ++i;
            continue;
        }
        if (c == '>')
            return i + 1;
        if (c == '<')
            return i;
        const qsizetype nameStart = i;
        while (i < size && !isSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/'
               && text[i] != '<')
            ++i;
        // A stray "=" or quote stands for a name of its own, so that the loop moves on.
        if (i == nameStart)
            ++i;
        // For alt="a b" at offset 1 the name ends at 4 and the value range becomes 6 to 9, without
        // the quotes.
        TagAttribute attribute{text.sliced(nameStart, i - nameStart), i, i};
        qsizetype afterName = i;
        while (afterName < size && isSpace(text[afterName]))
            ++afterName;
        if (afterName < size && text[afterName] == '=') {
            i = afterName + 1;
            while (i < size && isSpace(text[i]))
                ++i;
            if (i < size && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i];
                attribute.valueStart = i + 1;
                const qsizetype close = text.indexOf(quote, i + 1);
                // An unclosed quote takes the rest of the text as the value, so the tag ends there
                // too.
                attribute.valueEnd = close < 0 ? size : close;
                i = close < 0 ? size : close + 1;
            } else {
                attribute.valueStart = i;
                // A "/" does not end an unquoted value, so a path stays whole.
                while (i < size && !isSpace(text[i]) && text[i] != '>')
                    ++i;
                attribute.valueEnd = i;
            }
        }
        found(attribute);
    }
    return size;
}

} // namespace html
