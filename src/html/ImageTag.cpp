/*
 * BuildImageTag grows a single string from the escaped source onwards, so the order of its
 * statements is the order of the attributes in the tag. The typed border goes through BorderWidth
 * first, while the other optional texts reach QuotedAttribute as they were typed.
 */
#include "html/ImageTag.h"

#include "html/AttributeValue.h"
#include "html/QuotedAttribute.h"
#include "html/RelativeFileName.h"

#include <QStringList>

namespace html {

const QStringList &ImageAlignments()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QStringList alignments = {
        QStringLiteral("left"),   QStringLiteral("center"), QStringLiteral("right"),
        QStringLiteral("top"),    QStringLiteral("middle"), QStringLiteral("bottom"),
        QStringLiteral("baseline"), QStringLiteral("texttop"), QString()};
    return alignments;
}

int BorderWidth(const QString &typed)
{
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok, 10);
    // " 12 " gives 12; "2px" or a number too large for int gives 0. A typed "-3" comes back as -3,
    // and BuildImageTag leaves out both.
    return ok ? number : 0;
}

QString BuildImageTag(const ImageTagFields &fields)
{
    const QString source = fields.slashes ? BackslashesToSlashes(fields.source) : fields.source;
    QString tag = QStringLiteral("<IMG SRC=\"") + escapedAttributeValue(source) + QLatin1Char('"');
    const int border = BorderWidth(fields.border);
    if (border > 0)
        tag += QuotedAttribute(QLatin1StringView("BORDER"), QString::number(border));
    tag += QuotedAttribute(QLatin1StringView("WIDTH"), fields.width);
    tag += QuotedAttribute(QLatin1StringView("HEIGHT"), fields.height);
    tag += QuotedAttribute(QLatin1StringView("VSPACE"), fields.verticalSpace);
    tag += QuotedAttribute(QLatin1StringView("HSPACE"), fields.horizontalSpace);
    tag += QuotedAttribute(QLatin1StringView("ALT"), fields.alternativeText);
    tag += QuotedAttribute(QLatin1StringView("ALIGN"), fields.alignment);
    return tag + QLatin1Char('>');
}

} // namespace html
