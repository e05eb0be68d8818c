#pragma once
// A file read as a document of the code page its charset declaration names, and the
// document written back in its code page.

#include "editor/DocumentFile.h"

#include <QByteArrayView>

struct DecodedDocument {
    LoadedText loaded;
    int codePage = 255;
};

// Detects the code page on the file's bytes as read and decodes them by it: 0 and 1 by
// their tables, 2 as UTF-8, 255 as the bytes as read. A UTF-8 byte-order mark in front of
// text read as UTF-8 is left out of the text and remembered in the layout.
DecodedDocument decodeDocumentBytes(const QByteArray &bytes);

// The same decision, to be carried out a piece at a time (see FileDecoding).
struct PlannedDocument {
    FileDecoding decoding;
    int codePage = 255;
    // A line of the file is a charset declaration line, whether or not it names a code
    // page; without one, the decoded text has none either (the test looks at ASCII only).
    bool declarationLine = false;
};
PlannedDocument planDocumentDecoding(QByteArrayView bytes);

// Whether a document of this code page and layout is written as UTF-8.
bool writesUtf8(const TextLayout &layout, int codePage);

// The file's bytes for the editor's UTF-8 text (see encodeForFile), with the remembered
// byte-order mark in front while the document is written as UTF-8.
EncodedFile encodeDocumentText(QByteArrayView utf8, const TextLayout &layout, int codePage, bool writeReferences,
                               bool unchangedSinceLoad);
