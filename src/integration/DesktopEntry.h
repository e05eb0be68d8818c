#pragma once
// The freedesktop desktop entry (vyn.desktop) that makes Vyn known to the desktop as an
// editor of HTML, CSS, JavaScript, PHP and XML files.

#include <QByteArray>
#include <QString>

// An Exec key's value that starts the program at that path with the file to open: the path
// as one quoted argument followed by %f, with every character the entry's rules treat
// specially escaped, so any path (blanks, quotes, $, backslashes, %) stays one argument.
QString desktopExecValue(const QString &executablePath);

// The entry for the program at that path, made from the entry template (the Exec lines'
// @VYN_EXEC@ placeholder is filled in); UTF-8 text.
QByteArray desktopEntryText(const QByteArray &entryTemplate, const QString &executablePath);

// The program's own template (built in).
QByteArray builtInDesktopEntryTemplate();

// The entry's file name, which also names the program in mimeapps.list.
inline constexpr char DesktopEntryFileName[] = "vyn.desktop";
