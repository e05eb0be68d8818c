/*
 * Joins charset detection to the decoding and encoding in DocumentFile: planning takes a UTF-8
 * byte-order mark off the text and notes it in the layout, from which encoding later puts it back.
 */
#include "editor/DocumentCodePage.h"

#include "encoding/CharsetDeclaration.h"
#include "encoding/CodePages.h"

namespace {
constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF", 3);
} // namespace

PlannedDocument planDocumentDecoding(QByteArrayView bytes)
{
    PlannedDocument document;
    const DeclaredCodePage declared = findDeclaredCodePageInBytes(bytes);
    document.codePage = declared.codePage;
    document.declarationLine = declared.lineStart >= 0;
    // With no code page declared, one malformed byte makes the whole file not UTF-8, so a leading
    // EF BB BF then stays in the text, decoded as Windows-1250.
    const bool readAsUtf8 = document.codePage == CodePage::Utf8
        || (document.codePage == CodePage::Undefined && isWellFormedUtf8(bytes.data(), bytes.size()));
    const bool byteOrderMark = readAsUtf8 && bytes.startsWith(Utf8ByteOrderMark);
    document.decoding = planFileDecoding(bytes, document.codePage, byteOrderMark ? Utf8ByteOrderMark.size() : 0);
    document.decoding.layout.utf8ByteOrderMark = byteOrderMark;
    return document;
}

DecodedDocument decodeDocumentBytes(const QByteArray &bytes)
{
    const PlannedDocument planned = planDocumentDecoding(bytes);
    DecodedDocument document;
    document.codePage = planned.codePage;
    document.loaded = decodeFileBytes(bytes, planned.decoding);
    return document;
}

bool writesUtf8(const TextLayout &layout, int codePage)
{
    return codePage == CodePage::Utf8 || (codePage == CodePage::Undefined && !layout.undefinedAsWindows1250);
}

EncodedFile encodeDocumentText(QByteArrayView utf8, const TextLayout &layout, int codePage, bool writeReferences,
                               bool unchangedSinceLoad)
{
    EncodedFile file = encodeForFile(utf8.data(), utf8.size(), layout, codePage, writeReferences, unchangedSinceLoad);
    // An unedited file of just the mark gets its three bytes back; a text edited down to nothing
    // gives an empty file, without the mark.
    if (layout.utf8ByteOrderMark && writesUtf8(layout, codePage) && (!file.bytes.isEmpty() || unchangedSinceLoad))
        file.bytes.prepend(Utf8ByteOrderMark);
    return file;
}
