#include "encoding/CharsetDeclaration.h"

#include "encoding/CodePages.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view ContentType = "CONTENT-TYPE";
constexpr std::string_view Charset = "CHARSET";
constexpr qsizetype WindowLength = 20;

// UTF-8 text, searched byte by byte, whose window counts characters. It may come in two
// pieces, the second following the first (the editor control keeps its text so).
struct Utf8View {
    QByteArrayView first;
    QByteArrayView second;
    qsizetype size() const { return first.size() + second.size(); }
};

char16_t unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t unitAt(QByteArrayView bytes, qsizetype i) { return static_cast<uchar>(bytes[i]); }
char16_t unitAt(Utf8View utf8, qsizetype i)
{
    return static_cast<uchar>(i < utf8.first.size() ? utf8.first[i] : utf8.second[i - utf8.first.size()]);
}

constexpr char16_t asciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
constexpr bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// Whether `needle` (upper case, ASCII) stands at `at` once ASCII letters are upper-cased.
template <typename View>
bool matchesAt(View view, qsizetype at, std::string_view needle)
{
    for (size_t k = 0; k < needle.size(); ++k) {
        if (asciiUpper(unitAt(view, at + qsizetype(k))) != char16_t(uchar(needle[k])))
            return false;
    }
    return true;
}

// Eight bytes from `at` on, when the view holds them in one piece.
std::optional<quint64> wordAt(QStringView, qsizetype) { return std::nullopt; }
std::optional<quint64> wordAt(QByteArrayView bytes, qsizetype at)
{
    if (at + 8 > bytes.size())
        return std::nullopt;
    quint64 word;
    std::memcpy(&word, bytes.data() + at, 8);
    return word;
}
std::optional<quint64> wordAt(Utf8View utf8, qsizetype at)
{
    return at < utf8.first.size() ? wordAt(utf8.first, at) : wordAt(utf8.second, at - utf8.first.size());
}

// Whether none of the eight bytes of `word` upper-cases to `upper`: a whole page is passed
// over eight bytes at a time, most of them never looked at one by one.
bool lacksByteNoCase(quint64 word, char16_t upper)
{
    constexpr quint64 Ones = 0x0101010101010101ull;
    constexpr quint64 HighBits = 0x8080808080808080ull;
    const bool letter = upper >= u'A' && upper <= u'Z';
    // A letter's two forms differ in bit 5 alone; setting it in every byte leaves one form.
    const quint64 folded = letter ? word | (Ones * 0x20) : word;
    const quint64 differences = folded ^ (Ones * (letter ? quint64(upper | 0x20) : quint64(upper)));
    return ((differences - Ones) & ~differences & HighBits) == 0; // no byte equal
}

// The first offset in [from, to) where the whole of `needle` fits and matches; -1 if none.
template <typename View>
qsizetype findNoCase(View view, std::string_view needle, qsizetype from, qsizetype to)
{
    const qsizetype last = to - qsizetype(needle.size());
    const char16_t first = char16_t(uchar(needle[0]));
    for (qsizetype i = from; i <= last; ++i) {
        if (i + 8 <= last + 1) {
            if (const auto word = wordAt(view, i); word && lacksByteNoCase(*word, first)) {
                i += 7;
                continue;
            }
        }
        if (asciiUpper(unitAt(view, i)) == first && matchesAt(view, i + 1, needle.substr(1)))
            return i;
    }
    return -1;
}

// The offset of the line break that ends the line holding `from`, or the size.
template <typename View>
qsizetype lineEndFrom(View view, qsizetype from)
{
    while (from < view.size() && !isLineBreak(unitAt(view, from)))
        ++from;
    return from;
}

// Line breaks in [from, to): CR LF counts once, a lone CR or LF once.
template <typename View>
qsizetype countLineBreaks(View view, qsizetype from, qsizetype to)
{
    qsizetype count = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = unitAt(view, i);
        if (c == u'\n')
            ++count;
        else if (c == u'\r' && !(i + 1 < view.size() && unitAt(view, i + 1) == u'\n'))
            ++count;
    }
    return count;
}

struct DeclarationStart {
    qsizetype start = 0;   // the line's first unit
    qsizetype charset = 0; // its first "CHARSET"
};

// The first declaration line. Where one is found, nothing after its first "CHARSET" is
// read: in a page of one very long line the search costs no more than the way to it.
template <typename View>
std::optional<DeclarationStart> findDeclarationStart(View view)
{
    const qsizetype size = view.size();
    qsizetype pos = 0; // always the start of a line
    for (;;) {
        // The first "CONTENT-TYPE" from here lies in the first line that has one, and it is
        // that line's first one, so only that line needs looking at.
        const qsizetype contentType = findNoCase(view, ContentType, pos, size);
        if (contentType < 0)
            return std::nullopt;
        qsizetype start = contentType;
        while (start > pos && !isLineBreak(unitAt(view, start - 1)))
            --start;
        // The line's first "CHARSET", looked for up to the line's end.
        qsizetype charset = -1;
        qsizetype end = start;
        for (; end < size && !isLineBreak(unitAt(view, end)); ++end) {
            if (end + qsizetype(Charset.size()) <= size && matchesAt(view, end, Charset)) {
                charset = end;
                break;
            }
        }
        if (charset > contentType)
            return DeclarationStart{start, charset};
        end = lineEndFrom(view, std::max(end, contentType));
        if (end >= size)
            return std::nullopt;
        pos = end + 1;
        if (unitAt(view, end) == u'\r' && pos < size && unitAt(view, pos) == u'\n')
            ++pos;
    }
}

