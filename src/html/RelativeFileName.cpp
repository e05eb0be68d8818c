/*
 * Makes a target's name relative by dropping the leading folders it shares with the document,
 * climbing out of the document's remaining ones and descending into the target's.
 */
#include "html/RelativeFileName.h"

#include <QDir>
#include <QStringList>

namespace html {

QString BackslashesToSlashes(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

namespace {

// The folder names of an absolute path's folder part, root first.
QStringList FolderNames(const QString &fileName)
{
    // Cleaning first resolves "." and ".." and doubled slashes, so that equal folders compare
    // equal name by name.
    QStringList parts = QDir::cleanPath(fileName).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast(); // the file name
    return parts;
}

} // namespace

QString RelativeFileName(const QString &documentFileName, const QString &targetFileName)
{
    if (documentFileName.isEmpty() || !QDir::isAbsolutePath(documentFileName)
        || !QDir::isAbsolutePath(targetFileName))
        return targetFileName;

    const QStringList documentFolders = FolderNames(documentFileName);
    const QStringList targetFolders = FolderNames(targetFileName);
    // For /www/a/page.htm and /www/img/x.png one folder is shared, which gives "../", then "img/",
    // then "x.png". Files in the same folder give the bare file name.
    qsizetype shared = 0;
    while (shared < documentFolders.size() && shared < targetFolders.size()
           && documentFolders.at(shared) == targetFolders.at(shared))
        ++shared;

    QString result;
    for (qsizetype i = shared; i < documentFolders.size(); ++i)
        result += QStringLiteral("../");
    for (qsizetype i = shared; i < targetFolders.size(); ++i)
        result += targetFolders.at(i) + QLatin1Char('/');
    return result + QDir::cleanPath(targetFileName).section(QLatin1Char('/'), -1);
}

} // namespace html
