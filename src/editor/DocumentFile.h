#pragma once
// How a file's bytes become the editor's text and back again.
//
// Inside the editor every line break is CR LF and the file's final line break is not part
// of the text. Opening remembers the file's line-break style (CR only: CR; LF only: LF;
// CR LF throughout: CR LF; anything else is "mixed" and kept exactly as read) and how the
// bytes were decoded, so that saving an unedited document writes the same bytes again.

#include <QByteArray>
#include <QString>

enum class LineBreakStyle { CrLf, Lf, Cr, Mixed };

// What saving needs to know about how the text was read.
struct TextLayout {
    LineBreakStyle style = LineBreakStyle::CrLf;
    // The line break that ended the file (empty when none). A mixed file writes it back as
    // it was; the other styles write their own break after the last line.
    QByteArray finalBreak;
    // Code page 255 only: the bytes were not well-formed UTF-8 and are shown as Windows-1250.
    bool undefinedAsWindows1250 = false;
    // The file began with a UTF-8 byte-order mark, which is not part of the text; it is
    // written again while the document is written as UTF-8.
    bool utf8ByteOrderMark = false;

    bool operator==(const TextLayout &) const = default;
};

struct LoadedText {
    QByteArray utf8;   // the editor's text, UTF-8, line breaks CR LF (mixed files: as read)
    TextLayout layout;
};

// Decodes file bytes read for a document of the given code page (0, 1, 2 or 255).
LoadedText decodeFileBytes(const QByteArray &bytes, int codePage);

// The same decoding, decided once on the whole file and then carried out a piece at a
// time, so that a large file need not be in memory as bytes and as text at once.
struct FileDecoding {
    enum class Characters {
        AsRead,       // the bytes are the text's UTF-8 already
        EightBit,     // 8-bit text of eightBitCodePage
        DeclaredUtf8, // declared UTF-8 that is not well-formed: other bytes as Windows-1250
    };
    TextLayout layout;
    Characters characters = Characters::AsRead;
    int eightBitCodePage = 0;
    qsizetype textBegin = 0; // bytes before this are not text (a byte-order mark)
    qsizetype textEnd = 0;   // bytes from here on are the final line break
    qsizetype textSize = 0;  // the size of the decoded text, in bytes
};

// Decides how the bytes from textBegin on decode for the given code page.
FileDecoding planFileDecoding(QByteArrayView bytes, int codePage, qsizetype textBegin = 0);

// Where a piece of the text bytes that should end near `wanted` may end: after an ASCII
// byte other than CR, so that no character and no CR LF is cut in two; textEnd when there
// is no such place up to it. Pieces cut there decode to the same text as the whole.
qsizetype decodingPieceEnd(QByteArrayView bytes, qsizetype wanted, qsizetype textEnd);

// Appends the text of one piece of the text bytes (cut by decodingPieceEnd).
void appendDecodedPiece(QByteArray &out, const FileDecoding &decoding, const char *data, qsizetype size);

// The whole text at once, as planned.
LoadedText decodeFileBytes(const QByteArray &bytes, const FileDecoding &decoding);

struct EncodedFile {
    QByteArray bytes;
    qsizetype unencodable = 0; // characters the code page could not hold
};

// Encodes the editor's UTF-8 text for writing in the given code page. Characters that the
// code page cannot hold are counted and, when writeReferences is set, written as numeric
// character references; otherwise they are left out (the caller asks first).
// unchangedSinceLoad lets an unedited empty text write back a file that held one line break.
EncodedFile encodeForFile(const char *utf8, qsizetype size, const TextLayout &layout, int codePage,
                          bool writeReferences, bool unchangedSinceLoad);

// The line-break style of a byte string by the rule above.
LineBreakStyle detectLineBreakStyle(const char *data, qsizetype size);
