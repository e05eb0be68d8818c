#include "html/SpellCheckedText.h"

#include "html/TagAttributes.h"

#include <QChar>

namespace html {

namespace {

// One character of the text: its code point and where its bytes lie.
struct Character {
    char32_t code = 0;
    qsizetype start = 0;
    qsizetype end = 0;
};

Character characterAt(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size())
        length = 1;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0xFFFD, at, at + 1}; // not UTF-8: no letter
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    return {length == 1 && lead >= 0x80 ? char32_t(0xFFFD) : code, at, at + length};
}

bool isLetter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}

bool isJoiner(char32_t c)
{
    return c == '\'' || c == 0x2019 || c == '-';
}

// Characters that glue a token to an address, a path or a file name.
bool isAddressCharacter(char32_t c)
{
    return c == '@' || c == '/' || c == '\\' || c == ':' || c == '_' || c == '=' || c == '#' || c == '~';
}

// Entities that stand for a space: they part words as a space does.
bool isSpaceEntity(QByteArrayView name)
{
    static const QByteArrayView spaces[] = {"nbsp", "#160", "#xa0", "#xA0", "ensp", "emsp", "thinsp", "#32"};
    for (QByteArrayView space : spaces)
        if (name == space)
            return true;
    return false;
}

// Whether a token next to the character c (with `beyond` on its far side) is part of
// something that is no word: a number, an entity, an address, a path, a file name, or
// bytes that are no text.
bool gluesToken(char32_t c, char32_t beyond)
{
    return QChar::isDigit(c) || c == '&' || c == 0xFFFD || isAddressCharacter(c)
        || (c == '.' && (isLetter(beyond) || QChar::isDigit(beyond)))
        || ((c == '-' || c == '\'' || c == 0x2019) && isLetter(beyond));
}

// The element content (or a value) from..to, read as words. A token is checked when it
// consists of letters joined at most by single apostrophes and hyphens, is longer than one
// letter, is not written in capitals only, and is not glued to a number, an entity (but a
// space), an address or a file name.
class WordReader {
public:
    WordReader(QByteArrayView text, QList<WordSpan> &words) : m_text(text), m_words(words) {}

    void read(qsizetype from, qsizetype to)
    {
        m_to = to;
        Token token;
        char32_t previous = ' ';
        char32_t beforePrevious = ' ';
        for (qsizetype i = from; i < to;) {
            const Character c = characterOrEntityAt(i);
            if (isLetter(c.code)) {
                if (token.open() && (token.end == c.start || token.joinerEnd == c.start)) {
                    token.end = c.end;
                    token.joinerEnd = -1;
                    token.allCapitals = token.allCapitals && !QChar::isLower(c.code);
                    ++token.letters;
                } else {
                    token = Token{c.start, c.end, gluesToken(previous, beforePrevious)};
                    token.allCapitals = !QChar::isLower(c.code);
                }
            } else if (isJoiner(c.code) && token.open() && token.end == c.start && token.joinerEnd < 0) {
                token.joinerEnd = c.end;
                token.joiner = c.code;
            } else if (token.open()) {
                if (token.joinerEnd >= 0)
                    finish(token, token.joiner, c.code);
                else
                    finish(token, c.code, c.end < to ? characterOrEntityAt(c.end).code : U' ');
            }
            beforePrevious = previous;
            previous = c.code;
            i = c.end;
        }
        if (token.open())
            finish(token, token.joinerEnd >= 0 ? token.joiner : U' ', U' ');
    }

private:
    struct Token {
        qsizetype start = -1;
        qsizetype end = -1;
        bool glued = false;
        qsizetype joinerEnd = -1; // after a joiner that waits for a letter
        char32_t joiner = 0;
        bool allCapitals = false;
        int letters = 1;
        bool open() const { return start >= 0; }
    };

