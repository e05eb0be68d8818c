/*
 * Builds a histogram of the bytes, so the text is walked once, then scores each high byte value
 * under both code pages and returns the page with the larger total.
 */
#include "encoding/EightBitCodePageGuess.h"

#include "encoding/CodePages.h"

#include <QChar>
#include <QStringView>

#include <array>

namespace {

int characterWeight(char16_t ch)
{
    static constexpr QStringView polishLetters = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    if (polishLetters.contains(QChar(ch)))
        return 2;
    // Polish letters would pass this test too, so they have to be weighed before it.
    if (QChar::isLetter(ch))
        return 1;
    if (ch >= 0x80 && ch <= 0x9F)
        return -5;
    return 0;
}

} // namespace

int likelierEightBitCodePage(QByteArrayView bytes)
{
    // How often each byte occurs, then each byte value weighed once.
    std::array<qint64, 256> counts{};
    for (const char byte : bytes)
        ++counts[static_cast<unsigned char>(byte)];
    qint64 windows1250 = 0;
    qint64 iso88592 = 0;
    // Bytes below 0x80 read the same in both pages and could not change the comparison. A single
    // 0xB1 scores 0 as ± in Windows-1250 and 2 as ą in ISO-8859-2, so ISO-8859-2 wins.
    for (int byte = 0x80; byte < 0x100; ++byte) {
        windows1250 += counts[byte] * characterWeight(charFromByte(CodePage::Windows1250, byte));
        iso88592 += counts[byte] * characterWeight(charFromByte(CodePage::Iso88592, byte));
    }
    return iso88592 > windows1250 ? CodePage::Iso88592 : CodePage::Windows1250;
}
