/*
 * Describes the built-in highlighters and works on lists of them: collecting and sorting, joining
 * their dialog filters, and finding one by file extension. Each description is a function-local
 * static that lives until the program ends, so lists hold plain pointers that nobody deletes. The
 * defaultFilter text serves both the dialog and the lookup, so changing its patterns changes which
 * files a highlighter is found for.
 */
#include "editor/HighlighterInfo.h"

#include <algorithm>

namespace Highlighter {
const HighlighterInfo &html()
{
    static const HighlighterInfo info{0, QStringLiteral("HTML document"),
                                      QStringLiteral("Dokumenty HTML (*.htm,*.html)|*.htm;*.html")};
    return info;
}
const HighlighterInfo &css()
{
    static const HighlighterInfo info{1, QStringLiteral("Cascading style sheets"),
                                      QStringLiteral("Arkusze stylów (*.css)|*.css")};
    return info;
}
const HighlighterInfo &php()
{
    static const HighlighterInfo info{
        2, QStringLiteral("PHP"),
        QStringLiteral("Pliki PHP (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc")};
    return info;
}
const HighlighterInfo &javaScript()
{
    static const HighlighterInfo info{3, QStringLiteral("Javascript"),
                                      QStringLiteral("Pliki JavaScript (*.js)|*.js")};
    return info;
}
const HighlighterInfo &xml()
{
    static const HighlighterInfo info{
        4, QStringLiteral("XML document"),
        QStringLiteral("Dokumenty XML (*.xml,*.xsd,*.xsl,*.xslt,*.dtd)|*.xml;*.xsd;*.xsl;*.xslt;*.dtd")};
    return info;
}
QList<const HighlighterInfo *> components()
{
    return {&css(), &html(), &javaScript(), &php(), &xml()};
}
} // namespace Highlighter

void collectHighlighters(const QList<const HighlighterInfo *> &components, HighlighterList &list,
                         bool appendToList)
{
    if (!appendToList)
        list.clear();
    // Walking backwards means that of two components with the same name the later one is kept.
    // When appending, an entry already in the list wins over both.
    for (auto it = components.crbegin(); it != components.crend(); ++it) {
        const HighlighterInfo *info = *it;
        if (!info)
            continue;
        const bool present = std::any_of(list.cbegin(), list.cend(), [&](const auto &entry) {
            return entry.first.compare(info->languageName, Qt::CaseInsensitive) == 0;
        });
        if (!present)
            list.append({info->languageName, info});
    }
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
}

QString buildHighlighterFilter(const HighlighterList &list)
{
    QString result;
    for (const auto &entry : list) {
        if (!entry.second || entry.second->defaultFilter.isEmpty())
            continue;
        result += entry.second->defaultFilter;
        // A filter that already ends with a bar gets no second one, which would put an empty field
        // into the result.
        if (!result.endsWith(QLatin1Char('|')))
            result += QLatin1Char('|');
    }
    return result;
}

const HighlighterInfo *findHighlighterForExtension(const HighlighterList &list, const QString &extension)
{
    const QString ext = extension.toLower();
    if (ext.isEmpty())
        return nullptr;
    for (const auto &entry : list) {
        if (!entry.second)
            continue;
        QString filter = entry.second->defaultFilter.toLower();
        const int bar = filter.indexOf(QLatin1Char('|'));
        if (bar < 0)
            continue;
        // Drops the description, which also names the extensions, so that only the patterns are
        // searched.
        filter.remove(0, bar + 1);
        const int at = filter.indexOf(ext);
        if (at < 0)
            continue;
        const int end = at + ext.size();
        // The match must end where a pattern ends. In "*.htm;*.html", ".htm" ends at 5, on a
        // semicolon, and ".html" at 12, the end of the text; ".ht" is followed by "m" and is
        // refused.
        if (end == filter.size() || filter.at(end) == QLatin1Char(';'))
            return entry.second;
    }
    return nullptr;
}

QString fileExtension(const QString &fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    // Cutting the folders off first keeps their dots out: "/a.b/readme" has no extension. Without
    // a slash, lastIndexOf gives -1 and the whole name is taken.
    const QString last = fileName.mid(slash + 1);
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : last.mid(dot);
}
