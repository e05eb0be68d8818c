// Recoding "bytes as read" between the code pages.
#include "FuzzSupport.h"

#include "encoding/ByteRecoding.h"
#include "encoding/CodePages.h"

// The input is used twice: as raw bytes, which may be malformed, and decoded to text, which gives
// recodeText well-formed UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    for (ByteRecoding recoding :
         {ByteRecoding::IsoToWin, ByteRecoding::WinToIso, ByteRecoding::WinToUtf8, ByteRecoding::Utf8ToWin}) {
        const QByteArray recoded = recodeBytes(input, recoding);
        // Only the two 8-bit directions can promise equal sizes, as UTF-8 takes several bytes for
        // some letters.
        if (recoding == ByteRecoding::IsoToWin || recoding == ByteRecoding::WinToIso)
            fuzz::check(recoded.size() == input.size(), "8-bit recoding keeps one byte per byte");
        if (recoding == ByteRecoding::WinToUtf8 && !input.contains('\0'))
            fuzz::check(!recoded.contains('\0'), "recoding adds no NUL");
    }
    const QString text = fuzz::text(data, size);
    const QByteArray utf8 = text.toUtf8();
    for (bool showAsRead : {false, true}) {
        // The input's length picks the flag, so both values occur without spending a byte of input
        // on it.
        const RecodedText recoded = recodeText(utf8, size % 2 == 0, ByteRecoding::WinToIso, showAsRead);
        fuzz::check(isWellFormedUtf8(recoded.utf8.constData(), recoded.utf8.size()), "the editor's text is UTF-8");
    }
    return 0;
}
