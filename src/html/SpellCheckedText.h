#pragma once
// Which words of an HTML page a spelling check reads: the words of element content and of
// alt and title values. Tag and attribute names, other attribute values, entities,
// comments, declarations, scripts, styles and server-side code are never read, nor are
// tokens that are no words of a language (with digits, addresses, file names, acronyms).

#include <QByteArrayView>
#include <QList>

namespace html {

// Where a piece of a page's text starts.
enum class MarkupContext {
    Text,              // element content
    Tag,               // inside a tag, between two attributes
    DoubleQuotedValue, // inside a tag, in an attribute value in double quotes
    SingleQuotedValue, // inside a tag, in an attribute value in single quotes
    Comment,           // <!-- ... -->
    Declaration,       // <!DOCTYPE ...> and other <! ... >
    CData,             // <![CDATA[ ... ]]>
    Script,            // the content of a script element
    Style,             // the content of a style element
    ServerCode,        // <?php ... ?>, <% ... %>
};

// A word to check: where it lies in the UTF-8 text, in bytes.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WordSpan &) const = default;
};

// The words to check in a piece of a page's UTF-8 text that starts in the given context.
QList<WordSpan> spellCheckedWords(QByteArrayView utf8, MarkupContext context = MarkupContext::Text);

// Whether text that follows `before` lies in the content of a style element: the last
// style tag in it opens one. (Style content is element content to a highlighter.)
bool endsInsideStyleElement(QByteArrayView before);

} // namespace html
