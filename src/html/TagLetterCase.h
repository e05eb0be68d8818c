#pragma once
// The letter case that completion writes tag names in: the case of the tags around the
// caret, so that a page written in upper case (as the program's own commands write tags)
// gets upper-case names, and any other page lower-case ones.

#include <QStringView>

namespace html {

// Whether the nearest tag before the end of `before` (or, with none there, the first in
// `after`) has an upper-case name. A name still being written at the end of `before` does
// not count; DOCTYPE and other declarations never do. No tag at all: lower case.
bool TagsAroundAreUpperCase(QStringView before, QStringView after);

} // namespace html
