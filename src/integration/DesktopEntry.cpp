#include "integration/DesktopEntry.h"

#include <QFile>

QString desktopExecValue(const QString &executablePath)
{
    // Inside a quoted argument, ", `, $ and \ are escaped with a backslash.
    QString argument = QStringLiteral("\"");
    for (const QChar c : executablePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        argument += c;
    }
    argument += QLatin1Char('"');
    // A literal percent sign is written twice, so it is not taken for a field code.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The key is a string value, unescaped before the arguments are split: its own escapes
    // come last (a backslash of the quoting above becomes two).
    QString value;
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c; break;
        }
    }
    return value + QStringLiteral(" %f");
}

QByteArray desktopEntryText(const QByteArray &entryTemplate, const QString &executablePath)
{
    QByteArray text = entryTemplate;
    // The template's Exec lines read "Exec=@VYN_EXEC@ %f"; the whole value is replaced.
    text.replace("@VYN_EXEC@ %f", desktopExecValue(executablePath).toUtf8());
    return text;
}

QByteArray builtInDesktopEntryTemplate()
{
    QFile file(QStringLiteral(":/resources/vyn.desktop.in"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
