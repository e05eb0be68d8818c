#include "html/LineWrapping.h"

#include "html/LineList.h"

namespace html {

namespace {

constexpr bool IsBreakCharacter(char16_t c) { return c == u' ' || c == u'-' || c == u'\t'; }
constexpr bool IsQuoteCharacter(char16_t c) { return c == u'"' || c == u'\''; }

// Index of the last character that is neither a break character nor part of a CR LF pair,
// or -1. A new line break is written after a wrap only when such a character follows.
qsizetype LastSignificant(const char16_t *data, qsizetype size)
{
    qsizetype i = size - 1;
    while (i >= 0) {
        const char16_t c = data[i];
        if (IsBreakCharacter(c)) {
            --i;
        } else if (c == u'\n' && i > 0 && data[i - 1] == u'\r') {
            i -= 2;
        } else {
            return i;
        }
    }
    return -1;
}

} // namespace

QString WrapToLineLength(QStringView text, int length)
{
    if (length <= 0)
        return text.toString();
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    const qsizetype lastSignificant = LastSignificant(data, size);

    QString result;
    result.reserve(size + size / 16 + 16);

    // The line being built runs from lineStart to the character just read. The characters
    // between a wrap's break position and the character that triggered it contain no
    // unquoted break character and no unquoted CR LF, so reading them again as the start of
    // the next line changes no state: the scan simply goes on.
    qsizetype lineStart = 0;
    qsizetype breakPos = -1;
    char16_t openQuote = 0;
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = data[i];
        if (openQuote) {
            if (c == openQuote)
                openQuote = 0;
        } else if (IsQuoteCharacter(c)) {
            openQuote = c;
        } else if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n') {
            result.append(QStringView(data + lineStart, i + 2 - lineStart));
            i += 2;
            lineStart = i;
            breakPos = -1;
            continue;
        } else if (IsBreakCharacter(c)) {
            breakPos = i;
        }
        if (!openQuote && i - lineStart + 1 >= length && breakPos > lineStart) {
            result.append(QStringView(data + lineStart, breakPos + 1 - lineStart));
            if (lastSignificant > i)
                result.append(LineBreak);
            lineStart = breakPos + 1;
            breakPos = -1;
        }
        ++i;
    }
    result.append(QStringView(data + lineStart, size - lineStart));
    return result;
}

} // namespace html
