#pragma once
// Editing a freedesktop mimeapps.list: the associations of file types with programs.

#include <QByteArray>

// The file's bytes with the program added to the file type's line of [Added Associations]
// (after the programs listed already, so their order of preference stays). The line and
// the section are added when missing. When the program is listed already, the bytes come
// back unchanged; every other line is kept byte for byte. [Default Applications], which
// chooses the program that opens a file, is never touched.
QByteArray withAddedAssociation(const QByteArray &mimeAppsList, const QByteArray &mimeType,
                                const QByteArray &desktopId);
