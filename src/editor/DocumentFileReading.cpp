#include "editor/DocumentFileReading.h"

#include "editor/DocumentCodePage.h"
#include "editor/PieceChecksum.h"
#include "encoding/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

// Opens the file for reading once it is known to be a regular file of a size that can be
// opened; returns the reason otherwise.
QString openForReading(const QString &fileName, QFile &file)
{
    const QString reason = openRegularFile(fileName, file);
    if (!reason.isEmpty())
        return reason;
    if (file.size() > LargestDocumentFile)
        return fileTooLargeText(file.size(), LargestDocumentFile);
    return {};
}

// The reason after a failed read of the opened file.
QString readFailure()
{
    return fileErrorText(errno, FileAccess::Reading);
}

// The second reading: the bytes again, the text decoded a piece at a time. `changed` is set
// when they are not the bytes of the first reading.
QString readInPieces(QFile &file, const FileDecoding &decoding, quint64 firstChecksum, qsizetype pieceSize,
                     const TextReceiver &receiver, bool &changed)
{
    PieceChecksum checksum;
    errno = 0;
    if (!file.seek(0))
        return readFailure();
    const QByteArray beforeText = file.read(decoding.textBegin); // a byte-order mark
    checksum.add(beforeText);
    if (beforeText.size() != decoding.textBegin) {
        changed = true;
        return {};
    }
    // Bytes read but not yet decoded are kept at the front of one buffer of a piece's
    // size, which grows only where no piece can be cut.
    QByteArray pending(pieceSize, Qt::Uninitialized);
    qsizetype filled = 0;
    qint64 pendingAt = decoding.textBegin;
    const bool asRead = decoding.characters == FileDecoding::Characters::AsRead
        && decoding.layout.style != LineBreakStyle::Lf && decoding.layout.style != LineBreakStyle::Cr;
    QByteArray text;
    qint64 given = 0;
    while (pendingAt < decoding.textEnd) {
        const bool allRead = pendingAt + filled >= decoding.textEnd;
        qsizetype cut = -1;
        if (allRead) {
            cut = qsizetype(decoding.textEnd - pendingAt);
        } else if (filled == pending.size()) {
            // About half way, where no character and no CR LF is split.
            cut = decodingPieceEnd(pending, filled / 2, filled);
            if (cut == filled) {
                pending.resize(pending.size() * 2);
                cut = -1;
            }
        }
        if (cut < 0) {
            const qint64 wanted = qMin<qint64>(pending.size() - filled, decoding.textEnd - pendingAt - filled);
            errno = 0;
            const qint64 got = file.read(pending.data() + filled, wanted);
            if (got < 0)
                return readFailure();
            if (got == 0) { // shorter than it was a moment ago
                changed = true;
                return {};
            }
            checksum.add(QByteArrayView(pending.constData() + filled, qsizetype(got)));
            filled += qsizetype(got);
            continue;
        }
        if (asRead) {
            receiver.append(QByteArrayView(pending.constData(), cut));
            given += cut;
        } else {
            text.truncate(0);
            appendDecodedPiece(text, decoding, pending.constData(), cut);
            receiver.append(text);
            given += text.size();
        }
        std::memmove(pending.data(), pending.constData() + cut, size_t(filled - cut));
        filled -= cut;
        pendingAt += cut;
    }
    // The final line break, and anything written after it since.
    errno = 0;
    const QByteArray rest = file.read(decoding.layout.finalBreak.size() + 1);
    if (file.error() != QFileDevice::NoError)
        return readFailure();
    checksum.add(rest);
    changed = checksum.value() != firstChecksum || given != decoding.textSize;
    return {};
}

} // namespace

QString readDocumentFile(const QString &fileName, QByteArray &bytes)
{
    return readRegularFile(fileName, LargestDocumentFile, bytes);
}

QString openDocumentFile(const QString &fileName, const TextReceiver &receiver, OpenedDocumentFile &opened,
                         qsizetype pieceSize)
{
    for (int reading = 1;; ++reading) {
        QFile file;
        QString reason = openForReading(fileName, file);
        QByteArray bytes;
        if (reason.isEmpty())
            reason = readOpenedFile(file, LargestDocumentFile, bytes);
        if (!reason.isEmpty())
            return reason;
        opened.stamp = diskStampOf(fileName, bytes);
        const PlannedDocument planned = planDocumentDecoding(bytes);
        opened.layout = planned.decoding.layout;
        opened.codePage = planned.codePage;
        opened.declarationLine = planned.declarationLine;
        // Small files, and a file that keeps changing, are decoded from the one reading.
        if (bytes.size() <= 2 * pieceSize || reading > 3) {
            LoadedText text = decodeFileBytes(bytes, planned.decoding);
            bytes = QByteArray();
            receiver.begin(text.utf8.size());
            receiver.append(text.utf8);
            return {};
        }
        PieceChecksum checksum;
        checksum.add(bytes);
        bytes = QByteArray();
        receiver.begin(planned.decoding.textSize);
        bool changed = false;
        reason = readInPieces(file, planned.decoding, checksum.value(), pieceSize, receiver, changed);
        if (!reason.isEmpty())
            return reason;
        if (!changed)
            return {};
    }
}
