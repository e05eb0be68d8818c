#pragma once
// The rules of the code-page command ("Zmień kodowanie..."), apart from its dialog: how the
// dialog is preset from the document's code page, how its choice reads back, and what a
// change from one code page to another does to the document.

#include "encoding/ByteRecoding.h"

// The code-page dialog's source item for a document's code page: 0-2 stand for themselves,
// anything else (255, undefined) is item 3, "niezdefiniowane".
int sourceItemForCodePage(int codePage);
// The code page that the dialog's source item stands for: items 0-2 themselves, item 3 (or
// no item) 255.
int codePageForSourceItem(int item);
// The destination proposed for a source item: Windows-1250 proposes ISO-8859-2, ISO-8859-2
// proposes Windows-1250, UTF-8 proposes ISO-8859-2, undefined proposes UTF-8.
int destinationPresetForSourceItem(int sourceItem);


struct CodePageChange {
    enum class Kind {
        Nothing,      // source equals destination (or the destination is out of range)
        RecodeBytes,  // source undefined: recode the bytes, keep the code page and META line
        SetCodePage,  // source 0-2: new code page, text unchanged, META line rewritten if asked
    };
    Kind kind = Kind::Nothing;
    ByteRecoding recoding = ByteRecoding::IsoToWin; // for RecodeBytes
    int newCodePage = 0;                            // for SetCodePage
    bool rewriteDeclaration = false;                // for SetCodePage
};

// What ChangeCodePage(source, destination, changeCharset) does.
CodePageChange planCodePageChange(int source, int destination, bool changeCharset);
