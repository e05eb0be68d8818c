#pragma once
// Texts of the status bar panels, the window caption and the character-code field,
// computed from plain values so that they can be checked without a window.

#include <QLocale>
#include <QString>

// Panel 0: " %6d:%3d " with the caret's line and column (both from 1); empty when either
// is below 1.
QString caretPanelText(int line, int column);

// Panel 1: "Zmieniony" for a document with unsaved changes, else empty.
QString modifiedPanelText(bool modified);

// Panel 2: "Tylko do odczytu" for a read-only document, else "Wstawianie" in insert mode
// and "Zastępowanie" in overwrite mode.
QString editorModeText(bool readOnly, bool overwrite);

// Panel 3: "Wielkość dokumentu: <size> B (<size / 1024> KB)". The byte count is plain
// decimal digits; the kilobytes carry two decimals and the locale's decimal and group
// separators (Polish: 2048 -> "Wielkość dokumentu: 2048 B (2,00 KB)").
QString sizePanelText(qint64 size, const QLocale &locale = QLocale());

// The main window's caption: title, version and " - <file name>" when the document has a
// file on disk, joined by blanks: "Vyn 1.0.0.0  - /x/a.html" or, without a file,
// "Vyn 1.0.0.0 " (ending in a blank).
QString windowCaptionText(const QString &title, const QString &version, const QString &fileName,
                          bool fileExists);

// The character-code field: for the first character of text, its Windows-1250 byte value
// in decimal followed by two blanks ("ą" -> "185  "); for a character that Windows-1250
// cannot hold, its Unicode number instead ("U+0436  "). Empty text gives an empty string.
QString characterCodeText(const QString &text);
