/*
 * Converts the bytes of a text between encodings and works out how the result reads as text.
 * recodeBytes works on raw bytes and hands them to one converter per direction. recodeText starts
 * from UTF-8 text: it rebuilds the bytes that the text stands for, passes them through recodeBytes
 * and turns the outcome back into UTF-8.
 */
#include "encoding/ByteRecoding.h"

#include "encoding/CodePages.h"

#include <vector>

namespace {

// Needs a length of 1 to 4 and that many readable bytes, as the mask table ends there. The lead
// byte loses its length bits and each further byte adds six: C4 85 gives 4, then 4 * 64 + 5 =
// 0x105.
char32_t codePointOf(const unsigned char *p, int length)
{
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = p[0] & leadMask[length];
    for (int k = 1; k < length; ++k)
        c = (c << 6) | (p[k] & 0x3F);
    return c;
}

// Each byte through the tables: from's character, then to's byte, if it has one.
void appendEightBitRecoded(QByteArray &out, QByteArrayView bytes, int from, int to)
{
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80) {
            out.append(b);
            continue;
        }
        const int recoded = byteFromChar(to, charFromByte(from, byte));
        // ISO B1 becomes Windows B9. A byte whose character the target lacks keeps its value, so
        // the length stays the same.
        out.append(recoded >= 0 ? char(recoded) : b);
    }
}

void appendUtf8AsWindows1250(QByteArray &out, QByteArrayView bytes)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const int length = utf8SequenceLength(data + i, size - i);
        if (length <= 1) { // ASCII, or a byte that starts no sequence: as it is
            out.append(data[i]);
            ++i;
            continue;
        }
        const int byte = byteFromChar(CodePage::Windows1250,
                                      codePointOf(reinterpret_cast<const unsigned char *>(data + i), length));
        // A character without a Windows-1250 byte keeps its whole UTF-8 sequence, so the output
        // can mix both encodings.
        if (byte >= 0)
            out.append(char(byte));
        else
            out.append(data + i, length);
        i += length;
    }
}

// A stretch of the text: recoded bytes, or characters that had no bytes (UTF-8).
struct Piece {
    QByteArray bytes;
    bool kept = false;
};

} // namespace

QByteArray recodeBytes(QByteArrayView bytes, ByteRecoding recoding)
{
    QByteArray out;
    out.reserve(recoding == ByteRecoding::WinToUtf8 ? bytes.size() + bytes.size() / 4 : bytes.size());
    switch (recoding) {
    case ByteRecoding::IsoToWin:
        appendEightBitRecoded(out, bytes, CodePage::Iso88592, CodePage::Windows1250);
        break;
    case ByteRecoding::WinToIso:
        appendEightBitRecoded(out, bytes, CodePage::Windows1250, CodePage::Iso88592);
        break;
    case ByteRecoding::WinToUtf8:
        appendEightBitAsUtf8(out, bytes.data(), bytes.size(), CodePage::Windows1250);
        break;
    case ByteRecoding::Utf8ToWin:
        appendUtf8AsWindows1250(out, bytes);
        break;
    }
    return out;
}

RecodedText recodeText(QByteArrayView utf8, bool bytesAreUtf8, ByteRecoding recoding, bool showAsRead)
{
    // The text as stretches of bytes, and characters without a byte between them.
    std::vector<Piece> pieces;
    if (bytesAreUtf8) {
        pieces.push_back({recodeBytes(utf8, recoding), false});
    } else {
        QByteArray run;
        EncodeResult ignored;
        const char *data = utf8.data();
        const qsizetype size = utf8.size();
        qsizetype i = 0;
        qsizetype runStart = 0;
        // Recodes the stretch from runStart up to end; the test avoids empty pieces when two kept
        // characters are neighbours.
        const auto flush = [&](qsizetype end) {
            if (end > runStart) {
                run.clear();
                appendUtf8AsEightBit(run, data + runStart, end - runStart, CodePage::Windows1250, false, ignored);
                pieces.push_back({recodeBytes(run, recoding), false});
            }
        };
        while (i < size) {
            const int length = utf8SequenceLength(data + i, size - i);
            if (length <= 1) {
                ++i;
                continue;
            }
            const char32_t c = codePointOf(reinterpret_cast<const unsigned char *>(data + i), length);
            if (byteFromChar(CodePage::Windows1250, c) >= 0) {
                i += length;
                continue;
            }
            // The stretch before the character has to go in first, because the pieces are later
            // joined in this order.
            flush(i);
            pieces.push_back({QByteArray(data + i, length), true});
            i += length;
            runStart = i;
        }
        flush(size);
    }

    RecodedText result;
    // One decision covers the whole text: a single recoded piece that is not well-formed UTF-8
    // makes all of them read as Windows-1250. B9 alone is such a piece, while C4 85 passes and
    // reads as U+0105.
    bool asUtf8 = showAsRead;
    for (const Piece &piece : pieces) {
        if (!asUtf8)
            break;
        if (!piece.kept && !isWellFormedUtf8(piece.bytes.constData(), piece.bytes.size()))
            asUtf8 = false;
    }
    result.shownAsWindows1250 = !asUtf8;
    for (const Piece &piece : pieces) {
        // Kept characters are UTF-8 already; converting them as Windows-1250 bytes would garble
        // them.
        if (piece.kept || asUtf8)
            result.utf8.append(piece.bytes);
        else
            appendEightBitAsUtf8(result.utf8, piece.bytes.constData(), piece.bytes.size(), CodePage::Windows1250);
    }
    return result;
}
