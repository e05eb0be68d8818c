#include "editor/DocumentFile.h"

#include "encoding/CodePages.h"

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
    const bool hasCr = memchr(data, '\r', size_t(size)) != nullptr;
    const bool hasLf = memchr(data, '\n', size_t(size)) != nullptr;
    if (hasCr && !hasLf)
        return LineBreakStyle::Cr;
    if (hasLf && !hasCr)
        return LineBreakStyle::Lf;
    if (!hasCr)
        return LineBreakStyle::CrLf;
    // Both occur: CR LF only when every CR starts a pair and every LF ends one.
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\r') {
            if (i + 1 >= size || data[i + 1] != '\n')
                return LineBreakStyle::Mixed;
            ++i;
        } else if (c == '\n') {
            return LineBreakStyle::Mixed;
        }
    }
    return LineBreakStyle::CrLf;
}

LoadedText decodeFileBytes(const QByteArray &bytes, int codePage)
{
    LoadedText loaded;
    TextLayout &layout = loaded.layout;
    const char *data = bytes.constData();
    layout.style = detectLineBreakStyle(data, bytes.size());
    layout.finalBreak = finalBreakOf(data, bytes.size());
    const qsizetype size = bytes.size() - layout.finalBreak.size();

    // First the characters, as UTF-8.
    QByteArray decoded;
    const QByteArray *utf8 = &bytes;
    if (codePage == CodePage::Windows1250 || codePage == CodePage::Iso88592) {
        decoded.reserve(size + size / 8);
        appendEightBitAsUtf8(decoded, data, size, codePage);
        utf8 = &decoded;
    } else if (codePage == CodePage::Utf8) {
        decoded.reserve(size);
        appendDeclaredUtf8(decoded, data, size);
        utf8 = &decoded;
    } else if (!isWellFormedUtf8(data, size)) {
        layout.undefinedAsWindows1250 = true;
        decoded.reserve(size + size / 8);
        appendEightBitAsUtf8(decoded, data, size, CodePage::Windows1250);
        utf8 = &decoded;
    }
    const qsizetype utf8Size = utf8 == &bytes ? size : utf8->size();

    // Then the line breaks, CR LF inside.
    switch (layout.style) {
    case LineBreakStyle::Lf:
    case LineBreakStyle::Cr: {
        const char from = layout.style == LineBreakStyle::Lf ? '\n' : '\r';
        loaded.utf8.reserve(utf8Size + utf8Size / 16 + 16);
        appendWithCrLf(loaded.utf8, utf8->constData(), utf8Size, from);
        break;
    }
    default:
        if (utf8 == &bytes)
            loaded.utf8 = bytes.left(size);
        else
            loaded.utf8 = std::move(decoded);
        break;
    }
    return loaded;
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
