#pragma once
// Searching and replacing in files on disk, a file at a time. Each file is read in its own
// code page by the same detection that opening a page uses, and written back in it with its
// own line breaks and byte-order mark: every byte outside the replaced text stays as it was.

#include "editor/TextMatches.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Files larger than this are passed over by a search of a folder.
inline constexpr qint64 LargestSearchedFile = qint64(64) << 20;

struct FileMatch {
    TextMatch range;       // bytes of the file's text as the editor holds it (UTF-8, CR LF)
    int line = 0;          // from 1
    int column = 0;        // in characters, from 1
    QString lineText;      // the line that holds the occurrence, without its break
    qsizetype inLineStart = 0;  // the occurrence in lineText, in UTF-16 units
    qsizetype inLineLength = 0; // up to the end of the line
};

struct FileSearchResult {
    enum class Outcome { Searched, Binary, TooLarge, Unreadable };
    Outcome outcome = Outcome::Searched;
    QString reason; // why an unreadable file could not be read, in Polish
    QList<FileMatch> matches;
};

// Whether file bytes are not text: a NUL byte among the first 8 KiB, as text pages have none.
bool looksBinary(QByteArrayView bytes);

// The occurrences in a text as the editor holds it, placed by line and column.
QList<FileMatch> findFileMatches(QByteArrayView utf8, const QString &needle, TextMatchOptions options);

// The occurrences in a file's bytes (decoded as opening decodes them).
FileSearchResult searchFileBytes(const QByteArray &bytes, const QString &needle, TextMatchOptions options);
// The same for the file at path: only a regular file, of at most LargestSearchedFile bytes.
FileSearchResult searchFile(const QString &path, const QString &needle, TextMatchOptions options);

struct FileReplacement {
    QByteArray bytes;  // the file's new bytes (empty with a reason)
    int replaced = 0;
    QString reason;    // why the file cannot be written so, in Polish; empty on success
};

// Which occurrences to replace: asked with each occurrence in order; all when empty.
using ReplaceChoice = std::function<bool(const FileMatch &match)>;

// The bytes of a file with the chosen occurrences replaced. Refused (with a reason) when the
// file's bytes do not come back exactly from its text (so that writing would change bytes
// the user did not replace), or when the replacement holds characters that the file's code
// page cannot.
FileReplacement replaceInFileBytes(const QByteArray &bytes, const QString &needle, const QString &replacement,
                                   TextMatchOptions options, const ReplaceChoice &choose = {});
