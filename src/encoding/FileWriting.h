#pragma once
// Writing a whole file: the one writer for documents and the settings file.
//
// Where the file's folder lets us create files, the bytes go into a temporary file next to
// it, which is renamed over the old file only once everything was written: a failed write
// leaves the old file whole. Where only the file itself is writable (a shared folder that
// the user may not add files to), the file is written in place: room for the new size is
// reserved before a byte is changed, so a full disk leaves the old file whole there too, and
// every write is checked.

#include <QByteArray>
#include <QString>
#include <optional>

// Replaces the contents of the file at path (creating it when absent; its folder must
// exist). Returns an empty optional on success, otherwise the reason in Polish, one or two
// sentences that name what stood in the way (no right to write the file or the folder, no
// room on the disk, a missing folder, ...).
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes);
