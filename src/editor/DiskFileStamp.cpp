#include "editor/DiskFileStamp.h"

#include "editor/DocumentFileReading.h"
#include "encoding/RegularFile.h"

#include <QFileInfo>
#include <QHashFunctions>

QByteArray diskContentHash(QByteArrayView bytes)
{
    // Not a defence against anyone: it only tells whether the bytes are the same, and must
    // be quick on files of many megabytes.
    const quint64 hash = qHashBits(bytes.data(), size_t(bytes.size()), 0x5157u);
    return QByteArray::number(hash, 16);
}

DiskFileStamp diskStampNow(const QString &path)
{
    DiskFileStamp stamp;
    if (path.isEmpty())
        return stamp;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    return stamp;
}

DiskFileStamp diskStampOf(const QString &path, QByteArrayView bytes)
{
    DiskFileStamp stamp = diskStampNow(path);
    if (stamp.exists && stamp.size == bytes.size())
        stamp.hash = diskContentHash(bytes);
    return stamp;
}

DiskCheck checkDiskFile(const DiskFileStamp &known, const QString &path, bool contentsSuspect)
{
    DiskCheck check;
    check.current = diskStampNow(path);
    if (!check.current.exists) {
        check.change = known.exists ? DiskChange::Removed : DiskChange::None;
        return check;
    }
    if (!known.exists || check.current.size != known.size) {
        check.change = DiskChange::Changed;
        return check;
    }
    const bool timeMoved = check.current.modifiedMs != known.modifiedMs;
    if (!timeMoved && !contentsSuspect) {
        check.current = known;
        return check;
    }
    if (known.hash.isEmpty()) {
        // Nothing to compare the contents with: the time decides.
        check.change = timeMoved ? DiskChange::Changed : DiskChange::None;
        return check;
    }
    QByteArray bytes;
    if (!readRegularFile(path, LargestDocumentFile, bytes).isEmpty()) {
        // Unreadable for now (being written, or no access): ask no question yet.
        check.current = known;
        return check;
    }
    check.current.size = bytes.size();
    check.current.hash = diskContentHash(bytes);
    check.change = check.current.hash == known.hash ? DiskChange::None : DiskChange::Changed;
    return check;
}
