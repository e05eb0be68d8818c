#pragma once
// The element and attribute names of HTML that completion offers: the elements of HTML5 and
// the older ones that the program's own commands write (FONT, CENTER, FRAMESET, FRAME, ...),
// each element's attributes besides the global ones, and the values of attributes that take
// one of a closed set. Names are kept in lower case; lookups ignore letter case.

#include <QStringList>
#include <QStringView>

namespace html {

// Every element name, in alphabetical order.
const QStringList &HtmlElementNames();
// Whether the element has no end tag (BR, IMG, HR, INPUT, META, LINK, ...).
bool IsVoidElement(QStringView name);
// Whether the name is one of the elements above.
bool IsKnownElement(QStringView name);
// The attributes of the element: the global ones and its own, in alphabetical order. An
// element that is not known gets the global attributes.
QStringList HtmlAttributeNames(QStringView element);
// The values an attribute of the element takes when they form a closed set (type, target,
// method, align, dir, rel, ...); empty when the value is free.
QStringList HtmlAttributeValues(QStringView element, QStringView attribute);

} // namespace html
