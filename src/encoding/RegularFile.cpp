/*
 * Reads regular files under a size limit and words the reasons for refusing anything else.
 * readRegularFile chains the steps: the path is checked, opened and checked again on the
 * descriptor, then read to its end. Functions that can fail return an empty string for success, so
 * each step runs only while the reason is still empty. The caller's bytes are replaced only once
 * the whole file has been read.
 */
#include "encoding/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why something that is not a regular file is not read or written as one.
QString notRegularText(mode_t mode, FileAccess access)
{
    if (S_ISDIR(mode))
        return fileErrorText(EISDIR, access);
    if (S_ISFIFO(mode))
        return QStringLiteral("To nie jest zwykły plik, lecz potok (FIFO).");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("To nie jest zwykły plik, lecz urządzenie.");
    if (S_ISSOCK(mode))
        return QStringLiteral("To nie jest zwykły plik, lecz gniazdo.");
    return QStringLiteral("To nie jest zwykły plik.");
}

// Rounds down to whole units: 1536 bytes show as 1 kB.
QString sizeText(qint64 size)
{
    if (size >= (qint64(1) << 20))
        return QStringLiteral("%1 MB").arg(size >> 20);
    if (size >= 1024)
        return QStringLiteral("%1 kB").arg(size >> 10);
    return QStringLiteral("%1 B").arg(size);
}

} // namespace

QString unusableFileReason(const QString &path, FileAccess access)
{
    struct stat status {};
    // stat follows symbolic links, so a link is judged by its target. An absent file gives no
    // reason here because a writer may be about to create it; a reader gets the error from open
    // instead.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : fileErrorText(errno, access);
    return S_ISREG(status.st_mode) ? QString() : notRegularText(status.st_mode, access);
}

QString openRegularFile(const QString &path, QFile &file)
{
    if (path.isEmpty())
        return fileErrorText(ENOENT, FileAccess::Reading);
    const QString reason = unusableFileReason(path);
    if (!reason.isEmpty())
        return reason;
    // With O_NONBLOCK, opening a FIFO for reading returns at once instead of waiting for a writer.
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fileErrorText(errno, FileAccess::Reading);
    // What was opened, which is not always what was looked at a moment ago.
    struct stat status {};
    // Saved at once, because the close below may overwrite errno.
    const int statError = ::fstat(fd, &status) != 0 ? errno : 0;
    if (statError != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return statError != 0 ? fileErrorText(statError, FileAccess::Reading)
                              : notRegularText(status.st_mode, FileAccess::Reading);
    }
    // A regular file never waits; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds the QFile owns the descriptor and closes it; until then each failing path
    // must close it itself.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fileErrorText(0, FileAccess::Reading);
    }
    return {};
}

QString readOpenedFile(QFile &file, qint64 largestSize, QByteArray &bytes)
{
    // Room for the size the system gives, and a byte more, which shows a file that goes on.
    const qint64 expected = qBound<qint64>(0, file.size() - file.pos(), largestSize);
    QByteArray read(qsizetype(expected + 1), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        // A full buffer means the file may go on. With a limit of 10 and a reported size of 0, the
        // buffer starts at 1 byte, grows to 11, and an eleventh byte read proves the file too
        // large.
        if (filled == read.size()) {
            if (filled > largestSize)
                return fileTooLargeText(file.size() > largestSize ? file.size() : 0, largestSize);
            read.resize(qsizetype(qMin(largestSize + 1, qMax<qint64>(2 * filled, 64 * 1024))));
        }
        // Cleared so that a failure without a system error gives the general text, not a stale
        // reason.
        errno = 0;
        const qint64 got = file.read(read.data() + filled, read.size() - filled);
        if (got < 0)
            return fileErrorText(errno, FileAccess::Reading);
        if (got == 0)
            break;
        filled += got;
    }
    read.truncate(qsizetype(filled));
    bytes = std::move(read);
    return {};
}

QString readRegularFile(const QString &path, qint64 largestSize, QByteArray &bytes)
{
    QFile file;
    QString reason = openRegularFile(path, file);
    // Refuses by the reported size before any buffer is allocated; readOpenedFile still enforces
    // the limit for files that report too little.
    if (reason.isEmpty() && file.size() > largestSize)
        reason = fileTooLargeText(file.size(), largestSize);
    return reason.isEmpty() ? readOpenedFile(file, largestSize, bytes) : reason;
}

QString readRegularFileIfPresent(const QString &path, qint64 largestSize, QByteArray &bytes)
{
    struct stat status {};
    // Only absence counts as success with no bytes. Other stat failures go on to readRegularFile,
    // which reports them.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        bytes.clear();
        return {};
    }
    return readRegularFile(path, largestSize, bytes);
}

QString fileTooLargeText(qint64 size, qint64 largestSize)
{
    if (size <= 0)
        return QStringLiteral("Plik jest zbyt duży; największy plik, jaki można wczytać, ma %1.").arg(sizeText(largestSize));
    return QStringLiteral("Plik jest zbyt duży (%1); największy plik, jaki można wczytać, ma %2.")
        .arg(sizeText(size), sizeText(largestSize));
}
