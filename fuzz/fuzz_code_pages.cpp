// Decoding and encoding of every code page: file bytes to the editor's text and back.
#include "FuzzSupport.h"

#include "editor/DocumentFile.h"
#include "encoding/CodePages.h"

namespace {

bool endsWithLineBreak(const QByteArray &bytes)
{
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

// Saving puts a line break after the last line, so a file is written back byte for byte
// when it is empty or already ends with one (a mixed file's own final break is kept).
bool writtenBackExactly(const QByteArray &bytes)
{
    return bytes.isEmpty() || endsWithLineBreak(bytes);
}

QByteArray reEncode(const LoadedText &loaded, int codePage)
{
    const EncodedFile file = encodeForFile(loaded.utf8.constData(), loaded.utf8.size(), loaded.layout, codePage,
                                           false, true);
    fuzz::check(file.unencodable == 0, "text read in a code page holds only characters it can write");
    return file.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    for (int codePage : {CodePage::Windows1250, CodePage::Iso88592, CodePage::Utf8, CodePage::Undefined}) {
        const LoadedText loaded = decodeFileBytes(input, codePage);
        // Large files are decoded a piece at a time: the planned size and the pieces must
        // give the whole text, wherever they are cut.
        const FileDecoding decoding = planFileDecoding(input, codePage);
        fuzz::check(decoding.textSize == loaded.utf8.size(), "the planned size is the text's size");
        const qsizetype pieceSize = size > 0 ? 1 + data[0] % 16 : 1;
        QByteArray pieces;
        for (qsizetype at = decoding.textBegin; at < decoding.textEnd;) {
            const qsizetype end = decodingPieceEnd(input, at + pieceSize, decoding.textEnd);
            fuzz::check(end > at, "every piece holds a byte");
            appendDecodedPiece(pieces, decoding, input.constData() + at, end - at);
            at = end;
        }
        fuzz::check(pieces == loaded.utf8, "pieces decode to the whole text");
        fuzz::check(isWellFormedUtf8(loaded.utf8.constData(), loaded.utf8.size()), "the editor's text is UTF-8");
        const QByteArray written = reEncode(loaded, codePage);
        // UTF-8 pages read stray bytes as Windows-1250 characters and write them as UTF-8, so
        // only the 8-bit code pages and "bytes as read" promise the same bytes back.
        if (codePage != CodePage::Utf8 && writtenBackExactly(input))
            fuzz::check(written == input, "an untouched file is written back byte for byte");
        // Whatever was written reads back as the same text and writes the same bytes again.
        const LoadedText again = decodeFileBytes(written, codePage);
        fuzz::check(again.utf8 == loaded.utf8, "written bytes read back as the same text");
        fuzz::check(reEncode(again, codePage) == written, "a second save writes the same bytes");
    }

    // Every 8-bit byte has a character and back.
    for (int codePage : {CodePage::Windows1250, CodePage::Iso88592}) {
        QByteArray utf8;
        appendEightBitAsUtf8(utf8, input.constData(), input.size(), codePage);
        QByteArray back;
        EncodeResult result;
        appendUtf8AsEightBit(back, utf8.constData(), utf8.size(), codePage, false, result);
        fuzz::check(result.unencodable == 0 && back == input, "8-bit bytes round-trip through UTF-8");
    }
    return 0;
}
