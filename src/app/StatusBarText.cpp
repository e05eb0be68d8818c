#include "app/StatusBarText.h"

#include "encoding/CodePages.h"

namespace {

char32_t firstCodePoint(const QString &text)
{
    const QChar first = text.front();
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(1));
    return first.unicode();
}

// Two decimals, a group separator after every three digits of the whole part, in the
// locale's characters. (Grouping by hand: QLocale leaves some seven-digit numbers half
// grouped in locales with a minimum grouping of two, such as Polish.)
QString groupedWithTwoDecimals(double value, const QLocale &locale)
{
    const QString plain = QString::number(value, 'f', 2); // "-1234567.89"
    const qsizetype point = plain.indexOf(u'.');
    const qsizetype digitsStart = plain.startsWith(u'-') ? 1 : 0;
    QString out = plain.left(digitsStart);
    for (qsizetype i = digitsStart; i < point; ++i) {
        if (i > digitsStart && (point - i) % 3 == 0)
            out += locale.groupSeparator();
        out += plain.at(i);
    }
    return out + locale.decimalPoint() + plain.mid(point + 1);
}

} // namespace

QString caretPanelText(int line, int column)
{
    if (line < 1 || column < 1)
        return QString();
    return QString::asprintf(" %6d:%3d ", line, column);
}

QString modifiedPanelText(bool modified)
{
    return modified ? QStringLiteral("Zmieniony") : QString();
}

QString editorModeText(bool readOnly, bool overwrite)
{
    if (readOnly)
        return QStringLiteral("Tylko do odczytu");
    return overwrite ? QStringLiteral("Zastępowanie") : QStringLiteral("Wstawianie");
}

QString sizePanelText(qint64 size, const QLocale &locale)
{
    const QString kilobytes = groupedWithTwoDecimals(double(size) / 1024.0, locale);
    return QStringLiteral("Wielkość dokumentu: %1 B (%2 KB)").arg(QString::number(size), kilobytes);
}

QString windowCaptionText(const QString &title, const QString &version, const QString &fileName,
                          bool fileExists)
{
    const QString suffix = fileExists ? QStringLiteral(" - ") + fileName : QString();
    return title + u' ' + version + u' ' + suffix;
}

QString characterCodeText(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const char32_t codePoint = firstCodePoint(text);
    const int byte = byteFromChar(CodePage::Windows1250, codePoint);
    if (byte >= 0)
        return QString::number(byte) + QStringLiteral("  ");
    return QStringLiteral("U+%1  ").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}
