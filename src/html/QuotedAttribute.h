#pragma once
// One attribute of generated mark-up: a space, the name and the value in double quotes,
// the value escaped so that it cannot end the quotes.

#include "html/AttributeValue.h"

#include <QString>

namespace html {

// ` NAME="value"`, or nothing when the value is empty.
inline QString QuotedAttribute(QLatin1StringView name, const QString &value)
{
    if (value.isEmpty())
        return {};
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + escapedAttributeValue(value) + QLatin1Char('"');
}

} // namespace html
