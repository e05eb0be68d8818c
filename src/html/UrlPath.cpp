#include "html/UrlPath.h"

#include <QByteArrayView>

namespace html {

QString fileNameAsUrlPath(const QString &fileName)
{
    // & and : are legal in a path, but & would read as a character reference in the
    // attribute and a colon in the first folder as a URL scheme.
    static constexpr QByteArrayView encoded(" \"#%&:<>?[\\]^`{|}");
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    QString path;
    path.reserve(fileName.size());
    for (const QChar c : fileName) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || unit == 0x7F || (unit < 0x80 && encoded.contains(char(unit))))
            path.append(QLatin1Char('%')).append(QLatin1Char(hexDigits[unit >> 4])).append(QLatin1Char(hexDigits[unit & 0xF]));
        else
            path += c;
    }
    return path;
}

} // namespace html
