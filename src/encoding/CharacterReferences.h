#pragma once
// Characters of the editor's text that a code page cannot hold. Saving never drops such a
// character: it is written as a decimal numeric character reference (&#8222;) or the save
// does not happen; the question names how many there are and the first of them.

#include <QByteArrayView>

struct UnrepresentableCharacters {
    qsizetype count = 0; // characters (a character outside the BMP counts once)
    char32_t first = 0;  // the first of them, when count > 0
};

// The characters of UTF-8 text that code page 0, 1 or 2 cannot hold. A byte that starts no
// well-formed sequence stands for the character of its own value, as the encoder reads it.
UnrepresentableCharacters findUnrepresentable(QByteArrayView utf8, int codePage);
