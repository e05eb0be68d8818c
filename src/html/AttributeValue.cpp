/*
 * Escapes text for a double-quoted attribute in one pass, character by character. Only an
 * ampersand needs a look ahead, done by beginsCharacterReference, which checks the form of a
 * reference and not whether its name exists. So a&b becomes a&amp;b, while &foo; is kept.
 */
#include "html/AttributeValue.h"

namespace html {

namespace {

// Kept to ASCII on purpose of the reference syntax: QChar::isLetter would also accept letters such
// as ą.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether the & at text[at] begins &name;, &#digits; or &#xhex;.
bool beginsCharacterReference(QStringView text, qsizetype at)
{
    qsizetype i = at + 1;
    // Moves i past the accepted characters and tells whether there was at least one, so &#; and
    // &#x; are not references.
    const auto skip = [&](bool (*accepted)(QChar)) {
        const qsizetype start = i;
        while (i < text.size() && accepted(text[i]))
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == u'#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
        if (hex)
            ++i;
        if (!skip(hex ? isHexDigit : isAsciiDigit))
            return false;
    } else {
        if (i >= text.size() || !isAsciiLetter(text[i]))
            return false;
        // The result can be ignored, as the first letter was checked above; digits may follow it,
        // as in &frac12;.
        skip([](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); });
    }
    // Without the semicolon the reference is incomplete, so &copy is written as &amp;copy.
    return i < text.size() && text[i] == u';';
}

} // namespace

QString escapedAttributeValue(QStringView value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"')
            escaped += QStringLiteral("&quot;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'&' && !beginsCharacterReference(value, i))
            escaped += QStringLiteral("&amp;");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace html
