#pragma once
// The mark-up that the tag, entity and colour commands put around or in place of the
// selection. Pure text: the editor reads the selection, calls these and writes the result.

#include <QColor>
#include <QString>
#include <QStringView>

namespace html {

// "<TAG>" or, with attributes, "<TAG attributes>".
QString OpeningTag(const QString &tag, const QString &attributes);
// "</TAG>".
QString ClosingTag(const QString &tag);

// CaretBack value meaning "the length of the closing tag".
inline constexpr int CaretBeforeClosingTag = -1;

struct TagInsertion {
    QString text;        // opening tag, the selected text, closing tag (may be empty)
    qsizetype caretBack; // characters from the end of text back to where the caret goes
};

// Wraps selected in the tag. The caret goes caretBack characters before the end of the
// whole inserted text, or just before the closing tag when caretBack is
// CaretBeforeClosingTag. Counts are characters, a line break two.
TagInsertion WrapInTag(const QString &selected, const QString &tag, const QString &attributes,
                       bool withClosingTag, int caretBack);

// Makes every line of selected an item element ("<LI>a", with closeItems "<TD>a</TD>"),
// inside "<OL>" ... "</OL>" with every item indented by four spaces when outerTag is set.
// Every line of the result ends with CR LF.
QString TagSelectedLines(QStringView selected, const QString &outerTag, const QString &itemTag,
                         bool closeItems);

// "&name;".
QString EntityText(const QString &name);

// "#RRGGBB" in upper-case hexadecimal digits.
QString HtmlColorText(const QColor &color);

} // namespace html
