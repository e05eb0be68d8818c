/*
 * Builds the comparison key from the file system's state at the time of the call, so creating or
 * relinking a file can change its key.
 */
#include "app/FileIdentity.h"

#include <QDir>
#include <QFileInfo>

QString fileIdentity(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
