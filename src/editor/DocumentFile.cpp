#include "editor/DocumentFile.h"

#include "encoding/CodePages.h"

#include <algorithm>
#include <cstring>

namespace {

// The final line break of the bytes: CR LF, CR or LF; empty when there is none.
QByteArray finalBreakOf(const char *data, qsizetype size)
{
    if (size >= 2 && data[size - 2] == '\r' && data[size - 1] == '\n')
        return QByteArrayLiteral("\r\n");
    if (size >= 1 && (data[size - 1] == '\r' || data[size - 1] == '\n'))
        return QByteArray(1, data[size - 1]);
    return {};
}

// Copies UTF-8 text, turning every `from` byte (CR or LF) into CR LF.
void appendWithCrLf(QByteArray &out, const char *data, qsizetype size, char from)
{
    qsizetype start = 0;
    while (start < size) {
        const void *hit = memchr(data + start, from, size_t(size - start));
        if (!hit) {
            out.append(data + start, size - start);
            break;
        }
        const qsizetype at = static_cast<const char *>(hit) - data;
        out.append(data + start, at - start);
        out.append("\r\n", 2);
        start = at + 1;
    }
}

// Copies text, turning every CR LF into `to` (CR or LF). Lone CR or LF stay as they are.
void appendFromCrLf(QByteArray &out, const char *data, qsizetype size, char to)
{
    qsizetype start = 0;
    while (start < size) {
        const void *hit = memchr(data + start, '\r', size_t(size - start));
        if (!hit) {
            out.append(data + start, size - start);
            break;
        }
        const qsizetype at = static_cast<const char *>(hit) - data;
        if (at + 1 < size && data[at + 1] == '\n') {
            out.append(data + start, at - start);
            out.append(to);
            start = at + 2;
        } else {
            out.append(data + start, at - start + 1);
            start = at + 1;
        }
    }
}

QByteArray styleBreak(LineBreakStyle style)
{
    switch (style) {
    case LineBreakStyle::Lf: return QByteArrayLiteral("\n");
    case LineBreakStyle::Cr: return QByteArrayLiteral("\r");
    default: return QByteArrayLiteral("\r\n");
    }
}

} // namespace

LineBreakStyle detectLineBreakStyle(const char *data, qsizetype size)
{
    if (size == 0) // an empty view may have no data at all
        return LineBreakStyle::CrLf;
    const bool hasCr = memchr(data, '\r', size_t(size)) != nullptr;
    const bool hasLf = memchr(data, '\n', size_t(size)) != nullptr;
    if (hasCr && !hasLf)
        return LineBreakStyle::Cr;
    if (hasLf && !hasCr)
        return LineBreakStyle::Lf;
    if (!hasCr)
        return LineBreakStyle::CrLf;
    // Both occur: CR LF only when every CR starts a pair and there are as many LFs as CRs
    // (then every LF ends a pair). Looked for with memchr, a line at a time.
    const char *end = data + size;
    qsizetype crs = 0;
    for (const char *cr = data; (cr = static_cast<const char *>(memchr(cr, '\r', size_t(end - cr)))); ++cr, ++crs) {
        if (cr + 1 == end || cr[1] != '\n')
            return LineBreakStyle::Mixed;
    }
    qsizetype lfs = 0;
    for (const char *lf = data; (lf = static_cast<const char *>(memchr(lf, '\n', size_t(end - lf)))); ++lf)
        ++lfs;
    return lfs == crs ? LineBreakStyle::CrLf : LineBreakStyle::Mixed;
}

FileDecoding planFileDecoding(QByteArrayView bytes, int codePage, qsizetype textBegin)
{
    FileDecoding decoding;
    TextLayout &layout = decoding.layout;
    const char *data = bytes.data() + textBegin;
    const qsizetype available = bytes.size() - textBegin;
    layout.style = detectLineBreakStyle(data, available);
    layout.finalBreak = finalBreakOf(data, available);
    decoding.textBegin = textBegin;
    decoding.textEnd = bytes.size() - layout.finalBreak.size();
    const qsizetype size = decoding.textEnd - textBegin;

    // First the characters, as UTF-8.
    if (codePage == CodePage::Windows1250 || codePage == CodePage::Iso88592) {
        decoding.characters = FileDecoding::Characters::EightBit;
        decoding.eightBitCodePage = codePage;
        decoding.textSize = eightBitAsUtf8Size(data, size, codePage);
    } else if (isWellFormedUtf8(data, size)) {
        decoding.textSize = size;
    } else if (codePage == CodePage::Utf8) {
        decoding.characters = FileDecoding::Characters::DeclaredUtf8;
        decoding.textSize = declaredUtf8Size(data, size);
    } else {
        layout.undefinedAsWindows1250 = true;
        decoding.characters = FileDecoding::Characters::EightBit;
        decoding.eightBitCodePage = CodePage::Windows1250;
        decoding.textSize = eightBitAsUtf8Size(data, size, CodePage::Windows1250);
    }
    // Then the line breaks, CR LF inside: each lone one gains a byte.
    if (layout.style == LineBreakStyle::Lf || layout.style == LineBreakStyle::Cr)
        decoding.textSize += std::count(data, data + size, layout.style == LineBreakStyle::Lf ? '\n' : '\r');
    return decoding;
}

