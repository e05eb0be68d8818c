#include "encoding/CodePageNames.h"

const QStringList &codePageNames()
{
    static const QStringList names{QStringLiteral("Windows-1250"), QStringLiteral("ISO-8859-2"),
                                   QStringLiteral("UTF-8")};
    return names;
}

QString codePageName(int codePage)
{
    const QStringList &names = codePageNames();
    if (codePage < 0 || codePage >= names.size())
        return {};
    return names.at(codePage);
}

QString codePageTitleTag(int codePage)
{
    return codePageName(codePage).left(3);
}

QString titleWithCodePageTag(const QString &title, int codePage)
{
    const QString tag = codePageTitleTag(codePage);
    if (tag.isEmpty())
        return title;
    return QStringLiteral("%1 (%2)").arg(title, tag);
}
