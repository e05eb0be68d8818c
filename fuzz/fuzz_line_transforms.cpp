// The line and tag transformations of the Edit and HTML menus, and re-wrapping.
#include "FuzzSupport.h"

#include "html/CodeReformat.h"
#include "html/LineList.h"
#include "html/LineTransforms.h"
#include "html/LineWrapping.h"

using namespace html;

namespace {

// Takes a plain pointer to a function of one QString, which is why SetTagCase, with its second
// argument, goes through the two wrappers below.
void checkIdempotent(QString (*transform)(QString), const QString &text, const char *what)
{
    const QString once = transform(text);
    fuzz::check(transform(once) == once, what);
}

QString upperTags(QString text) { return SetTagCase(std::move(text), true); }
QString lowerTags(QString text) { return SetTagCase(std::move(text), false); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::text(data, size);
    checkIdempotent(DeleteEmptyLines, text, "deleting empty lines twice changes nothing more");
    checkIdempotent(RemoveDoubleSpaces, text, "removing double spaces twice changes nothing more");
    checkIdempotent(RemoveTags, text, "removing tags twice changes nothing more");
    checkIdempotent(upperTags, text, "upper-casing tags twice changes nothing more");
    checkIdempotent(lowerTags, text, "lower-casing tags twice changes nothing more");
    // Stricter than removing whole tags: a lone bracket that opens or closes nothing must go too.
    fuzz::check(!RemoveTags(text).contains(u'<') && !RemoveTags(text).contains(u'>'), "no tag is left");

    // The remainder 0 to 8 becomes a shift from -4 to 4, so both directions and no shift at all
    // occur: byte 13 gives 0, byte 255 gives -1. Empty input uses 2.
    const int amount = size ? int(data[0] % 9) - 4 : 2;
    const QByteArray utf8 = text.toUtf8();
    fuzz::check(ShiftIndent(QStringView(text), amount).toUtf8() == ShiftIndent(QByteArrayView(utf8), amount),
                "indenting text and its UTF-8 agree");

    // Lengths run from 0 to 39, so a zero length is tried as well; input shorter than two bytes
    // uses 10.
    const int length = size > 1 ? int(data[1] % 40) : 10;
    const QString wrapped = WrapToLineLength(QStringView(text), length);
    fuzz::check(wrapped.toUtf8() == WrapToLineLength(QByteArrayView(utf8), length),
                "wrapping text and its UTF-8 agree");
    // Breaks are dropped from both sides, so a lost or added space still fails. The copies are
    // needed because remove() edits the string in place.
    fuzz::check(QString(wrapped).remove(u'\r').remove(u'\n') == QString(text).remove(u'\r').remove(u'\n'),
                "wrapping only adds line breaks");

    // The comparison starts from text that was joined once, so it does not demand that joining
    // restores the line breaks of the original text.
    fuzz::check(JoinLines(SplitLines(JoinLines(SplitLines(text)))) == JoinLines(SplitLines(text)),
                "splitting joined lines gives the same lines");
    // Takes the size of the shift without its sign, 0 to 4; the result is not compared.
    ReformatCode(text, amount < 0 ? -amount : amount);

    const QString big = fuzz::megabyteOf(text);
    if (!big.isEmpty()) {
        DeleteEmptyLines(big);
        RemoveDoubleSpaces(big);
        RemoveTags(big);
        SetTagCase(big, true);
        WrapToLineLength(QStringView(big), length);
        ReformatCode(big, 2);
    }
    return 0;
}
