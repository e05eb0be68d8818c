#pragma once
// The CSS property names that completion offers in style sheets, and the keywords each
// property takes. Names are lower case; lookups ignore letter case.

#include <QStringList>
#include <QStringView>

namespace html {

// Every property name, in alphabetical order.
const QStringList &CssPropertyNames();
// The keywords of the property, in alphabetical order, with the ones every property takes
// (inherit, initial, unset, revert); only those for a property that is not known.
QStringList CssPropertyValues(QStringView property);

} // namespace html
