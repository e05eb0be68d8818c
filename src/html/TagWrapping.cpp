/*
 * Builds the text that a command inserts by joining strings, with no state kept between calls.
 * Wrapping and line tagging both take their tags from OpeningTag and ClosingTag. Names, attributes
 * and selected text go in as given, without escaping.
 */
#include "html/TagWrapping.h"

#include "html/LineList.h"
#include "html/TextOffsets.h"

namespace html {

QString OpeningTag(const QString &tag, const QString &attributes)
{
    if (attributes.isEmpty())
        return u'<' + tag + u'>';
    return u'<' + tag + u' ' + attributes + u'>';
}

QString ClosingTag(const QString &tag)
{
    return QStringLiteral("</") + tag + u'>';
}

TagInsertion WrapInTag(const QString &selected, const QString &tag, const QString &attributes,
                       bool withClosingTag, int caretBack)
{
    const QString closing = withClosingTag ? ClosingTag(tag) : QString();
    TagInsertion result;
    result.text = OpeningTag(tag, attributes) + selected + closing;
    // With tag B the closing tag has 4 characters, so the caret goes back 4; without a closing tag
    // it goes back 0.
    result.caretBack = caretBack == CaretBeforeClosingTag ? CharacterCount(closing) : caretBack;
    return result;
}

QString TagSelectedLines(QStringView selected, const QString &outerTag, const QString &itemTag,
                         bool closeItems)
{
    QStringList lines = SplitLines(selected);
    const QString itemOpening = itemTag.isEmpty() ? QString() : OpeningTag(itemTag, QString());
    const QString itemClosing = (itemTag.isEmpty() || !closeItems) ? QString() : ClosingTag(itemTag);
    const QString indent = outerTag.isEmpty() ? QString() : QStringLiteral("    ");
    for (QString &line : lines)
        line = indent + itemOpening + line + itemClosing;
    // Added after the loop, so that the outer tags get neither an indent nor item tags.
    if (!outerTag.isEmpty()) {
        lines.prepend(OpeningTag(outerTag, QString()));
        lines.append(ClosingTag(outerTag));
    }
    return JoinLines(lines);
}

QString EntityText(const QString &name)
{
    return u'&' + name + u';';
}

QString HtmlColorText(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // The colour as the number 0xBBGGRR in six hexadecimal digits, read back pair by pair
    // from the end: red, green, blue.
    const uint bgr = uint(rgb.blue()) << 16 | uint(rgb.green()) << 8 | uint(rgb.red());
    // Padding to six digits keeps each pair at its fixed place. Red 255, green 128, blue 0 gives
    // "0080FF", which is read back as "#FF8000".
    const QString digits = QStringLiteral("%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
    return u'#' + digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

} // namespace html
