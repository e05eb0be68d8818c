#pragma once
// Which end tag typing puts in: after the ">" of a start tag its end tag, and after "</" the
// name of the innermost element still open. Pure text: the editor hands in the text around
// the caret (or its nearest part) and writes what comes back.

#include <QString>
#include <QStringView>

namespace html {

// The end tag ("</div>", the name as written) that goes after the caret once the ">" that
// ends `before` was typed: none for a void element (BR, IMG, ...), a tag closed with "/>",
// an end tag, a ">" that ends no tag (in text, a value, a comment, a script, PHP), or when
// the end tag already follows the caret (after blanks) in `after`.
QString EndTagForTypedGreaterThan(QStringView before, QStringView after);

// The innermost element open at the end of `before` (where "</" is typed next), as its start
// tag wrote it; inside a script or style sheet that element itself. Empty when none is open.
QString InnermostOpenElement(QStringView before);

// Whether `after` starts with the element's end tag, after blanks, ignoring letter case.
bool EndTagFollows(QStringView after, QStringView element);

} // namespace html
