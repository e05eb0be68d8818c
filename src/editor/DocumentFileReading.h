#pragma once
// Reading a document's file, with a Polish reason when that is not possible.

#include "editor/DiskFileStamp.h"
#include "editor/DocumentFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QFile;

// Files above this size are refused with a message instead of exhausting memory.
inline constexpr qint64 LargestDocumentFile = qint64(1) << 30;

// Reads the file's bytes; returns the reason, in Polish, when it cannot be read (also when
// it is no regular file: see RegularFile.h), an empty string otherwise.
QString readDocumentFile(const QString &fileName, QByteArray &bytes);

// Where an opened file's text goes: begin with the whole text's size (dropping whatever was
// given before, when a file is read again), then the pieces in order.
struct TextReceiver {
    std::function<void(qint64 utf8Size)> begin;
    std::function<void(QByteArrayView utf8)> append;
};

struct OpenedDocumentFile {
    DiskFileStamp stamp;
    TextLayout layout;
    int codePage = 255;
    bool declarationLine = false; // as PlannedDocument
};

inline constexpr qsizetype DocumentPieceSize = qsizetype(1) << 20;

// Opens a document's file: its code page and layout are decided on the whole file (see
// decodeDocumentBytes) and its text is given to the receiver. A file larger than two pieces
// is read twice, whole to decide and then a piece at a time to decode, so that its bytes
// and its text are never both in memory whole; when the file changes between the two
// readings it is read again. Returns the reason when the file cannot be read.
QString openDocumentFile(const QString &fileName, const TextReceiver &receiver, OpenedDocumentFile &opened,
                         qsizetype pieceSize = DocumentPieceSize);
