#pragma once
// Writing a whole file at once: the bytes go to a temporary file in the same folder, which
// replaces the file only when everything was written, so a failed write leaves the
// previous file as it was.

#include <QByteArray>
#include <QString>
#include <optional>

// Creates the folder when needed. A symbolic link keeps pointing where it did: its target
// is replaced, not the link. Returns an empty optional on success, else the reason.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes);
