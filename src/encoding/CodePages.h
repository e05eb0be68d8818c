#pragma once
// The three code pages a document can be stored in, with complete tables, and the
// conversions between their bytes and the UTF-8 text that the editor control holds.

#include <QByteArray>
#include <QString>

namespace CodePage {
constexpr int Windows1250 = 0;
constexpr int Iso88592 = 1;
constexpr int Utf8 = 2;
constexpr int Undefined = 255; // "bytes as read"
} // namespace CodePage

// The Unicode character of an 8-bit byte in Windows-1250 (0) or ISO-8859-2 (1). Every byte
// has one: Windows-1250's five unassigned bytes map to the C1 controls of the same value.
char16_t charFromByte(int codePage, unsigned char byte);
// The byte of a character in Windows-1250 (0) or ISO-8859-2 (1), or -1 when it has none.
int byteFromChar(int codePage, char32_t ch);
// Whether the code page (0, 1 or 2) can hold the character.
bool codePageCanHold(int codePage, char32_t ch);

// Whether the bytes are well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
bool isWellFormedUtf8(const char *data, qsizetype size);
// Length of the well-formed UTF-8 sequence at data (1 to 4), or 0 when it is not one.
int utf8SequenceLength(const char *data, qsizetype available);
// The code point of a well-formed UTF-8 sequence of the given length (1 to 4).
char32_t utf8CodePoint(const unsigned char *sequence, int length);

// Appends to out the UTF-8 form of 8-bit text in code page 0 or 1.
void appendEightBitAsUtf8(QByteArray &out, const char *data, qsizetype size, int codePage);
// Appends to out the UTF-8 form of bytes declared as UTF-8: well-formed sequences as they
// are, any other byte as its Windows-1250 character.
void appendDeclaredUtf8(QByteArray &out, const char *data, qsizetype size);
// How many bytes the two above append, without making them.
qsizetype eightBitAsUtf8Size(const char *data, qsizetype size, int codePage);
qsizetype declaredUtf8Size(const char *data, qsizetype size);

// How one stretch of the editor's UTF-8 text is written in a code page.
struct EncodeResult {
    qsizetype unencodable = 0; // characters the code page cannot hold
};
// Appends to out the bytes of UTF-8 text in code page 0 or 1. A character the code page
// cannot hold is written as a decimal numeric character reference (&#8222;) when
// writeReferences is set, and is counted in the result either way.
void appendUtf8AsEightBit(QByteArray &out, const char *utf8, qsizetype size, int codePage,
                          bool writeReferences, EncodeResult &result);

// Decodes bytes of code page 0 or 1 (or 2) into a QString.
QString decodeCodePage(const QByteArray &bytes, int codePage);
