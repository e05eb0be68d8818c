#pragma once
// The files of a folder that a search in files goes through.

#include <QString>
#include <QStringList>

// The name patterns of a "*.htm;*.html" list: split at semicolons (commas and spaces too),
// empty entries left out.
QStringList fileNamePatterns(const QString &list);

// The regular files in folder whose names match one of the patterns (letter case aside), with
// those of every subfolder when asked, sorted by path. Symbolic links to folders are not
// followed, so that a link back up cannot make the walk endless.
QStringList filesInFolder(const QString &folder, const QStringList &patterns, bool subfolders);
