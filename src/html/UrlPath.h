#pragma once
// A file name as the path of a URL in a page, so that a browser finds the file.

#include <QString>

namespace html {

// The file name with every character that would end or change the meaning of a URL path
// percent-encoded: controls, space, " # % & : < > ? [ \ ] ^ ` { | }. Slashes separate the
// folders as before; other characters, Polish letters among them, stay as they are.
QString fileNameAsUrlPath(const QString &fileName);

} // namespace html
