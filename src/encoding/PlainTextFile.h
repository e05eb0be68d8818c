#pragma once
// Plain text files outside the documents (the table dialog's import field), read as
// spreadsheets export them: UTF-16 after its byte-order mark (either byte order); else UTF-8
// when the bytes are well-formed UTF-8; else the likelier of Windows-1250 and ISO-8859-2.
// Written as UTF-8.

#include <QByteArray>
#include <QString>

#include <optional>

// The text of a file's bytes, without a byte-order mark; nothing when they are not text
// (they hold a NUL character).
std::optional<QString> DecodePlainText(const QByteArray &bytes);

// Reads a whole text file of at most largestSize bytes. False, with the reason in Polish in
// *error, when it cannot be read (a FIFO or a device among them) or is not text (holds NUL
// bytes).
bool ReadPlainTextFile(const QString &path, qint64 largestSize, QString *text, QString *error);

// Writes the lines of text (split at CR LF, lone CR or lone LF) as UTF-8, each followed by
// CR LF. The file is replaced whole or not at all where its folder is writable, written in
// place where only the file is. False, with the reason in *error, when that fails.
bool WritePlainTextFile(const QString &path, const QString &text, QString *error);
