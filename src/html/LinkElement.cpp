/*
 * Builds the A element from the dialog's fields and supplies the lists and proposals that fill
 * those fields. LinkTarget settles the slashes first, and BuildLinkElement then escapes the result
 * and adds the optional attributes through QuotedAttribute.
 */
#include "html/LinkElement.h"

#include "html/AttributeValue.h"
#include "html/QuotedAttribute.h"
#include "html/RelativeFileName.h"

namespace html {

const QStringList &InitialLinkTargets()
{
    static const QStringList targets = {QStringLiteral("http://"), QStringLiteral("ftp://"),
                                        QStringLiteral("mailto:")};
    return targets;
}

const QStringList &LinkWindows()
{
    static const QStringList windows = {QStringLiteral("_blank"), QStringLiteral("_parent"),
                                        QStringLiteral("_top"), QStringLiteral("_self"), QString()};
    return windows;
}

QString ProposedLinkTarget(const QString &selection)
{
    if (selection.contains(QLatin1Char('@')))
        return QStringLiteral("mailto:") + selection;
    return QStringLiteral("http://");
}

QStringList AddLinkTarget(QStringList targets, const QString &target)
{
    if (!target.isEmpty() && !targets.contains(target, Qt::CaseInsensitive))
        targets << target;
    return targets;
}

QString LinkTarget(const LinkElementFields &fields)
{
    return fields.slashes ? BackslashesToSlashes(fields.target) : fields.target;
}

QString BuildLinkElement(const LinkElementFields &fields)
{
    // HREF is written by hand because QuotedAttribute would drop it for an empty target.
    QString element = QStringLiteral("<A HREF=\"") + escapedAttributeValue(LinkTarget(fields)) + QLatin1Char('"');
    element += QuotedAttribute(QLatin1StringView("ALT"), fields.hint);
    element += QuotedAttribute(QLatin1StringView("TARGET"), fields.window);
    return element + QLatin1Char('>') + fields.text + QStringLiteral("</A>");
}

} // namespace html
