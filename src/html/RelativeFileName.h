#pragma once
// File names as the image and link dialogs write them into a page: relative to the page's
// own folder where possible, and with forward slashes.

#include <QString>

namespace html {

// A copy of text with every backslash replaced by a forward slash; nothing else changes.
QString BackslashesToSlashes(const QString &text);

// The name of target relative to the folder of the document documentFileName, both full
// POSIX names: "../" for every folder of the document that the target does not share,
// then the target's remaining folders and its file name. Folders are compared whole and
// exactly (Linux names differ by letter case). The target stays as it is when the document
// is untitled (empty name) or either name is not absolute.
QString RelativeFileName(const QString &documentFileName, const QString &targetFileName);

} // namespace html
