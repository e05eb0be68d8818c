#include "html/LineWrapping.h"

#include "html/LineList.h"

namespace html {

namespace {

constexpr bool IsBreakCharacter(char c) { return c == ' ' || c == '-' || c == '\t'; }
constexpr bool IsQuoteCharacter(char c) { return c == '"' || c == '\''; }
// The first byte of a character (UTF-8 continuation bytes are 10xxxxxx).
constexpr bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Index of the last byte that is neither a break character nor part of a CR LF pair, or -1.
// A new line break is written after a wrap only when such a character follows.
qsizetype LastSignificant(const char *data, qsizetype size)
{
    qsizetype i = size - 1;
    while (i >= 0) {
        const char c = data[i];
        if (IsBreakCharacter(c)) {
            --i;
        } else if (c == '\n' && i > 0 && data[i - 1] == '\r') {
            i -= 2;
        } else {
            return i;
        }
    }
    return -1;
}

} // namespace

QByteArray WrapToLineLength(QByteArrayView text, int length)
{
    if (length <= 0)
        return text.toByteArray();
    const char *data = text.data();
    const qsizetype size = text.size();
    const qsizetype lastSignificant = LastSignificant(data, size);

    QByteArray result;
    result.reserve(size + size / 16 + 16);

    // The line being built runs from lineStart to the byte just read; lineCharacters counts
    // its characters, breakCharacters those up to and including the latest break position.
    // The characters between a wrap's break position and the character that triggered it
    // contain no unquoted break character and no unquoted CR LF, so reading them again as
    // the start of the next line changes no state: the scan simply goes on.
    qsizetype lineStart = 0;
    qsizetype breakPos = -1;
    qsizetype lineCharacters = 0;
    qsizetype breakCharacters = 0;
    char openQuote = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (StartsCharacter(c))
            ++lineCharacters;
        if (openQuote) {
            if (c == openQuote)
                openQuote = 0;
        } else if (IsQuoteCharacter(c)) {
            openQuote = c;
        } else if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
            result.append(data + lineStart, i + 2 - lineStart);
            i += 2;
            lineStart = i;
            breakPos = -1;
            lineCharacters = 0;
            continue;
        } else if (IsBreakCharacter(c)) {
            breakPos = i;
            breakCharacters = lineCharacters;
        }
        // Wrap only once the character just read is complete.
        const bool characterEnds = i + 1 >= size || StartsCharacter(data[i + 1]);
        if (!openQuote && characterEnds && lineCharacters >= length && breakPos > lineStart) {
            result.append(data + lineStart, breakPos + 1 - lineStart);
            if (lastSignificant > i)
                result.append("\r\n", 2);
            lineStart = breakPos + 1;
            lineCharacters -= breakCharacters;
            breakPos = -1;
        }
        ++i;
    }
    result.append(data + lineStart, size - lineStart);
    return result;
}

QString WrapToLineLength(QStringView text, int length)
{
    return QString::fromUtf8(WrapToLineLength(QByteArrayView(text.toUtf8()), length));
}

} // namespace html
