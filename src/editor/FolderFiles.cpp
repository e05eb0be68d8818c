/*
 * Splits a typed list of name patterns and walks a folder for the files that match them, giving
 * their paths in sorted order.
 */
#include "editor/FolderFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

QStringList fileNamePatterns(const QString &list)
{
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    return list.split(separators, Qt::SkipEmptyParts);
}

QStringList filesInFolder(const QString &folder, const QStringList &patterns, bool subfolders)
{
    QStringList files;
    if (folder.isEmpty() || patterns.isEmpty())
        return files;
    // Hidden files are included. An empty folder name or pattern list has already returned no
    // files.
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isFile())
            files.append(path);
    }
    files.sort();
    return files;
}
