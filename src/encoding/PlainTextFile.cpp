#include "encoding/PlainTextFile.h"

#include "app/FileWriting.h"
#include "encoding/CodePages.h"
#include "encoding/EightBitCodePageGuess.h"
#include "html/LineList.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

std::optional<QString> DecodePlainText(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    QString text;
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
    if (text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

bool ReadPlainTextFile(const QString &path, qint64 largestSize, QString *text, QString *error)
{
    QFile file(path);
    QString reason;
    QByteArray bytes;
    if (QFileInfo(path).isDir()) {
        reason = QStringLiteral("To jest folder, a nie plik.");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else if (file.size() > largestSize) {
        reason = QStringLiteral("Plik jest zbyt duży (%1 MB); największy plik, jaki można wczytać, ma %2 MB.")
                     .arg(file.size() >> 20)
                     .arg(largestSize >> 20);
    } else {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
    }
    std::optional<QString> decoded;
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
    const std::optional<QString> reason = writeWholeFile(path, html::JoinLines(html::SplitLines(text)).toUtf8());
    if (reason && error)
        *error = *reason;
    return !reason;
}
