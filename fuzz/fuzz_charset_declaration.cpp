// Code-page detection from the charset declaration and the rewrite of that line.
#include "FuzzSupport.h"

#include "encoding/CharsetDeclaration.h"
#include "encoding/CodePages.h"

namespace {

// Undefined counts as a known answer, so only a value outside these four fails.
bool knownCodePage(int codePage)
{
    return codePage == CodePage::Windows1250 || codePage == CodePage::Iso88592 || codePage == CodePage::Utf8 ||
           codePage == CodePage::Undefined;
}

// Serves the byte and the QString search alike, so size must be in the units of the text searched:
// bytes for one, UTF-16 units for the other. Finding no declaration passes.
void checkLine(const std::optional<CharsetDeclarationLine> &line, qsizetype size)
{
    if (!line)
        return;
    // charset < end is strict, so the line is never empty: with charset at 6, end must be at least
    // 7. end may equal size when the declaration is on the last line.
    fuzz::check(line->lineIndex >= 0 && 0 <= line->start && line->start <= line->charset &&
                    line->charset < line->end && line->end <= size,
                "the declaration line lies inside the text and holds CHARSET");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    checkLine(findCharsetDeclaration(QByteArrayView(input)), input.size());
    fuzz::check(knownCodePage(detectCodePageInBytes(input)), "detection names a known code page");

    const QString text = fuzz::text(data, size);
    checkLine(findCharsetDeclaration(QStringView(text)), text.size());
    const QByteArray utf8 = text.toUtf8();
    const int inText = detectCodePageInText(text);
    fuzz::check(knownCodePage(inText), "detection names a known code page");
    // Compared through text.toUtf8(), not input: the two detectors must agree on the same
    // characters, and the raw bytes need not be the UTF-8 form of text.
    fuzz::check(inText == detectCodePageInUtf8(utf8), "the same text detects the same code page as UTF-8");

    static const QString names[] = {QStringLiteral("windows-1250"), QStringLiteral("iso-8859-2"),
                                    QStringLiteral("utf-8")};
    // The size picks the pair of names, and the nine pairs repeat every nine sizes: size 5 gives
    // source utf-8 and destination iso-8859-2, size 4 gives iso-8859-2 for both.
    const QString &source = names[size % 3];
    const QString &destination = names[(size / 3) % 3];
    if (const auto rewrite = rewriteCharsetDeclaration(utf8, source, destination)) {
        fuzz::check(0 <= rewrite->start && rewrite->start <= rewrite->end && rewrite->end <= utf8.size(),
                    "the rewritten line lies inside the text");
        // start and end are byte offsets into utf8, so the bytes are cut out first and decoded
        // afterwards.
        fuzz::check(QString::fromUtf8(utf8.mid(rewrite->start, rewrite->end - rewrite->start)) == rewrite->oldLine,
                    "the old line is the text's own");
        fuzz::check(!rewrite->newLine.contains(u'\r') && !rewrite->newLine.contains(u'\n'),
                    "the new line stays one line");
    }
    const QString big = fuzz::megabyteOf(text);
    if (!big.isEmpty())
        detectCodePageInText(big);
    return 0;
}
