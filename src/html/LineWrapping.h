#pragma once
// Re-wrapping text to a line length without splitting words or quoted stretches.

#include <QString>
#include <QStringView>

namespace html {

// Breaks text after a space, hyphen or tab once a line holds at least length characters,
// keeping the break character at the end of the line. Nothing is broken inside a stretch
// quoted with " or ' (and a CR LF there is not taken as a line break); existing CR LF
// breaks outside quotes start a fresh count. A word longer than length is never split.
// A length of 0 or less returns the text unchanged.
QString WrapToLineLength(QStringView text, int length);

} // namespace html
