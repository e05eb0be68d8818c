#pragma once
// Reading the files that the user or another program names. Only a regular file (or a
// symbolic link to one) is read: opening a FIFO waits until something writes to it, and a
// device such as /dev/zero never ends. The type is looked at before anything is opened (so
// that no device is even opened), and again on the descriptor, which is opened without
// waiting, so that a path swapped for something else between the two is caught too.

#include "encoding/FileErrorText.h"

#include <QByteArray>
#include <QString>

class QFile;

// Empty when path names a regular file, or nothing at all (a file that does not exist, or
// one in a folder that does not exist: a new file); otherwise the reason, in Polish, why
// it cannot be read or written as a file: what it is instead (a folder, a FIFO, a device,
// a socket), or why the system cannot look at it (a loop of symbolic links, no access).
QString unusableFileReason(const QString &path, FileAccess access = FileAccess::Reading);

// Opens a regular file for reading into file, which must not be open; empty on success,
// otherwise the reason.
QString openRegularFile(const QString &path, QFile &file);

// Reads an opened file from its position to its end, refusing one that holds more than
// largestSize bytes, whatever size the system gave for it (the files that the system makes
// up while they are read give 0). Empty on success, otherwise the reason.
QString readOpenedFile(QFile &file, qint64 largestSize, QByteArray &bytes);

// openRegularFile and readOpenedFile at once.
QString readRegularFile(const QString &path, qint64 largestSize, QByteArray &bytes);
// The same for a file that may be absent (a file of settings): then no bytes, no failure.
QString readRegularFileIfPresent(const QString &path, qint64 largestSize, QByteArray &bytes);

// The reason for refusing a file of size bytes (0 or less: not known, only that it is
// larger) when the largest that can be read has largestSize bytes.
QString fileTooLargeText(qint64 size, qint64 largestSize);
