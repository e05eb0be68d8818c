/*
 * Supplies fixed page pieces as text and locates the line that closes the head. The two
 * LastHeadCloseLine overloads share ContainsHeadClose and return a zero-based line index, one over
 * a ready list and the other over a text that it walks line by line.
 */
#include "html/PageSnippets.h"

#include "html/LineList.h"

namespace html {

QStringList PageSkeletonLines(const QString &charset)
{
    // Only the fourth line varies: its %1 takes the charset, inserted without any change. The
    // bracketed texts are placeholders for the user to fill in.
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("  <META HTTP-EQUIV=\"Content-type\" CONTENT=\"text/html; CHARSET=%1\">").arg(charset),
        QStringLiteral("  <META NAME=\"Description\" CONTENT=\"[wstaw tu opis strony]\">"),
        QStringLiteral("  <META NAME=\"Keywords\" CONTENT=\"[wstaw tu słowa kluczowe]\">"),
        QStringLiteral("  <META NAME=\"Author\" CONTENT=\"[dane autora]\">"),
        QStringLiteral("  <META NAME=\"Generator\" CONTENT=\"Vyn\">"),
        QString(),
        QStringLiteral("  <TITLE>[tytuł strony]</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QString(),
        QStringLiteral("<!-- tutaj wstaw treść strony -->"),
        QString(),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

QString PageSkeletonText(const QString &charset)
{
    return PageSkeletonLines(charset).join(LineBreak);
}

QString StyleSheetLinkLine()
{
    return QStringLiteral("<LINK REL=\"Stylesheet\" HREF=\"[nazwa pliku stylu]\" TYPE=\"text/css\">");
}

bool ContainsHeadClose(QStringView line)
{
    // No character outside ASCII has an upper-case form among the letters of "</HEAD>".
    return line.contains(QLatin1String("</HEAD>"), Qt::CaseInsensitive);
}

qsizetype LastHeadCloseLine(const QStringList &lines)
{
    // Going backwards, the first hit is already the last such line.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (ContainsHeadClose(lines[i]))
            return i;
    }
    return -1;
}

qsizetype LastHeadCloseLine(QStringView text)
{
    qsizetype index = 0;
    qsizetype last = -1;
    ForEachLine(text, [&](QStringView line) {
        if (ContainsHeadClose(line))
            last = index;
        ++index;
    });
    return last;
}

QString AnchorAttributes(const QString &name)
{
    // Has no leading space, unlike QuotedAttribute, and an empty name still gives NAME="".
    return QStringLiteral("NAME=\"") + name + u'"';
}

} // namespace html
