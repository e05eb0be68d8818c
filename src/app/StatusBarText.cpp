#include "app/StatusBarText.h"

#include <optional>

namespace {

// Unicode characters of the Windows-1250 bytes 0x80 to 0xFF. The five bytes the code page
// leaves unassigned stand for U+0081, U+0083, U+0088, U+0090 and U+0098, so every byte
// has a character.
constexpr char16_t Windows1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

std::optional<int> windows1250Byte(char32_t codePoint)
{
    if (codePoint < 0x80)
        return int(codePoint);
    for (int i = 0; i < 128; ++i) {
        if (Windows1250High[i] == codePoint)
            return 0x80 + i;
    }
    return std::nullopt;
}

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
    if (const auto byte = windows1250Byte(codePoint))
        return QString::number(*byte) + QStringLiteral("  ");
    return QStringLiteral("U+%1  ").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}
