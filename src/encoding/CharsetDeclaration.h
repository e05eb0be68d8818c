#pragma once
// The charset declaration of a page: the first line in which "CHARSET" stands after
// "CONTENT-TYPE" (compared with ASCII letters upper-cased, nothing else), the code page it
// names, and the rewrite of that line when the document's code page changes.
//
// Lines end at CR LF, a lone CR or a lone LF. The search stops at the first declaration line
// and upper-cases nothing, so it costs the same whether the page is 5 kB or 50 MB long up to
// that line.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

struct CharsetDeclarationLine {
    qsizetype lineIndex = -1; // 0-based number of the line
    qsizetype start = 0;      // offset of the line's first unit in the searched text
    qsizetype end = 0;        // offset just past the line's last unit (its break excluded)
    qsizetype charset = 0;    // offset of the line's first "CHARSET"
};

// The first declaration line, or nothing when no line qualifies.
std::optional<CharsetDeclarationLine> findCharsetDeclaration(QStringView text);
std::optional<CharsetDeclarationLine> findCharsetDeclaration(QByteArrayView bytes);

// The code page that the first declaration line names: 0 for "WIN-1250" or "WINDOWS-1250",
// 1 for "ISO-8859-2", 2 for "UTF-8", each found within the 20 characters that begin at
// "CHARSET" (the later test wins); 255 when there is no declaration line or its window
// names none of them. The text form counts characters (a character outside the Basic
// Multilingual Plane is one), the byte form counts bytes.
int detectCodePageInText(QStringView text);
int detectCodePageInBytes(QByteArrayView bytes);
int detectCodePageInLines(const QStringList &lines);

// The Windows-1250 byte value of a character, or -1 when Windows-1250 has no such character.
using Windows1250ByteOf = std::function<int(char32_t)>;

// The average byte value of a line in Windows-1250 (sum of the byte values divided by the
// number of characters). A character Windows-1250 cannot hold counts as '?' (63), as a
// conversion to that code page writes it. An empty line averages 0.
double averageWindows1250ByteValue(QStringView line, const Windows1250ByteOf &byteOf);

// The declaration line after a code-page change from `source` to `destination` (both 0-2):
// the first occurrence of the source's name, compared without regard to ASCII letter case,
// becomes the destination's name as the list spells it; then, when the old line averages
// below 91.0 (see above), every ASCII letter of the new line becomes upper case.
QString rewriteDeclarationLine(QStringView line, int source, int destination,
                               const Windows1250ByteOf &byteOf);

struct CharsetDeclarationRewrite {
    qsizetype lineIndex = -1;
    QString oldLine;
    QString newLine;
};

// Finds the first declaration line of `text` and returns it with its rewrite; nothing when
// the text has no declaration line or a code page is out of range (source or destination
// not 0-2).
std::optional<CharsetDeclarationRewrite> rewriteCharsetDeclaration(QStringView text, int source,
                                                                   int destination,
                                                                   const Windows1250ByteOf &byteOf);
// The whole text with its declaration line rewritten (unchanged when there is none).
QString rewriteCharsetDeclarationInText(QStringView text, int source, int destination,
                                        const Windows1250ByteOf &byteOf);
