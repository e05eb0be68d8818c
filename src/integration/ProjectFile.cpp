#include "integration/ProjectFile.h"

#include "app/RecentFiles.h"
#include "editor/uHighlighterProcs.h"
#include "encoding/CodePages.h"
#include "html/LineList.h"

#include <QFileInfo>
#include <QSaveFile>

bool isProjectFileName(const QString &fileName)
{
    return sameNameIgnoringAsciiCase(fileExtension(fileName), QStringLiteral(".vyn"));
}

bool fitsProjectLine(const QString &fileName)
{
    return !fileName.contains(QLatin1Char('\r')) && !fileName.contains(QLatin1Char('\n'));
}

QByteArray projectFileBytes(const QStringList &fileNames)
{
    return html::JoinLines(fileNames).toUtf8();
}

QStringList projectFileNames(const QByteArray &bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QString decoded = isWellFormedUtf8(text.constData(), text.size())
        ? QString::fromUtf8(text)
        : decodeCodePage(text, CodePage::Windows1250);
    return html::SplitLines(decoded);
}

std::optional<QString> writeProjectFile(const QString &path, const QStringList &fileNames)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("%1 is a folder").arg(path);
    // Renaming a new file over a read-only one would ignore its protection.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("%1 is read-only").arg(path);
    const QByteArray bytes = projectFileBytes(fileNames);
    // Unbuffered, with every write checked: a buffered QSaveFile can lose the error of its
    // final flush and commit a cut-off file.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
