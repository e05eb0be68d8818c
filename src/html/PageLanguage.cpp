/*
 * Finds the declared language by stepping from "<" to "<" until the html start tag, then turns
 * such a tag into dictionary names. The scan works on the UTF-8 bytes and converts only the
 * attribute value.
 */
#include "html/PageLanguage.h"

#include "html/TagAttributes.h"

#include <QRegularExpression>

namespace html {

QString pageLanguage(QByteArrayView utf8)
{
    for (qsizetype at = utf8.indexOf('<'); at >= 0; at = utf8.indexOf('<', at + 1)) {
        if (startsWithNoCase(utf8, at, "<!--")) {
            const qsizetype end = utf8.indexOf("-->", at + 4);
            if (end < 0)
                return {};
            // This is the ">" of "-->"; the loop resumes one byte later.
            at = end + 2;
            continue;
        }
        // The length test rejects longer names that merely begin with "html".
        if (!startsWithNoCase(utf8, at, "<html") || tagNameLength(utf8, at + 1) != 4)
            continue;
        QString language;
        readTagAttributes(utf8, at + 5, [&](const TagAttribute &attribute) {
            // The first non-empty value wins, so an empty lang still lets xml:lang count.
            if (language.isEmpty()
                && (attribute.name.compare("lang", Qt::CaseInsensitive) == 0
                    || attribute.name.compare("xml:lang", Qt::CaseInsensitive) == 0))
                language = QString::fromUtf8(utf8.sliced(attribute.valueStart, attribute.valueEnd - attribute.valueStart))
                               .trimmed();
        });
        return language;
    }
    return {};
}

QStringList dictionaryNamesFor(const QString &language)
{
    const QStringList parts = language.trimmed().split(QRegularExpression(QStringLiteral("[-_]")));
    const auto isLetters = [](const QString &part, int minimum, int maximum) {
        if (part.size() < minimum || part.size() > maximum)
            return false;
        for (const QChar c : part)
            if (c.unicode() > 0x7F || !c.isLetter())
                return false;
        return true;
    };
    const QString primary = parts.value(0).toLower();
    if (!isLetters(primary, 2, 3))
        return {};
    const QString region = parts.value(1).toUpper();
    // Only a two-letter second part is a region: "zh-Hant-TW" falls through and gives zh_ZH and
    // zh.
    if (isLetters(region, 2, 2))
        return {primary + QLatin1Char('_') + region, primary};
    return {primary + QLatin1Char('_') + primary.toUpper(), primary};
}

} // namespace html
