#pragma once
// Recoding the bytes of a document whose code page is undefined ("bytes as read"): the
// code-page command turns ISO-8859-2 bytes into Windows-1250, Windows-1250 into ISO-8859-2,
// or Windows-1250 into UTF-8 (and, for completeness, UTF-8 into Windows-1250), with the
// complete tables. A byte or sequence without a counterpart in the target stays as it is.

#include <QByteArray>
#include <QByteArrayView>

enum class ByteRecoding { IsoToWin, Utf8ToWin, WinToIso, WinToUtf8 };

// The bytes recoded.
QByteArray recodeBytes(QByteArrayView bytes, ByteRecoding recoding);

struct RecodedText {
    QByteArray utf8;                // the new text of the editor
    bool shownAsWindows1250 = false; // the recoded bytes are shown as Windows-1250 characters
};

// Recodes the editor's text (UTF-8) as bytes.
// The bytes of the text: the UTF-8 itself when bytesAreUtf8 is set, otherwise each
// character's Windows-1250 byte; a character Windows-1250 lacks has no byte and stays in
// the text as it is, between the recoded stretches.
// The new text shows the recoded bytes by the "bytes as read" rule when showAsRead is set
// (as UTF-8 when every stretch is well-formed UTF-8, otherwise as Windows-1250), and as
// Windows-1250 otherwise (the view of a document whose code page is 0, 1 or 2).
RecodedText recodeText(QByteArrayView utf8, bool bytesAreUtf8, ByteRecoding recoding, bool showAsRead);
