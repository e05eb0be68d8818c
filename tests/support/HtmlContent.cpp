/*
 * Reduces an HTML page to its visible text and the picture sources it names, in one forward pass.
 * ReadHtmlContent moves an index through the page: After skips comments and declarations, ReadTag
 * consumes tags, and AttributeValue searches the tag source that ReadTag kept. Anything left
 * unclosed runs to the end of the page, so the index always advances and the loop ends. Character
 * references stay as written.
 */
#include "HtmlContent.h"

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Position just after the first occurrence of `end` at or after `from`, or the text's end.
qsizetype After(QStringView html, qsizetype from, QStringView end)
{
    const qsizetype found = html.indexOf(end, from);
    return found < 0 ? html.size() : found + end.size();
}

struct Tag {
    QString name; // lower case
    QString source;
    qsizetype end = 0; // just after its ">"
};

// A start or end tag beginning at html[at] ("<" followed by a letter or "/"), its
// attribute values read with their quotes, so that a ">" inside one does not end it.
Tag ReadTag(QStringView html, qsizetype at)
{
    Tag tag;
    qsizetype i = at + 1;
    if (i < html.size() && html[i] == u'/')
        ++i;
    // A slash ends the name too, so "<br/>" gives "br".
    while (i < html.size() && !html[i].isSpace() && html[i] != u'>' && html[i] != u'/')
        tag.name += html[i++].toLower();
    // Null while outside a quoted value; otherwise the quote character that must come again to
    // close it.
    QChar quote;
    while (i < html.size()) {
        const QChar c = html[i++];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            break;
        }
    }
    tag.end = i;
    tag.source = html.sliced(at, i - at).toString();
    return tag;
}

QString AttributeValue(const QString &tagSource, const QString &name)
{
    const qsizetype found = tagSource.indexOf(name + u'=', 0, Qt::CaseInsensitive);
    if (found < 0)
        return {};
    qsizetype i = found + name.size() + 1;
    if (i < tagSource.size() && (tagSource[i] == u'"' || tagSource[i] == u'\'')) {
        const QChar quote = tagSource[i++];
        const qsizetype close = tagSource.indexOf(quote, i);
        // A length of -1 takes the rest of the tag when the closing quote is missing.
        return tagSource.mid(i, close < 0 ? -1 : close - i);
    }
    qsizetype end = i;
    while (end < tagSource.size() && !tagSource[end].isSpace() && tagSource[end] != u'>')
        ++end;
    return tagSource.mid(i, end - i);
}

} // namespace

HtmlContent ReadHtmlContent(QStringView html)
{
    HtmlContent content;
    QString text;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c != u'<' || i + 1 >= html.size()) {
            text += c;
            ++i;
            continue;
        }
        const QChar next = html[i + 1];
        // Tested before the general "!" case, because a comment may contain ">" and ends only at
        // "-->".
        if (html.sliced(i).startsWith(u"<!--")) {
            i = After(html, i + 4, u"-->");
        } else if (next == u'!' || next == u'?') {
            i = After(html, i + 2, u">");
        } else if (IsAsciiLetter(next) || (next == u'/' && i + 2 < html.size() && IsAsciiLetter(html[i + 2]))) {
            const Tag tag = ReadTag(html, i);
            i = tag.end;
            if (next == u'/')
                continue;
            // An img without src still adds an empty entry, so the list keeps one entry per img
            // tag read.
            if (tag.name == u"img")
                content.pictures << AttributeValue(tag.source, QStringLiteral("src"));
            if (tag.name == u"style" || tag.name == u"script") {
                // Stops at the closing tag rather than after it; the next round reads that as an
                // ordinary end tag.
                const qsizetype close = html.indexOf(QStringLiteral("</") + tag.name, i, Qt::CaseInsensitive);
                i = close < 0 ? html.size() : close;
            }
        } else {
            // A "<" that starts no markup, as in "a < b", is text.
            text += c;
            ++i;
        }
    }
    // Collapses each run of white space to one space and trims the ends, so line breaks in the
    // source don't matter.
    content.text = text.simplified();
    return content;
}
