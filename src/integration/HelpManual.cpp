/*
 * Finds the manual by trying fixed places relative to the executable's folder.
 */
#include "integration/HelpManual.h"

#include <QDir>
#include <QFileInfo>

QStringList helpManualCandidates(const QString &executableFolder)
{
    const QDir folder(executableFolder);
    return {QDir::cleanPath(folder.filePath(QStringLiteral("manual/index.html"))),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/vyn/manual/index.html")))};
}

QString findHelpManual(const QString &executableFolder)
{
    // isFile is false for a folder as well as for a missing path, so a folder named index.html is
    // passed over.
    for (const QString &candidate : helpManualCandidates(executableFolder))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}
