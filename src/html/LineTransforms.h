#pragma once
// Line and character transformations of the Edit menu, as plain text functions. Each one
// takes the text the command works on (the selection or the whole document) and returns
// its replacement. All run in time linear in the text.

#include <QDateTime>
#include <QLocale>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace html {

// Drops every line that is empty once trimmed; every remaining line ends with CR LF.
QString DeleteEmptyLines(QString text);

// Every run of spaces becomes one space. Tabs and line breaks are left alone.
QString RemoveDoubleSpaces(QString text);

// Removes everything from a "<" to the next ">" inclusive, stray ">" characters, and the
// rest of the text after a "<" that no ">" follows.
QString RemoveTags(QString text);

// Changes the case of everything inside tags except double-quoted values; a ">" inside
// such a value still ends the tag. Text between tags is left as it is.
QString SetTagCase(QString text, bool upper);

// Case changes of a selection, with the locale's rules (Polish letters included).
QString SelectionToUpperCase(const QString &text, const QLocale &locale = QLocale());
QString SelectionToLowerCase(const QString &text, const QLocale &locale = QLocale());

// amount >= 0 puts that many spaces in front of every line, empty ones included;
// amount < 0 removes up to -amount leading spaces (never tabs). Every line ends with CR LF.
QString ShiftIndent(QStringView text, int amount);
// The same on UTF-8 text, as the editor control holds it.
QByteArray ShiftIndent(QByteArrayView utf8, int amount);

// The date in the locale's short format, a space and the time in its long format; at
// exactly midnight the time is left out.
QString DateTimeText(const QDateTime &moment, const QLocale &locale = QLocale());

} // namespace html
