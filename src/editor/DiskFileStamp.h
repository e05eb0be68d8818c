#pragma once
// What the program knows of a document's file on disk, and whether another program has
// changed or removed it since.
//
// Size and modification time decide first; when they agree but a change was reported (or
// the time moved while the size stayed), the contents decide by their hash, so that a file
// touched or rewritten with the same bytes does not count as changed.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct DiskFileStamp {
    bool exists = false;
    qint64 size = -1;
    qint64 modifiedMs = 0; // modification time, milliseconds since the epoch
    QByteArray hash;       // of the contents; empty when not known

    bool operator==(const DiskFileStamp &) const = default;
};

QByteArray diskContentHash(QByteArrayView bytes);

// The file as it stands now (size and time, no hash).
DiskFileStamp diskStampNow(const QString &path);
// The file just read or written with these bytes.
DiskFileStamp diskStampOf(const QString &path, QByteArrayView bytes);

enum class DiskChange { None, Changed, Removed };

struct DiskCheck {
    DiskChange change = DiskChange::None;
    DiskFileStamp current; // the file as found (with its hash when the contents were read)
};

// Compares the file with what is known of it. contentsSuspect: a watcher reported a change,
// so equal size and time are not trusted and the contents are compared too.
DiskCheck checkDiskFile(const DiskFileStamp &known, const QString &path, bool contentsSuspect);
