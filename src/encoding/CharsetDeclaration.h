#pragma once
// The charset declaration of a page: the first line in which "CHARSET" stands after
// "CONTENT-TYPE" (compared with ASCII letters upper-cased, nothing else), the code page it
// names, and the rewrite of that line when the document's code page changes.
//
// Lines end at CR LF, a lone CR or a lone LF. The search stops at the first declaration line
// and upper-cases nothing, so it costs one pass at most, however large the page.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct CharsetDeclarationLine {
    qsizetype lineIndex = -1; // 0-based number of the line
    qsizetype start = 0;      // offset of the line's first unit (UTF-16 unit or byte)
    qsizetype end = 0;        // offset just past the line's last unit (its break excluded)
    qsizetype charset = 0;    // offset of the line's first "CHARSET"
};

// The first declaration line, or nothing when no line qualifies. The byte form serves a
// file's bytes and the editor's UTF-8 text alike (offsets are byte offsets).
std::optional<CharsetDeclarationLine> findCharsetDeclaration(QStringView text);
std::optional<CharsetDeclarationLine> findCharsetDeclaration(QByteArrayView bytes);

// The code page that the first declaration line names: 0 for "WIN-1250" or "WINDOWS-1250",
// 1 for "ISO-8859-2", 2 for "UTF-8", each looked for within the 20 characters that begin at
// "CHARSET" (the later test wins); 255 when there is no declaration line or its window names
// none of them.
int detectCodePageInText(QStringView text);          // characters: code points
int detectCodePageInUtf8(QByteArrayView utf8);       // characters: UTF-8 sequences
int detectCodePageInBytes(QByteArrayView bytes);     // characters: bytes, as a file is read
int detectCodePageInLines(const QStringList &lines); // characters: code points

// What the editor's UTF-8 text declares, and how much of it decides that: an edit that
// begins at decidedEnd or later cannot change the answer (the window, the character after
// it and everything before it stay as they were). The text may come in two pieces, the
// second following the first, as the editor control keeps it.
struct DeclaredCodePage {
    int codePage = 255;       // as detectCodePageInUtf8
    qsizetype lineStart = -1; // the declaration line's first byte; -1 when no line is one
    qsizetype decidedEnd = 0; // the text's size plus one when no line is one
};
DeclaredCodePage findDeclaredCodePage(QByteArrayView first, QByteArrayView second = {});
// The same for a file's bytes (characters: bytes, as detectCodePageInBytes).
DeclaredCodePage findDeclaredCodePageInBytes(QByteArrayView bytes);

// The average byte value of a line in Windows-1250: the sum of its characters' byte values
// divided by the number of characters. A character Windows-1250 cannot hold counts as '?'
// (63), as a conversion to that code page writes it. An empty line averages 0.
double averageWindows1250ByteValue(QStringView line);

// The declaration line after a change of code page: the first occurrence of sourceName,
// compared without regard to ASCII letter case, becomes destinationName as spelled; then,
// when the old line averages below 91.0 (see above), every ASCII letter of the new line
// becomes upper case.
QString rewriteDeclarationLine(QStringView line, const QString &sourceName, const QString &destinationName);

struct CharsetDeclarationRewrite {
    qsizetype start = 0; // byte range of the declaration line in the UTF-8 text
    qsizetype end = 0;
    QString oldLine;
    QString newLine;
};

// The first declaration line of UTF-8 text with its rewrite; nothing when there is none.
std::optional<CharsetDeclarationRewrite> rewriteCharsetDeclaration(QByteArrayView utf8, const QString &sourceName,
                                                                   const QString &destinationName);
