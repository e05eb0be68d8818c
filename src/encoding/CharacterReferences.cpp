/*
 * Walks UTF-8 text once, decodes whatever is not ASCII and asks codePageCanHold about it; the
 * result is a tally, and the text stays untouched.
 */
#include "encoding/CharacterReferences.h"

#include "encoding/CodePages.h"

namespace {

// The code point of a well-formed UTF-8 sequence of the given length.
char32_t codePointOf(const unsigned char *p, int length)
{
    // Indexed by length: C5 82 has length 2, so 0xC5 & 0x1F gives 5, and (5 << 6) | 2 gives
    // U+0142.
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = p[0] & leadMask[length];
    for (int k = 1; k < length; ++k)
        c = (c << 6) | (p[k] & 0x3F);
    return c;
}

} // namespace

UnrepresentableCharacters findUnrepresentable(QByteArrayView utf8, int codePage)
{
    UnrepresentableCharacters found;
    const char *data = utf8.data();
    const qsizetype size = utf8.size();
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(data[i]);
        if (lead < 0x80) { // every code page holds ASCII
            ++i;
            continue;
        }
        const int length = utf8SequenceLength(data + i, size - i);
        char32_t c = lead;
        if (length > 0)
            c = codePointOf(reinterpret_cast<const unsigned char *>(data + i), length);
        // An ill-formed byte has length 0 and must still move the loop one byte on, or it would
        // never end.
        i += length > 0 ? length : 1;
        if (codePageCanHold(codePage, c))
            continue;
        if (found.count == 0)
            found.first = c;
        ++found.count;
    }
    return found;
}
