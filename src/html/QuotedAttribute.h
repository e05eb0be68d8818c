#pragma once
// One attribute of generated mark-up: a space, the name and the value in double quotes,
// the value as typed.

#include <QString>

namespace html {

// ` NAME="value"`, or nothing when the value is empty.
inline QString QuotedAttribute(QLatin1StringView name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

} // namespace html
