/*
 * Walks the text from one "<" to the next and keeps in m_state what the end of the text would be
 * in. Scanner::run hands each "<" to readMarkupAt, which skips a closed comment or declaration,
 * passes over a stray "<", or reads a tag. A finished tag updates the list of open elements
 * through closeTag, and script or style content is then skipped by readRawText. When the text ends
 * inside a construct, the state describes it and the whole length is returned, which stops the
 * loop. RoughPlaceAtEnd is separate and looks only at the last "<".
 */
#include "html/MarkupScanner.h"

#include "html/HtmlVocabulary.h"

namespace html {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The end tag of a raw-text element: "</script" followed by a character that ends a name.
qsizetype findRawTextEnd(QStringView text, qsizetype from, QStringView element)
{
    const QString opener = QStringLiteral("</") + element.toString();
    for (qsizetype at = text.indexOf(opener, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(opener, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + opener.size();
        // "</scripts>" does not end a script, so the search moves on; "</script" at the very end
        // of the text does count.
        if (after >= text.size() || !IsMarkupNameCharacter(text[after]))
            return at;
    }
    return -1;
}

bool isRawTextElement(QStringView name)
{
    return name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0;
}

class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    MarkupState run()
    {
        qsizetype i = 0;
        const qsizetype size = m_text.size();
        while (i < size) {
            const qsizetype open = m_text.indexOf(u'<', i);
            if (open < 0)
                break;
            i = readMarkupAt(open);
        }
        return m_state;
    }

private:
    // Reads what starts with the "<" at `open`; returns where plain text goes on.
    qsizetype readMarkupAt(qsizetype open)
    {
        const qsizetype size = m_text.size();
        const QStringView rest = m_text.mid(open);
        if (rest.startsWith(u"<!--"))
            return skipTo(open, Region::Comment, u"-->", open + 4);
        if (rest.startsWith(u"<![CDATA["))
            return skipTo(open, Region::Declaration, u"]]>", open + 9);
        if (rest.startsWith(u"<?"))
            return skipTo(open, Region::Declaration, u"?>", open + 2);
        if (rest.startsWith(u"<!") && size > open + 2)
            return skipTo(open, Region::Declaration, u">", open + 2);
        const bool endTag = rest.startsWith(u"</");
        const qsizetype nameStart = open + (endTag ? 2 : 1);
        // A "<" or "</" that ends the text is not caught here: it goes to readTag and gives a tag
        // with an empty name.
        if (nameStart < size && !isAsciiLetter(m_text[nameStart]))
            return nameStart; // "< " or "<3": text
        return readTag(open, nameStart, endTag);
    }

    using Region = MarkupState::Region;
    using TagPart = MarkupState::TagPart;

    // Starting the search after the opener keeps its own characters from serving as the closer, as
    // in "<!-->". When the closer is found, m_state stays untouched; otherwise the rest of the
    // text belongs to the region.
    qsizetype skipTo(qsizetype open, Region region, QStringView closer, qsizetype from)
    {
        const qsizetype end = m_text.indexOf(closer, from);
        if (end < 0) {
            m_state = enteredRegion(region);
            m_state.tagStart = open;
            return m_text.size();
        }
        return end + closer.size();
    }

    // Carries over only the open elements and resets the other fields, so nothing of an earlier
    // tag leaks into the new state.
    MarkupState enteredRegion(Region region) const
    {
        MarkupState state;
        state.region = region;
        state.openElements = m_state.openElements;
        return state;
    }

    qsizetype readTag(qsizetype open, qsizetype nameStart, bool endTag)
    {
        const qsizetype size = m_text.size();
        // The tag is built in a local state and reaches m_state only if the text ends inside it. A
        // tag dropped at a new "<" therefore leaves no trace.
        MarkupState tag = enteredRegion(Region::Tag);
        tag.endTag = endTag;
        tag.tagStart = open;
        qsizetype i = nameStart;
        while (i < size && IsMarkupNameCharacter(m_text[i]))
            ++i;
        tag.tagName = m_text.sliced(nameStart, i - nameStart).toString();
        tag.part = TagPart::Name;
        bool selfClosing = false;
        while (i < size) {
            const QChar c = m_text[i];
            // In this switch, continue means the character has been dealt with, while break passes
            // it to the handling shared by the parts below. Quoted values never break out, so ">"
            // and "<" inside quotes are plain value characters.
            switch (tag.part) {
            case TagPart::QuotedValue:
                if (c == tag.quote) {
                    tag.part = TagPart::BetweenAttributes;
                    tag.attribute.clear();
                    tag.value.clear();
                } else {
                    tag.value += c;
                }
                ++i;
                continue;
            case TagPart::UnquotedValue:
                if (isSpace(c)) {
                    tag.part = TagPart::BetweenAttributes;
                    tag.attribute.clear();
                    tag.value.clear();
                    ++i;
                    continue;
                }
                if (c != u'>') {
                    tag.value += c;
                    ++i;
                    continue;
                }
                break;
            case TagPart::AfterEquals:
                if (isSpace(c)) {
                    ++i;
                    continue;
                }
                if (c == u'"' || c == u'\'') {
                    tag.part = TagPart::QuotedValue;
                    tag.quote = c;
                    ++i;
                    continue;
                }
                if (c != u'>') {
                    tag.part = TagPart::UnquotedValue;
                    // The index is not advanced: the same character is read again as the first one
                    // of the unquoted value.
                    continue;
                }
                break;
            default:
                break;
            }
            if (c == u'>') {
                closeTag(tag, selfClosing);
                if (!tag.endTag && !selfClosing && isRawTextElement(tag.tagName))
                    return readRawText(i + 1);
                return i + 1;
            }
            if (c == u'<') {
                // A tag left without its ">": what follows is read anew.
                return i;
            }
            // True only while "/" is the character just read, so "<br/>" is self-closing but "<br/
            // >" is not. In "<a href=x/>" the slash never gets here, as it belongs to the unquoted
            // value.
            selfClosing = c == u'/';
            if (isSpace(c) || c == u'/') {
                if (tag.part == TagPart::Name || tag.part == TagPart::AttributeName)
                    tag.part = TagPart::BetweenAttributes;
                ++i;
                continue;
            }
            if (c == u'=') {
                // The attribute name is kept across spaces, so "class = x" still gives the value
                // to class.
                tag.part = TagPart::AfterEquals;
                tag.value.clear();
                ++i;
                continue;
            }
            // A character after a space or a closed value starts a new name; clearing here drops
            // the previous attribute's name.
            if (tag.part != TagPart::AttributeName) {
                tag.part = TagPart::AttributeName;
                tag.attribute.clear();
            }
            tag.attribute += c;
            ++i;
        }
        m_state = tag;
        return size;
    }

    void closeTag(const MarkupState &tag, bool selfClosing)
    {
        // The reference stays valid across the assignment below, because enteredRegion copies the
        // list and it is assigned back into the same member.
        QStringList &open = m_state.openElements;
        m_state = enteredRegion(Region::Text);
        if (tag.endTag) {
            // Searches from the innermost element and also removes what was left open inside it:
            // with html, body, p open, "</body>" leaves html. An end tag without a partner removes
            // nothing.
            for (qsizetype at = open.size() - 1; at >= 0; --at) {
                if (open.at(at).compare(tag.tagName, Qt::CaseInsensitive) == 0) {
                    open.erase(open.begin() + at, open.end());
                    break;
                }
            }
            return;
        }
        if (selfClosing || IsVoidElement(tag.tagName))
            return;
        open << tag.tagName;
    }

    // After the ">" of a script or style start tag the text is raw up to its end tag.
    qsizetype readRawText(qsizetype from)
    {
        // Relies on closeTag having just added this element to the list.
        const QString element = m_state.openElements.last();
        const qsizetype end = findRawTextEnd(m_text, from, element);
        // Returns the position of the end tag's "<", so the main loop reads it as an ordinary tag
        // and closes the element.
        if (end >= 0)
            return end;
        const bool styleSheet = element.compare(u"style", Qt::CaseInsensitive) == 0;
        m_state.region = styleSheet ? Region::StyleSheet : Region::Script;
        m_state.styleSheetStart = styleSheet ? from : -1;
        return m_text.size();
    }

    QStringView m_text;
    MarkupState m_state;
};

} // namespace

bool IsMarkupNameCharacter(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

RoughPlace RoughPlaceAtEnd(QByteArrayView utf8)
{
    const qsizetype open = utf8.lastIndexOf('<');
    if (open < 0)
        return RoughPlace::Text;
    const QByteArrayView tag = utf8.sliced(open);
    if (!tag.contains('>'))
        return RoughPlace::Tag;
    const QByteArrayView style("<style");
    // The size must exceed that of "<style" because the character after the name is read next; it
    // keeps "<styles>" from passing as a style element.
    if (tag.size() > style.size() && tag.first(style.size()).compare(style, Qt::CaseInsensitive) == 0
        && (tag[style.size()] == '>' || QChar::isSpace(uchar(tag[style.size()]))))
        return RoughPlace::StyleElement;
    return RoughPlace::Text;
}

MarkupState ScanMarkup(QStringView text)
{
    Scanner scanner(text);
    return scanner.run();
}

} // namespace html
