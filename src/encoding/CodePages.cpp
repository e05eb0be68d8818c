/*
 * Converts text between UTF-8 and two 8-bit code pages, and checks whether UTF-8 is well-formed.
 * Two tables of upper halves drive both directions: decoding indexes them by byte, encoding goes
 * through reverse tables built from them on first use. utf8SequenceLength is the one judge of a
 * sequence, and the loops over UTF-8 advance by its answer, treating 0 as a single stray byte or
 * as failure. The size functions repeat the walk of the matching append functions without writing,
 * so each pair has to change together.
 */
#include "encoding/CodePages.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Upper halves (0x80-0xFF) of the two 8-bit code pages.
const char16_t kWindows1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// 0x80-0x9F map to the control characters of the same value, so no byte lacks a character. The
// same letter can sit at different bytes in the two tables: U+0105 is 0xB1 here and 0xB9 in
// Windows-1250.
const char16_t kIso88592High[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Anything but ISO-8859-2 gets the Windows-1250 table, the undefined code page included.
const char16_t *highHalf(int codePage)
{
    return codePage == CodePage::Iso88592 ? kIso88592High : kWindows1250High;
}

// Reverse lookup for the upper halves: characters below U+0800 cover both tables except
// the few typographic ones above, which are searched linearly.
struct ReverseTable {
    // Indexed by code point, holding the byte or -1; 0x800 entries span exactly what one- and
    // two-byte UTF-8 sequences can encode.
    std::array<short, 0x800> low{};
    ReverseTable(const char16_t *high)
    {
        // Without this the zeros of the initialiser would read as "byte 0" for characters the code
        // page lacks.
        low.fill(-1);
        for (int c = 0; c < 0x80; ++c)
            low[c] = short(c);
        // Entries from U+0800 up, such as U+20AC, would index past the array; byteFromChar finds
        // them by its scan.
        for (int i = 0; i < 128; ++i)
            if (high[i] < 0x800)
                low[high[i]] = short(0x80 + i);
    }
};

// The tables are built once, on the first call, and live until the program ends, so callers may
// keep the reference.
const ReverseTable &reverseTable(int codePage)
{
    static const ReverseTable windows(kWindows1250High);
    static const ReverseTable iso(kIso88592High);
    return codePage == CodePage::Iso88592 ? iso : windows;
}

// Does not check for surrogates or values above U+10FFFF; its callers pass only entries of the
// tables above. U+20AC takes the third branch and becomes E2 82 AC.
void appendUtf8Char(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The limits must match the branches of appendUtf8Char, or the computed sizes would differ from
// what is written.
int utf8CharSize(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

} // namespace

// Checks nothing: the length must be 1-4 as utf8SequenceLength returned it for these bytes, since
// it indexes the mask table and decides how far to read.
char32_t utf8CodePoint(const unsigned char *sequence, int length)
{
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = sequence[0] & leadMask[length];
    for (int k = 1; k < length; ++k)
        c = (c << 6) | (sequence[k] & 0x3F);
    return c;
}

char16_t charFromByte(int codePage, unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : highHalf(codePage)[byte - 0x80];
}

// Returns the byte as 0-255, or -1 when the code page lacks the character: U+20AC gives 0x80 in
// Windows-1250 and -1 in ISO-8859-2.
int byteFromChar(int codePage, char32_t ch)
{
    if (ch < 0x800)
        return reverseTable(codePage).low[ch];
    const char16_t *high = highHalf(codePage);
    for (int i = 0; i < 128; ++i)
        if (high[i] == ch)
            return 0x80 + i;
    return -1;
}

bool codePageCanHold(int codePage, char32_t ch)
{
    if (codePage == CodePage::Utf8 || codePage == CodePage::Undefined)
        return true;
    return byteFromChar(codePage, ch) >= 0;
}

// Returns 1-4 for a well-formed sequence and 0 otherwise. The first byte is read before the count
// is looked at, so at least one byte must be available.
int utf8SequenceLength(const char *data, qsizetype available)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const unsigned char b0 = p[0];
    if (b0 < 0x80)
        return 1;
    int length;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) lo = 0xA0;      // no overlongs
        if (b0 == 0xED) hi = 0x9F;      // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        // A smaller second byte would spell a character below U+10000, which belongs in three
        // bytes.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;      // at most U+10FFFF
    } else {
        // 0x80-0xC1 and 0xF5-0xFF never begin a sequence. ASCII has already returned, so a result
        // of 0 implies a first byte of at least 0x80; callers rely on that when they subtract 0x80
        // to index a table.
        return 0;
    }
    // A sequence cut off by the end of the data counts as ill-formed; the test also keeps the
    // reads below inside the buffer.
    if (available < length)
        return 0;
    if (p[1] < lo || p[1] > hi)
        return 0;
    for (int i = 2; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    return length;
}

