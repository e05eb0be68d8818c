#pragma once
// Reads a piece of HTML from its start, as a browser would read the text before the caret,
// and says what its end is in: plain text, a tag (which part of it), a comment, a processing
// instruction (PHP, <!DOCTYPE>), or the raw text of a script or style sheet; with the
// elements still open there. The piece is taken to start in plain text.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace html {

struct MarkupState {
    enum class Region {
        Text,
        Tag,
        Comment,     // <!-- ... -->
        Declaration, // <! ... >, <![CDATA[ ... ]]>, <? ... ?>
        Script,      // inside <script> ... </script>
        StyleSheet,  // inside <style> ... </style>
    };
    // Where inside a tag the end lies.
    enum class TagPart {
        Name,              // "<na"
        BetweenAttributes, // "<p " or "<p class="x" "
        AttributeName,     // "<p cla"
        AfterEquals,       // "<p class="
        QuotedValue,       // "<p class="x
        UnquotedValue,     // "<p class=x
    };

    Region region = Region::Text;
    // In a tag: its name as written (empty right after "<" or "</"), whether it is an end
    // tag, the part, the attribute being written or given a value, and the value so far.
    QString tagName;
    bool endTag = false;
    TagPart part = TagPart::Name;
    QString attribute;
    QString value;
    QChar quote;
    // Offset of the "<" that opened the tag, and (in a style sheet) the offset where its
    // text starts.
    qsizetype tagStart = -1;
    qsizetype styleSheetStart = -1;
    // The elements whose start tag came and whose end tag has not, innermost last, as written.
    QStringList openElements;
};

MarkupState ScanMarkup(QStringView text);

// Where the end of a piece of UTF-8 mark-up may lie, judged in a moment from its last "<"
// alone: in a tag (no ">" after that "<"), in a style element (the "<" opens one), or else in
// text. A ">" inside an attribute's value or a "<" in a style sheet misleads it; the typing
// aids use it only to skip reading the text where nothing can be offered.
enum class RoughPlace { Text, Tag, StyleElement };
RoughPlace RoughPlaceAtEnd(QByteArrayView utf8);

// The characters of element and attribute names.
bool IsMarkupNameCharacter(QChar c);

} // namespace html
