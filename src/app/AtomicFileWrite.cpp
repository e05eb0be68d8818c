#include "app/AtomicFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QFileInfo info(path);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    if (info.isDir())
        return QStringLiteral("%1 is a folder").arg(info.filePath());
    const QString folder = info.absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return QStringLiteral("cannot create folder %1").arg(folder);
    // Renaming a new file over a read-only one would succeed: honour its protection.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("%1 is read-only").arg(info.filePath());

    // Unbuffered, with every write checked here: a buffered QSaveFile (Qt 6.4) can lose the
    // error of its final flush and commit a cut-off file over the old one.
    QSaveFile file(info.absoluteFilePath());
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
