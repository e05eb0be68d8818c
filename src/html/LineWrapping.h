#pragma once
// Re-wrapping text to a line length without splitting words or quoted stretches.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace html {

// Breaks text after a space, hyphen or tab once a line holds at least length characters,
// keeping the break character at the end of the line. Nothing is broken inside a stretch
// quoted with " or ' (and a CR LF there is not taken as a line break); existing CR LF
// breaks outside quotes start a fresh count. A word longer than length is never split.
// A length of 0 or less returns the text unchanged.
// Lengths count characters (code points).
QString WrapToLineLength(QStringView text, int length);
// The same on UTF-8 text, as the editor control holds it (no UTF-16 copy of a large text).
QByteArray WrapToLineLength(QByteArrayView utf8, int length);

} // namespace html
