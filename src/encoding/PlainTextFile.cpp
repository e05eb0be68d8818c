/*
 * Turns file bytes into text and text back into a file. Reading goes through readRegularFile, then
 * DecodePlainText, which tries the encodings from the most certain to the guessed one. Writing
 * normalises the line ends first and leaves the replacing of the file to writeWholeFile.
 */
#include "encoding/PlainTextFile.h"

#include "encoding/FileWriting.h"
#include "encoding/CodePages.h"
#include "encoding/EightBitCodePageGuess.h"
#include "encoding/RegularFile.h"
#include "html/LineList.h"

#include <QStringDecoder>

std::optional<QString> DecodePlainText(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    QString text;
    // Has to come before the NUL test: UTF-16 text is full of zero bytes, an A in little-endian
    // order being 41 00.
    if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        // Stateless: a file that ends inside a character shows a replacement mark there.
        QStringDecoder decoder(view.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        text = decoder.decode(view); // without its byte-order mark
    } else if (bytes.contains('\0')) {
        return std::nullopt;
    } else if (isWellFormedUtf8(bytes.constData(), bytes.size())) {
        text = QString::fromUtf8(view.startsWith("\xEF\xBB\xBF") ? view.sliced(3) : view);
    } else {
        text = decodeCodePage(bytes, likelierEightBitCodePage(view));
    }
    // Catches what the byte test could not see, a UTF-16 unit 00 00 that decodes to U+0000.
    if (text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

bool ReadPlainTextFile(const QString &path, qint64 largestSize, QString *text, QString *error)
{
    QByteArray bytes;
    QString reason = readRegularFile(path, largestSize, bytes);
    std::optional<QString> decoded;
    // Decoding runs only after a successful read, so an empty reason further down guarantees that
    // decoded holds a value.
    if (reason.isEmpty() && !(decoded = DecodePlainText(bytes)))
        reason = QStringLiteral("To nie jest plik tekstowy.");
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    if (text)
        *text = *std::move(decoded);
    return true;
}

bool WritePlainTextFile(const QString &path, const QString &text, QString *error)
{
    // Text without a final line break gains one here, since each line is written with its own CR
    // LF.
    const std::optional<QString> reason = writeWholeFile(path, html::JoinLines(html::SplitLines(text)).toUtf8());
    if (reason && error)
        *error = *reason;
    return !reason;
}