    // The character at `at`; a character reference counts as one character: a space for
    // the entities of spaces, "&" for any other.
    Character characterOrEntityAt(qsizetype at) const
    {
        if (m_text[at] == '&') {
            const qsizetype end = entityEndAt(at);
            if (end > at) {
                const qsizetype nameEnd = m_text[end - 1] == ';' ? end - 1 : end;
                return {isSpaceEntity(m_text.sliced(at + 1, nameEnd - at - 1)) ? U' ' : U'&', at, end};
            }
        }
        const Character c = characterAt(m_text, at);
        return c.end <= m_to ? c : Character{0xFFFD, at, m_to};
    }

    // The end of the character reference that starts at `at` ("&name;", "&#123;", also
    // without the semicolon), or `at` when none starts there.
    qsizetype entityEndAt(qsizetype at) const
    {
        qsizetype i = at + 1;
        if (i < m_to && m_text[i] == '#')
            ++i;
        const qsizetype nameStart = i;
        while (i < m_to && ((m_text[i] >= 'a' && m_text[i] <= 'z') || (m_text[i] >= 'A' && m_text[i] <= 'Z')
                            || (m_text[i] >= '0' && m_text[i] <= '9')))
            ++i;
        if (i == nameStart)
            return at;
        return i < m_to && m_text[i] == ';' ? i + 1 : i;
    }

    // Ends the token before the character `after` (followed by `beyond`); keeps it when it
    // is a word.
    void finish(Token &token, char32_t after, char32_t beyond)
    {
        if (token.letters > 1 && !token.allCapitals && !token.glued && !gluesToken(after, beyond))
            m_words.append({token.start, token.end - token.start});
        token = Token{};
    }

    QByteArrayView m_text;
    QList<WordSpan> &m_words;
    qsizetype m_to = 0;
};

qsizetype indexOfNoCase(QByteArrayView text, qsizetype from, QByteArrayView needle)
{
    for (qsizetype i = text.indexOf(needle.first(1), from); i >= 0; i = text.indexOf(needle.first(1), i + 1)) {
        if (startsWithNoCase(text, i, needle))
            return i;
    }
    return -1;
}

// Where the content of a raw-text element (script, style) that starts at `from` ends: at
// its end tag, or at the end of the text.
qsizetype rawTextEnd(QByteArrayView text, qsizetype from, QByteArrayView endTag)
{
    for (qsizetype at = indexOfNoCase(text, from, endTag); at >= 0; at = indexOfNoCase(text, at + 1, endTag)) {
        const qsizetype after = at + endTag.size();
        if (after >= text.size() || tagNameLength(text, after) == 0)
            return at;
    }
    return text.size();
}

