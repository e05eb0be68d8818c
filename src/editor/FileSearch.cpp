/*
 * Finds a text in a file's bytes and builds new bytes with the chosen occurrences replaced;
 * nothing here writes to disk. Bytes are decoded to UTF-8 first, and both searching and replacing
 * go through findFileMatches, so an occurrence offered for replacing is placed just as a search
 * places it. The offsets in a match count bytes of the decoded text, so they must not be used to
 * index the file's own bytes.
 */
#include "editor/FileSearch.h"

#include "editor/DocumentCodePage.h"
#include "encoding/RegularFile.h"

#include <QFile>
#include <cstring>

namespace {

constexpr qsizetype BinaryProbeSize = 8 * 1024;

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Line, column and the line's text for each occurrence, in one pass over the text.
void placeMatches(QByteArrayView text, const QList<TextMatch> &ranges, QList<FileMatch> &out)
{
    // The ranges must come in ascending order of start: the scan only moves forward, carrying the
    // line number and line start from one match to the next.
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype scanned = 0;
    for (const TextMatch &range : ranges) {
        for (; scanned < range.start; ++scanned) {
            const char c = text[scanned];
            if (c == '\n' || (c == '\r' && (scanned + 1 >= text.size() || text[scanned + 1] != '\n'))) {
                ++line;
                lineStart = scanned + 1;
            }
        }
        qsizetype lineEnd = range.start;
        while (lineEnd < text.size() && !isLineBreak(text[lineEnd]))
            ++lineEnd;
        FileMatch match;
        match.range = range;
        match.line = line;
        const QString before = QString::fromUtf8(text.sliced(lineStart, range.start - lineStart));
        // The column counts code points while inLineStart counts UTF-16 units: after two
        // characters outside the BMP the column is 3 and inLineStart is 4.
        match.column = int(before.toUcs4().size()) + 1;
        match.lineText = QString::fromUtf8(text.sliced(lineStart, lineEnd - lineStart));
        match.inLineStart = before.size();
        // An occurrence that runs past its first line is cut at that line's end; one that starts
        // on a break gets length 0.
        match.inLineLength =
            QString::fromUtf8(text.sliced(range.start, qMin(range.end, lineEnd) - range.start)).size();
        out.append(match);
    }
}

} // namespace

QList<FileMatch> findFileMatches(QByteArrayView utf8, const QString &needle, TextMatchOptions options)
{
    QList<FileMatch> matches;
    placeMatches(utf8, findTextMatches(utf8, needle, options), matches);
    return matches;
}

bool looksBinary(QByteArrayView bytes)
{
    return std::memchr(bytes.data(), '\0', size_t(qMin(bytes.size(), BinaryProbeSize))) != nullptr;
}

FileSearchResult searchFileBytes(const QByteArray &bytes, const QString &needle, TextMatchOptions options)
{
    FileSearchResult result;
    if (looksBinary(bytes)) {
        result.outcome = FileSearchResult::Outcome::Binary;
        return result;
    }
    result.matches = findFileMatches(decodeDocumentBytes(bytes).loaded.utf8, needle, options);
    return result;
}

FileSearchResult searchFile(const QString &path, const QString &needle, TextMatchOptions options)
{
    QFile file;
    QString reason = openRegularFile(path, file);
    // The size is checked before reading, so a large file gets its own outcome and not a read
    // error. Exactly 64 MiB still passes.
    if (reason.isEmpty() && file.size() > LargestSearchedFile) {
        FileSearchResult result;
        result.outcome = FileSearchResult::Outcome::TooLarge;
        return result;
    }
    QByteArray bytes;
    if (reason.isEmpty())
        reason = readOpenedFile(file, LargestSearchedFile, bytes);
    if (!reason.isEmpty()) {
        FileSearchResult result;
        result.outcome = FileSearchResult::Outcome::Unreadable;
        result.reason = reason;
        return result;
    }
    return searchFileBytes(bytes, needle, options);
}

FileReplacement replaceInFileBytes(const QByteArray &bytes, const QString &needle, const QString &replacement,
                                   TextMatchOptions options, const ReplaceChoice &choose)
{
    FileReplacement result;
    const DecodedDocument document = decodeDocumentBytes(bytes);
    const LoadedText &loaded = document.loaded;
    // Saving a page ends its last line with a line break; a file that had none keeps it so.
    const QByteArray asWritten = encodeDocumentText(loaded.utf8, loaded.layout, document.codePage, false, true).bytes;
    const qsizetype addedBreak = asWritten.size() - bytes.size();
    // The unchanged text is encoded as a trial. If "abc" comes back as "abc" with CR LF,
    // addedBreak is 2 and the difference is accepted; another mismatch refuses the replacement.
    const bool breakAdded = loaded.layout.finalBreak.isEmpty() && addedBreak > 0 && addedBreak <= 2
        && asWritten.startsWith(bytes);
    if (!breakAdded && asWritten != bytes) {
        result.reason = QStringLiteral("Pliku nie da się zapisać z zamianą bez zmiany innych jego bajtów "
                                       "(nie jest w całości poprawnym tekstem w swojej stronie kodowej).");
        return result;
    }
    const QList<FileMatch> matches = findFileMatches(loaded.utf8, needle, options);
    const QByteArray substitute = replacement.toUtf8();
    QByteArray text;
    text.reserve(loaded.utf8.size());
    qsizetype copied = 0;
    for (const FileMatch &match : std::as_const(matches)) {
        if (choose && !choose(match))
            continue;
        // Copies the text between the last replaced occurrence and this one. Skipped occurrences
        // leave copied alone, so they are carried over here unchanged.
        text.append(loaded.utf8.constData() + copied, match.range.start - copied);
        text.append(substitute);
        copied = match.range.end;
        ++result.replaced;
    }
    if (result.replaced == 0) {
        // With nothing replaced the original bytes are returned as they came, not an encoded copy.
        result.bytes = bytes;
        return result;
    }
    text.append(loaded.utf8.constData() + copied, loaded.utf8.size() - copied);
    const EncodedFile encoded = encodeDocumentText(text, loaded.layout, document.codePage, false, false);
    if (encoded.unencodable > 0) {
        result.replaced = 0;
        result.reason = QStringLiteral("Zastępujący tekst ma znaki, których strona kodowa pliku nie obejmuje.");
        return result;
    }
    result.bytes = encoded.bytes;
    // Takes off the break that encoding adds, by the byte count measured in the trial above.
    if (breakAdded)
        result.bytes.chop(addedBreak);
    return result;
}
