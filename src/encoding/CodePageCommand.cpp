/*
 * Converts between the dialog's items and code pages, and turns a source and a destination into a
 * plan; nothing here touches a document.
 */
#include "encoding/CodePageCommand.h"

#include "encoding/CodePages.h"

namespace {
constexpr int UndefinedItem = 3;
bool isDefinedCodePage(int codePage) { return codePage >= 0 && codePage <= 2; }
} // namespace

int sourceItemForCodePage(int codePage)
{
    return isDefinedCodePage(codePage) ? codePage : UndefinedItem;
}

int codePageForSourceItem(int item)
{
    return isDefinedCodePage(item) ? item : CodePage::Undefined;
}

int destinationPresetForSourceItem(int sourceItem)
{
    switch (sourceItem) {
    case 0:
        return CodePage::Iso88592;
    case 1:
        return CodePage::Windows1250;
    case 2:
        return CodePage::Iso88592;
    default:
        return CodePage::Utf8;
    }
}

CodePageChange planCodePageChange(int source, int destination, bool changeCharset)
{
    CodePageChange change;
    if (source == destination || !isDefinedCodePage(destination))
        return change;
    // Any source outside 0-2 lands here, item 3 and 255 alike; newCodePage keeps its default
    // because this plan leaves the code page alone.
    if (!isDefinedCodePage(source)) {
        change.kind = CodePageChange::Kind::RecodeBytes;
        // The destination alone picks the recoding: Windows-1250 takes the bytes for ISO-8859-2,
        // the other two take them for Windows-1250.
        change.recoding = destination == CodePage::Windows1250 ? ByteRecoding::IsoToWin
                          : destination == CodePage::Iso88592  ? ByteRecoding::WinToIso
                                                             : ByteRecoding::WinToUtf8;
        return change;
    }
    change.kind = CodePageChange::Kind::SetCodePage;
    change.newCodePage = destination;
    change.rewriteDeclaration = changeCharset;
    return change;
}