namespace {

// How many bytes from the start are well-formed UTF-8, checked sixteen at a time, as far as
// the blocks hold only ASCII and two-byte sequences (every Latin, Greek and Cyrillic letter):
// there every continuation byte must follow a two-byte lead and every such lead be followed
// by one. It stops at the first block holding anything else, on a character boundary.
qsizetype wellFormedTwoByteBlocks(const char *data, qsizetype size)
{
#if defined(__SSE2__)
    // As signed bytes: continuation bytes 0x80-0xBF are -128..-65, two-byte leads 0xC2-0xDF
    // are -62..-33.
    const __m128i continuationAbove = _mm_set1_epi8(-64);
    // Both comparisons are strict, so -62 to -33 pass. 0xC0 and 0xC1 (-64 and -63) fall in neither
    // set and stop the scan.
    const __m128i leadAbove = _mm_set1_epi8(-63);
    const __m128i leadBelow = _mm_set1_epi8(-32);
    qsizetype i = 0;
    unsigned leadBefore = 0; // the block before ended with a two-byte lead
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const unsigned beyondAscii = unsigned(_mm_movemask_epi8(block));
        // The shortcut needs leadBefore to be 0: an all-ASCII block after a trailing lead is an
        // error that the full test has to catch.
        if (beyondAscii == 0 && leadBefore == 0)
            continue;
        const unsigned continuations = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(block, continuationAbove)));
        const unsigned leads = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpgt_epi8(block, leadAbove), _mm_cmplt_epi8(block, leadBelow))));
        // Bit k stands for byte k. A lead at byte 3 gives leads 0x0008, which shifted is 0x0010,
        // so byte 4 must be a continuation. The mask drops the bit for a lead at byte 15, which
        // leadBefore carries into the next block.
        if ((beyondAscii & ~(continuations | leads)) != 0 || continuations != (((leads << 1) | leadBefore) & 0xFFFF))
            break;
        leadBefore = leads >> 15;
    }
    // A lead that ends the last accepted block has not met its continuation yet, so it is handed
    // back for the caller to check.
    return i - leadBefore;
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    // With no progress reported, isWellFormedUtf8 checks everything by the full rules and reaches
    // the same answer.
    return 0;
#endif
}

} // namespace

bool isWellFormedUtf8(const char *data, qsizetype size)
{
    qsizetype i = 0;
    while (i < size) {
        i += wellFormedTwoByteBlocks(data + i, size - i);
        // What the blocks could not vouch for, at least sixteen bytes of it, by the full rules.
        const qsizetype stop = qMin(size, i + 16);
        // A sequence that starts before stop may end beyond it but never beyond size, so the next
        // block scan again begins on a character boundary.
        while (i < stop) {
            const int length = utf8SequenceLength(data + i, size - i);
            if (length == 0)
                return false;
            i += length;
        }
    }
    return true;
}

void appendEightBitAsUtf8(QByteArray &out, const char *data, qsizetype size, int codePage)
{
    const char16_t *high = highHalf(codePage);
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b < 0x80)
            out.append(char(b));
        else
            appendUtf8Char(out, high[b - 0x80]);
    }
}