template <typename View>
std::optional<CharsetDeclarationLine> findDeclaration(View view)
{
    const auto found = findDeclarationStart(view);
    if (!found)
        return std::nullopt;
    return CharsetDeclarationLine{countLineBreaks(view, 0, found->start), found->start,
                                  lineEndFrom(view, found->charset), found->charset};
}

// The end of the window of WindowLength characters that begins at `from`; a line break
// ends it earlier.
qsizetype windowEnd(QStringView text, qsizetype from)
{
    qsizetype i = from;
    for (qsizetype characters = 0; characters < WindowLength && i < text.size() && !isLineBreak(text[i].unicode());
         ++characters) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            i += 2;
        else
            ++i;
    }
    return i;
}

qsizetype windowEnd(QByteArrayView bytes, qsizetype from)
{
    qsizetype i = from;
    while (i < bytes.size() && i - from < WindowLength && !isLineBreak(unitAt(bytes, i)))
        ++i;
    return i;
}

qsizetype windowEnd(Utf8View utf8, qsizetype from)
{
    const auto isContinuation = [&](qsizetype i) { return (unitAt(utf8, i) & 0xC0) == 0x80; };
    qsizetype i = from;
    for (qsizetype characters = 0; characters < WindowLength && i < utf8.size() && !isLineBreak(unitAt(utf8, i));
         ++characters) {
        ++i;
        while (i < utf8.size() && isContinuation(i))
            ++i;
    }
    return i;
}

// The code page that the window [from, to) names.
template <typename View>
int codePageInWindow(View view, qsizetype from, qsizetype to)
{
    const auto holds = [&](std::string_view name) { return findNoCase(view, name, from, to) >= 0; };
    // In this order, each test overriding the ones before it.
    int result = CodePage::Undefined;
    if (holds("WIN-1250"))
        result = CodePage::Windows1250;
    if (holds("WINDOWS-1250"))
        result = CodePage::Windows1250;
    if (holds("ISO-8859-2"))
        result = CodePage::Iso88592;
    if (holds("UTF-8"))
        result = CodePage::Utf8;
    return result;
}

template <typename View>
DeclaredCodePage declaredCodePage(View view)
{
    const auto found = findDeclarationStart(view);
    if (!found)
        return {CodePage::Undefined, -1, view.size() + 1};
    const qsizetype end = windowEnd(view, found->charset);
    return {codePageInWindow(view, found->charset, end), found->start, end + 1};
}

template <typename View>
int detectCodePage(View view)
{
    const auto found = findDeclarationStart(view);
    return found ? codePageInWindow(view, found->charset, windowEnd(view, found->charset)) : CodePage::Undefined;
}

// Where `name` first occurs in `text`, ASCII letters compared without regard to case.
qsizetype indexOfNameNoCase(QStringView text, const QString &name)
{
    if (name.isEmpty())
        return -1;
    const QByteArray upper = name.toUpper().toLatin1();
    return findNoCase(text, std::string_view(upper.constData(), size_t(upper.size())), 0, text.size());
}

} // namespace

std::optional<CharsetDeclarationLine> findCharsetDeclaration(QStringView text)
{
    return findDeclaration(text);
}

std::optional<CharsetDeclarationLine> findCharsetDeclaration(QByteArrayView bytes)
{
    return findDeclaration(bytes);
}

int detectCodePageInText(QStringView text)
{
    return detectCodePage(text);
}

int detectCodePageInBytes(QByteArrayView bytes)
{
    return detectCodePage(bytes);
}

int detectCodePageInUtf8(QByteArrayView utf8)
{
    return detectCodePage(Utf8View{utf8, {}});
}

DeclaredCodePage findDeclaredCodePage(QByteArrayView first, QByteArrayView second)
{
    return declaredCodePage(Utf8View{first, second});
}

DeclaredCodePage findDeclaredCodePageInBytes(QByteArrayView bytes)
{
    return declaredCodePage(bytes);
}

int detectCodePageInLines(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (const auto found = findDeclarationStart(QStringView(line)))
            return codePageInWindow(QStringView(line), found->charset, windowEnd(QStringView(line), found->charset));
    }
    return CodePage::Undefined;
}

double averageWindows1250ByteValue(QStringView line)
{
    qint64 sum = 0;
    qint64 characters = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t c = line[i].unicode();
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line[i], line[i + 1]);
            ++i;
        }
        const int value = c < 0x80 ? int(c) : byteFromChar(CodePage::Windows1250, c);
        sum += value >= 0 ? value : '?';
        ++characters;
    }
    return characters == 0 ? 0.0 : double(sum) / double(characters);
}

QString rewriteDeclarationLine(QStringView line, const QString &sourceName, const QString &destinationName)
{
    const double average = averageWindows1250ByteValue(line);
    QString result = line.toString();
    const qsizetype at = indexOfNameNoCase(line, sourceName);
    if (at >= 0)
        result.replace(at, sourceName.size(), destinationName);
    if (average < 91.0) {
        for (QChar &c : result) {
            if (c >= u'a' && c <= u'z')
                c = QChar(asciiUpper(c.unicode()));
        }
    }
    return result;
}

std::optional<CharsetDeclarationRewrite> rewriteCharsetDeclaration(QByteArrayView utf8, const QString &sourceName,
                                                                   const QString &destinationName)
{
    const auto declaration = findDeclaration(utf8);
    if (!declaration)
        return std::nullopt;
    CharsetDeclarationRewrite rewrite;
    rewrite.start = declaration->start;
    rewrite.end = declaration->end;
    rewrite.oldLine = QString::fromUtf8(utf8.sliced(declaration->start, declaration->end - declaration->start));
    rewrite.newLine = rewriteDeclarationLine(rewrite.oldLine, sourceName, destinationName);
    return rewrite;
}
