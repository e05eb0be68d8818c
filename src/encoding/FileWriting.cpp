#include "encoding/FileWriting.h"

#include "encoding/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString fileErrorReason(int errorNumber)
{
    return fileErrorText(errorNumber, FileAccess::Writing);
}

std::optional<QString> writeThroughTemporaryFile(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, and every write checked here: a buffered QSaveFile (Qt 6.4) can lose the
    // error of its final flush (a full disk) and commit a cut-off file over the old one.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileErrorReason(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = fileErrorReason(errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return fileErrorReason(errno);
    return std::nullopt;
}

std::optional<QString> writeInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(path);
    // Not truncated yet; a FIFO swapped in meanwhile fails to open instead of waiting.
    const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fileErrorReason(errno);
    const auto fail = [fd](int errorNumber, bool changed) -> std::optional<QString> {
        ::close(fd);
        QString reason = fileErrorReason(errorNumber);
        if (changed)
            reason += QStringLiteral(" Folder nie pozwala utworzyć pliku tymczasowego, więc plik był zapisywany "
                                     "bezpośrednio i mógł zostać zapisany tylko częściowo.");
        return reason;
    };

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return fail(errno, false);
    const off_t newSize = off_t(bytes.size());
    if (newSize > status.st_size) {
        // Room first: a file that cannot grow to its new size is left as it was.
        const int result = ::posix_fallocate(fd, 0, newSize);
        if (result != 0 && result != EOPNOTSUPP && result != EINVAL) {
            (void)::ftruncate(fd, status.st_size);
            return fail(result, false);
        }
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC, true);
        done += written;
    }
    if (::ftruncate(fd, newSize) != 0 || ::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fileErrorReason(errno);
    return std::nullopt;
}

bool writableFolder(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

} // namespace

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // Only a regular file is replaced: writing into a FIFO would wait for a reader, and a
    // device or a folder is no document.
    if (const QString reason = unusableFileReason(path, FileAccess::Writing); !reason.isEmpty())
        return reason;
    const QFileInfo given(path);
    // A symbolic link keeps pointing at its file, which is the one written.
    const QString target = given.exists() ? given.canonicalFilePath() : given.absoluteFilePath();
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("Folder „%1” nie istnieje.").arg(shown(folder));

    const bool exists = info.exists();
    if (exists && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return fileErrorReason(errno);
    if (writableFolder(folder))
        return writeThroughTemporaryFile(target, bytes);
    if (!exists)
        return QStringLiteral("Brak prawa zapisu w folderze „%1”, więc nie można w nim utworzyć pliku.").arg(shown(folder));
    return writeInPlace(target, bytes);
}
