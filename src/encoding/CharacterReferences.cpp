#include "encoding/CharacterReferences.h"

#include "encoding/CodePages.h"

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
            c = utf8CodePoint(reinterpret_cast<const unsigned char *>(data + i), length);
        i += length > 0 ? length : 1;
        if (codePageCanHold(codePage, c))
            continue;
        if (found.count == 0)
            found.first = c;
        ++found.count;
    }
    return found;
}
