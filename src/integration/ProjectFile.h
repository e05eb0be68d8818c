#pragma once
// Project files (".vyn"): a plain list of document file names, one full path per line.
//
// Written as UTF-8 with CR LF after every line, the last included: a file name on this
// system may hold any character, which an 8-bit code page could not keep. Read as UTF-8
// when the bytes are well-formed UTF-8 (a leading byte-order mark is skipped), otherwise as
// Windows-1250, the code page of older project files. A line ends at CR LF, a lone CR or a
// lone LF.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Whether the name's extension is ".vyn" in any letter case.
bool isProjectFileName(const QString &fileName);

// Whether a name can stand on one line of a project file (it holds no line break).
bool fitsProjectLine(const QString &fileName);

QByteArray projectFileBytes(const QStringList &fileNames);
QStringList projectFileNames(const QByteArray &bytes);

// Project files larger than this are not read: no real list of documents comes near it.
inline constexpr qint64 LargestProjectFile = qint64(16) << 20;

// Writes the list through a temporary file renamed over the old one, so a failed write
// leaves the old project whole (in place only when the folder refuses new files but the
// file itself may be written). Empty on success, else the reason.
std::optional<QString> writeProjectFile(const QString &path, const QStringList &fileNames);