qsizetype decodingPieceEnd(QByteArrayView bytes, qsizetype wanted, qsizetype textEnd)
{
    for (qsizetype end = qMax<qsizetype>(1, qMin(wanted, textEnd)); end < textEnd; ++end) {
        const auto before = static_cast<unsigned char>(bytes[end - 1]);
        if (before < 0x80 && before != '\r')
            return end;
    }
    return textEnd;
}

void appendDecodedPiece(QByteArray &out, const FileDecoding &decoding, const char *data, qsizetype size)
{
    const LineBreakStyle style = decoding.layout.style;
    const bool loneBreaks = style == LineBreakStyle::Lf || style == LineBreakStyle::Cr;
    QByteArray characters;
    const char *utf8 = data;
    qsizetype utf8Size = size;
    if (decoding.characters != FileDecoding::Characters::AsRead) {
        QByteArray &target = loneBreaks ? characters : out;
        const qsizetype before = target.size();
        if (decoding.characters == FileDecoding::Characters::EightBit)
            appendEightBitAsUtf8(target, data, size, decoding.eightBitCodePage);
        else
            appendDeclaredUtf8(target, data, size);
        if (!loneBreaks)
            return;
        utf8 = target.constData() + before;
        utf8Size = target.size() - before;
    }
    if (loneBreaks)
        appendWithCrLf(out, utf8, utf8Size, style == LineBreakStyle::Lf ? '\n' : '\r');
    else
        out.append(utf8, utf8Size);
}

LoadedText decodeFileBytes(const QByteArray &bytes, const FileDecoding &decoding)
{
    LoadedText loaded;
    loaded.layout = decoding.layout;
    const qsizetype size = decoding.textEnd - decoding.textBegin;
    if (decoding.characters == FileDecoding::Characters::AsRead && decoding.textSize == size) {
        // Nothing to convert: the text shares the bytes when it is all of them.
        loaded.utf8 = decoding.textBegin == 0 ? bytes.left(size) : bytes.sliced(decoding.textBegin, size);
        return loaded;
    }
    loaded.utf8.reserve(decoding.textSize);
    appendDecodedPiece(loaded.utf8, decoding, bytes.constData() + decoding.textBegin, size);
    return loaded;
}

LoadedText decodeFileBytes(const QByteArray &bytes, int codePage)
{
    return decodeFileBytes(bytes, planFileDecoding(bytes, codePage));
}

EncodedFile encodeForFile(const char *utf8, qsizetype size, const TextLayout &layout, int codePage,
                          bool writeReferences, bool unchangedSinceLoad)
{
    EncodedFile file;
    if (size == 0) {
        // An empty document writes an empty file; an unedited one that was read from a
        // file holding a single line break writes that break again.
        if (unchangedSinceLoad)
            file.bytes = layout.finalBreak;
        return file;
    }

    // Line breaks first, in UTF-8; then the characters in the code page.
    QByteArray converted;
    const char *text = utf8;
    qsizetype textSize = size;
    if (layout.style == LineBreakStyle::Lf || layout.style == LineBreakStyle::Cr) {
        converted.reserve(size);
        appendFromCrLf(converted, utf8, size, layout.style == LineBreakStyle::Lf ? '\n' : '\r');
        text = converted.constData();
        textSize = converted.size();
    }
    const QByteArray finalBreak = layout.style == LineBreakStyle::Mixed
        ? (layout.finalBreak.isEmpty() ? QByteArrayLiteral("\r\n") : layout.finalBreak)
        : styleBreak(layout.style);

    const bool eightBit = codePage == CodePage::Windows1250 || codePage == CodePage::Iso88592
        || (codePage == CodePage::Undefined && layout.undefinedAsWindows1250);
    if (eightBit) {
        const int table = codePage == CodePage::Iso88592 ? CodePage::Iso88592 : CodePage::Windows1250;
        EncodeResult result;
        file.bytes.reserve(textSize + finalBreak.size());
        appendUtf8AsEightBit(file.bytes, text, textSize, table, writeReferences, result);
        file.unencodable = result.unencodable;
    } else if (converted.isEmpty()) {
        file.bytes.reserve(textSize + finalBreak.size());
        file.bytes.append(text, textSize);
    } else {
        file.bytes = std::move(converted);
    }
    file.bytes.append(finalBreak);
    return file;
}
