#include "encoding/PlainTextFile.h"

#include "app/FileWriting.h"
#include "encoding/CodePages.h"
#include "encoding/RegularFile.h"
#include "html/LineList.h"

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
    QByteArray bytes;
    QString reason = readRegularFile(path, largestSize, bytes);
    if (reason.isEmpty() && bytes.contains('\0'))
        reason = QStringLiteral("To nie jest plik tekstowy.");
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
