#pragma once
// Reading the attributes of a start tag in a page's UTF-8 text, as browsers read them:
// names up to "=", white space, "/" or ">"; values in double or single quotes or unquoted.

#include <QByteArrayView>

#include <functional>

namespace html {

// One attribute: its name as written, and where its value lies in the text (an empty
// range for an attribute without a value).
struct TagAttribute {
    QByteArrayView name;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

// Reads the attributes from `from` (just after the tag's name, or anywhere between two
// attributes) to the end of the tag, calling `found` for each. Returns where the tag ends:
// after its ">", at a "<" that begins the next tag before the tag was closed, or at the
// end of the text.
qsizetype readTagAttributes(QByteArrayView text, qsizetype from,
                            const std::function<void(const TagAttribute &)> &found);

// Whether the text at `at` is `word` in any letter case (ASCII).
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word);

// The length of the tag name at `at` (letters, digits, "-", "_", ":", "."), 0 when none
// begins there.
qsizetype tagNameLength(QByteArrayView text, qsizetype at);

} // namespace html
