#include "encoding/PlainTextFile.h"

#include "app/FileWriting.h"
#include "encoding/CodePages.h"
#include "html/LineList.h"

#include <QFile>
#include <QFileInfo>

QString DecodePlainText(const QByteArray &bytes)
{
    if (!isWellFormedUtf8(bytes.constData(), bytes.size()))
        return decodeCodePage(bytes, CodePage::Windows1250);
    QByteArrayView utf8(bytes);
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);
    return QString::fromUtf8(utf8);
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
        else if (bytes.contains('\0'))
            reason = QStringLiteral("To nie jest plik tekstowy.");
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    if (text)
        *text = DecodePlainText(bytes);
    return true;
}

bool WritePlainTextFile(const QString &path, const QString &text, QString *error)
{
    const std::optional<QString> reason = writeWholeFile(path, html::JoinLines(html::SplitLines(text)).toUtf8());
    if (reason && error)
        *error = *reason;
    return !reason;
}
