/*
 * Turns lists of document names into the bytes of a project file and back, and recognises such
 * files by their extension.
 */
#include "integration/ProjectFile.h"

#include "encoding/FileWriting.h"
#include "editor/HighlighterInfo.h"
#include "encoding/CodePages.h"
#include "html/LineList.h"

#include <QFileInfo>

bool isProjectFileName(const QString &fileName)
{
    return fileExtension(fileName).compare(QLatin1String(".vyn"), Qt::CaseInsensitive) == 0;
}

bool fitsProjectLine(const QString &fileName)
{
    // A name holding a line break would be split when the file is read back.
    return !fileName.contains(QLatin1Char('\r')) && !fileName.contains(QLatin1Char('\n'));
}

QByteArray projectFileBytes(const QStringList &fileNames)
{
    return html::JoinLines(fileNames).toUtf8();
}

QStringList projectFileNames(const QByteArray &bytes)
{
    QByteArray text = bytes;
    // Removed before the encoding is chosen, so the mark cannot end up in the first name under
    // Windows-1250 either.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QString decoded = isWellFormedUtf8(text.constData(), text.size())
        ? QString::fromUtf8(text)
        : decodeCodePage(text, CodePage::Windows1250);
    return html::SplitLines(decoded);
}

std::optional<QString> writeProjectFile(const QString &path, const QStringList &fileNames)
{
    return writeWholeFile(path, projectFileBytes(fileNames));
}
