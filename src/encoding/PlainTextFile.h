#pragma once
// Plain text files outside the documents (the table dialog's import field): read as UTF-8
// when their bytes are well-formed UTF-8, else as Windows-1250, so that exported
// spreadsheets in either form keep their Polish letters; written as UTF-8.

#include <QByteArray>
#include <QString>

// The text of a file's bytes; a UTF-8 byte-order mark is dropped.
QString DecodePlainText(const QByteArray &bytes);

// Reads a whole text file of at most largestSize bytes. False, with the reason in Polish in
// *error, when it cannot be read (a FIFO or a device among them) or is not text (holds NUL
// bytes).
bool ReadPlainTextFile(const QString &path, qint64 largestSize, QString *text, QString *error);

// Writes the lines of text (split at CR LF, lone CR or lone LF) as UTF-8, each followed by
// CR LF. The file is replaced whole or not at all where its folder is writable, written in
// place where only the file is. False, with the reason in *error, when that fails.
bool WritePlainTextFile(const QString &path, const QString &text, QString *error);
