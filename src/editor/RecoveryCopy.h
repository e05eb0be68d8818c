#pragma once
// A recovery copy of a document with unsaved changes: its text with everything needed to
// open it again exactly as it was (file name, code page, how the file's bytes were read,
// and what the file on disk looked like), in a file format of its own.

#include "editor/DiskFileStamp.h"
#include "editor/DocumentFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct RecoveryCopy {
    QString fileName;      // empty for an untitled document
    QString title;         // as the tab showed it, for the list offered at start
    int codePage = 0;
    TextLayout layout;
    DiskFileStamp disk;    // the file as last loaded or saved
    QByteArray utf8;       // the editor's text

    bool operator==(const RecoveryCopy &) const = default;
};

QByteArray serializeRecoveryCopy(const RecoveryCopy &copy);
// What comes before the text in a serialized copy (the text follows as it is), so that a
// large text is written without being copied once more.
QByteArray recoveryCopyHeader(const RecoveryCopy &copy);
// Empty when the bytes are not a complete recovery copy.
std::optional<RecoveryCopy> parseRecoveryCopy(const QByteArray &bytes);
