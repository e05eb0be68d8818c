#pragma once
// Text as the value of a double-quoted attribute in generated mark-up.

#include <QString>
#include <QStringView>

namespace html {

// The value with every double quote written as &quot;, every < as &lt; and every & that
// does not begin a complete character reference (&name;, &#digits; or &#xhex;) as &amp;.
// References the user typed, such as &oacute; or &amp;, stay as they are.
QString escapedAttributeValue(QStringView value);

} // namespace html
