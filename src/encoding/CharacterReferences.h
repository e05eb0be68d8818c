#pragma once
// Characters that a code page cannot hold, and their numeric character references.
// Saving never drops such a character: it is either written as a decimal reference such as
// &#8222; or the save does not happen.

#include <QString>
#include <QStringView>

#include <functional>

// Whether the target code page holds a character (given as its code point).
using CanHoldCharacter = std::function<bool(char32_t)>;

struct UnrepresentableCharacters {
    qsizetype count = 0; // characters, a surrogate pair counting as one
    char32_t first = 0;  // the first of them, when count > 0
};

// Every code page holds ASCII, so the predicate is asked only about other characters.
// A lone surrogate is never representable (it is no character) and is counted by its
// code-unit value.
UnrepresentableCharacters findUnrepresentable(QStringView text, const CanHoldCharacter &canHold);

// The text with every character the code page cannot hold written as "&#<code point>;"
// (decimal; a character outside the Basic Multilingual Plane is one reference, not two).
QString writeUnrepresentableAsReferences(QStringView text, const CanHoldCharacter &canHold);
