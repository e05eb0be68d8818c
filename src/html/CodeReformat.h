#pragma once
// Re-indenting a page by its structural tags.

#include <QString>
#include <QStringView>

namespace html {

// Trims every line and collapses its runs of spaces, starts a new line before each
// "<HTML", "<HEAD", "<BODY", "<TABLE", "<TR" and their closing forms (letters in any case,
// the name ending there), and indents every line by a depth that starts at indentWidth,
// grows by indentWidth after an opening one of these tags and shrinks by it, never below
// zero, at a closing one. The indentation stops growing at 64 steps. Empty lines stay,
// without indentation. Every line ends with CR LF.
QString ReformatCode(QStringView text, int indentWidth);

} // namespace html