// Well-formed sequences are copied; any other byte is read as Windows-1250. Only that one byte is
// consumed, so the next is tried afresh: in E2 82 41 the first two become U+00E2 and U+201A, and
// 41 stays "A".
void appendDeclaredUtf8(QByteArray &out, const char *data, qsizetype size)
{
    qsizetype i = 0;
    while (i < size) {
        const int length = utf8SequenceLength(data + i, size - i);
        if (length == 0) {
            appendUtf8Char(out, kWindows1250High[static_cast<unsigned char>(data[i]) - 0x80]);
            ++i;
        } else {
            out.append(data + i, length);
            i += length;
        }
    }
}

qsizetype eightBitAsUtf8Size(const char *data, qsizetype size, int codePage)
{
    // Working out the size of each byte value once leaves a single lookup per input byte; 0x80
    // counts 3 for Windows-1250 (U+20AC) and 2 for ISO-8859-2 (U+0080).
    std::array<unsigned char, 256> sizes{};
    const char16_t *high = highHalf(codePage);
    for (int b = 0; b < 256; ++b)
        sizes[b] = static_cast<unsigned char>(b < 0x80 ? 1 : utf8CharSize(high[b - 0x80]));
    qsizetype total = 0;
    for (qsizetype i = 0; i < size; ++i)
        total += sizes[static_cast<unsigned char>(data[i])];
    return total;
}

qsizetype declaredUtf8Size(const char *data, qsizetype size)
{
    qsizetype total = 0;
    qsizetype i = 0;
    while (i < size) {
        const int length = utf8SequenceLength(data + i, size - i);
        if (length == 0) {
            total += utf8CharSize(kWindows1250High[static_cast<unsigned char>(data[i]) - 0x80]);
            ++i;
        } else {
            total += length;
            i += length;
        }
    }
    return total;
}

// Adds to result.unencodable without resetting it, so counts build up over calls that share a
// result. With writeReferences off, a character the code page lacks leaves nothing in out and
// shows only in that count.
void appendUtf8AsEightBit(QByteArray &out, const char *utf8, qsizetype size, int codePage,
                          bool writeReferences, EncodeResult &result)
{
    const ReverseTable &reverse = reverseTable(codePage);
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    qsizetype i = 0;
    while (i < size) {
        if (p[i] < 0x80) {
            out.append(char(p[i]));
            ++i;
            continue;
        }
        int length = utf8SequenceLength(utf8 + i, size - i);
        char32_t ch;
        if (length == 0) { // cannot happen for the control's own text; keep the byte
            length = 1;
            ch = p[i];
        } else {
            ch = utf8CodePoint(p + i, length);
        }
        i += length;
        // The table is read directly to spare most letters a call; both ways give -1 for a missing
        // character.
        const int byte = ch < 0x800 ? reverse.low[ch] : byteFromChar(codePage, ch);
        if (byte >= 0) {
            out.append(char(byte));
        } else {
            ++result.unencodable;
            // The number is the decimal code point, so U+20AC written to ISO-8859-2 becomes
            // &#8364;.
            if (writeReferences)
                out.append("&#" + QByteArray::number(quint32(ch)) + ';');
        }
    }
}

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    // The bytes pass through appendDeclaredUtf8 first because fromUtf8 alone would turn ill-formed
    // ones into replacement characters.
    if (codePage == CodePage::Utf8 || codePage == CodePage::Undefined) {
        QByteArray utf8;
        utf8.reserve(bytes.size());
        appendDeclaredUtf8(utf8, bytes.constData(), bytes.size());
        return QString::fromUtf8(utf8);
    }
    // One UTF-16 unit per byte is enough, as no table entry lies above U+FFFF; the loop fills each
    // unit left uninitialised here.
    QString result(bytes.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(charFromByte(codePage, static_cast<unsigned char>(bytes[i])));
    return result;
}
