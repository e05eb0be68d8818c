#pragma once
// Reading a document's file whole, with a Polish reason when that is not possible.

#include <QByteArray>
#include <QString>

// Files above this size are refused with a message instead of exhausting memory.
inline constexpr qint64 LargestDocumentFile = qint64(1) << 30;

// Reads the file's bytes; returns the reason (in Polish or the system's words) when it
// cannot be read, an empty string otherwise.
QString readDocumentFile(const QString &fileName, QByteArray &bytes);