// Where the text from `from` on leaves a construct that ends with `end` (after it), or
// the end of the text.
qsizetype after(QByteArrayView text, qsizetype from, QByteArrayView end)
{
    const qsizetype at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

qsizetype serverCodeEnd(QByteArrayView text, qsizetype from)
{
    const qsizetype php = text.indexOf("?>", from);
    const qsizetype asp = text.indexOf("%>", from);
    const qsizetype at = php < 0 ? asp : asp < 0 ? php : qMin(php, asp);
    return at < 0 ? text.size() : at + 2;
}

class PageReader {
public:
    PageReader(QByteArrayView text, QList<WordSpan> &words) : m_text(text), m_words(text, words) {}

    void read(MarkupContext context)
    {
        qsizetype i = 0;
        switch (context) {
        case MarkupContext::Text:
            break;
        case MarkupContext::DoubleQuotedValue:
        case MarkupContext::SingleQuotedValue:
            i = after(m_text, 0, context == MarkupContext::DoubleQuotedValue ? "\"" : "'");
            i = readTag(i, true);
            break;
        case MarkupContext::Tag:
            i = readTag(0, true);
            break;
        case MarkupContext::Comment:
            i = after(m_text, 0, "-->");
            break;
        case MarkupContext::Declaration:
            i = after(m_text, 0, ">");
            break;
        case MarkupContext::CData:
            i = after(m_text, 0, "]]>");
            break;
        case MarkupContext::Script:
            i = rawTextEnd(m_text, 0, "</script");
            break;
        case MarkupContext::Style:
            i = rawTextEnd(m_text, 0, "</style");
            break;
        case MarkupContext::ServerCode:
            i = serverCodeEnd(m_text, 0);
            break;
        }
        readContent(i);
    }

private:
    void readContent(qsizetype i)
    {
        const qsizetype size = m_text.size();
        while (i < size) {
            const qsizetype open = nextMarkup(i);
            m_words.read(i, open);
            if (open >= size)
                return;
            i = readMarkup(open);
        }
    }

    // The next "<" that begins mark-up (a tag, an end tag, a comment, a declaration or
    // server code); a "<" before a space or a digit is text.
    qsizetype nextMarkup(qsizetype from) const
    {
        for (qsizetype at = m_text.indexOf('<', from); at >= 0; at = m_text.indexOf('<', at + 1)) {
            if (at + 1 >= m_text.size())
                return m_text.size();
            const char next = m_text[at + 1];
            if (next == '/' || next == '!' || next == '?' || next == '%' || tagNameLength(m_text, at + 1) > 0)
                return at;
        }
        return m_text.size();
    }

    qsizetype readMarkup(qsizetype at)
    {
        if (startsWithNoCase(m_text, at, "<!--"))
            return after(m_text, at + 4, "-->");
        if (startsWithNoCase(m_text, at, "<![CDATA["))
            return after(m_text, at + 9, "]]>");
        if (m_text[at + 1] == '!')
            return after(m_text, at + 2, ">");
        if (m_text[at + 1] == '?' || m_text[at + 1] == '%')
            return serverCodeEnd(m_text, at + 2);
        const bool endTag = m_text[at + 1] == '/';
        const qsizetype nameStart = at + (endTag ? 2 : 1);
        const qsizetype nameLength = tagNameLength(m_text, nameStart);
        const QByteArrayView name = m_text.sliced(nameStart, nameLength);
        const qsizetype end = readTag(nameStart + nameLength, !endTag);
        // An end tag, a self-closed tag or one cut short by the next is followed by content.
        if (endTag || end == at || m_text[end - 1] != '>' || m_text[end - 2] == '/')
            return end;
        if (name.compare("script", Qt::CaseInsensitive) == 0)
            return rawTextEnd(m_text, end, "</script");
        if (name.compare("style", Qt::CaseInsensitive) == 0)
            return rawTextEnd(m_text, end, "</style");
        return end;
    }

    // Reads a tag's attributes from `from`: the words of its alt and title values are read
    // (in start tags). Returns where the tag ends.
    qsizetype readTag(qsizetype from, bool startTag)
    {
        return readTagAttributes(m_text, from, [&](const TagAttribute &attribute) {
            if (!startTag)
                return;
            if (attribute.name.compare("alt", Qt::CaseInsensitive) == 0
                || attribute.name.compare("title", Qt::CaseInsensitive) == 0)
                m_words.read(attribute.valueStart, attribute.valueEnd);
        });
    }

    QByteArrayView m_text;
    WordReader m_words;
};

} // namespace

QList<WordSpan> spellCheckedWords(QByteArrayView utf8, MarkupContext context)
{
    QList<WordSpan> words;
    PageReader(utf8, words).read(context);
    return words;
}

bool endsInsideStyleElement(QByteArrayView before)
{
    // The last "<style" or "</style" that is a tag's name decides.
    for (qsizetype at = before.lastIndexOf('<'); at >= 0; at = at > 0 ? before.lastIndexOf('<', at - 1) : -1) {
        const bool endTag = at + 1 < before.size() && before[at + 1] == '/';
        const qsizetype nameStart = at + (endTag ? 2 : 1);
        if (startsWithNoCase(before, nameStart, "style") && tagNameLength(before, nameStart) == 5)
            return !endTag && before.indexOf('>', nameStart) >= 0;
    }
    return false;
}

} // namespace html
