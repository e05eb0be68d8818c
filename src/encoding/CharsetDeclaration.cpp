#include "encoding/CharsetDeclaration.h"

#include "encoding/CodePages.h"

#include <string_view>

namespace {

constexpr std::string_view ContentType = "CONTENT-TYPE";
constexpr std::string_view Charset = "CHARSET";
constexpr qsizetype WindowLength = 20;

// UTF-8 text: searched byte by byte, but its window counts characters.
struct Utf8View {
    QByteArrayView bytes;
    qsizetype size() const { return bytes.size(); }
};

char16_t unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t unitAt(QByteArrayView bytes, qsizetype i) { return static_cast<uchar>(bytes[i]); }
char16_t unitAt(Utf8View utf8, qsizetype i) { return static_cast<uchar>(utf8.bytes[i]); }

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

// The first offset in [from, to) where the whole of `needle` fits and matches; -1 if none.
template <typename View>
qsizetype findNoCase(View view, std::string_view needle, qsizetype from, qsizetype to)
{
    const qsizetype last = to - qsizetype(needle.size());
    const char16_t first = char16_t(uchar(needle[0]));
    for (qsizetype i = from; i <= last; ++i) {
        if (asciiUpper(unitAt(view, i)) == first && matchesAt(view, i + 1, needle.substr(1)))
            return i;
    }
    return -1;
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

template <typename View>
std::optional<CharsetDeclarationLine> findDeclaration(View view)
{
    const qsizetype size = view.size();
    qsizetype pos = 0;       // always the start of a line
    qsizetype lineIndex = 0; // the number of the line starting at pos
    for (;;) {
        // The first "CONTENT-TYPE" from here lies in the first line that has one, and it is
        // that line's first one, so only that line needs looking at.
        const qsizetype contentType = findNoCase(view, ContentType, pos, size);
        if (contentType < 0)
            return std::nullopt;
        qsizetype start = contentType;
        while (start > pos && !isLineBreak(unitAt(view, start - 1)))
            --start;
        lineIndex += countLineBreaks(view, pos, start);
        qsizetype end = contentType;
        while (end < size && !isLineBreak(unitAt(view, end)))
            ++end;
        const qsizetype charset = findNoCase(view, Charset, start, end);
        if (charset > contentType)
            return CharsetDeclarationLine{lineIndex, start, end, charset};
        if (end >= size)
            return std::nullopt;
        pos = end + 1;
        if (unitAt(view, end) == u'\r' && pos < size && unitAt(view, pos) == u'\n')
            ++pos;
        ++lineIndex;
    }
}

// The end of the window of WindowLength characters that begins at `from`.
qsizetype windowEnd(QStringView text, qsizetype from, qsizetype lineEnd)
{
    qsizetype i = from;
    for (qsizetype characters = 0; characters < WindowLength && i < lineEnd; ++characters) {
        if (text[i].isHighSurrogate() && i + 1 < lineEnd && text[i + 1].isLowSurrogate())
            i += 2;
        else
            ++i;
    }
    return i;
}

qsizetype windowEnd(QByteArrayView, qsizetype from, qsizetype lineEnd)
{
    return std::min(from + WindowLength, lineEnd);
}

qsizetype windowEnd(Utf8View utf8, qsizetype from, qsizetype lineEnd)
{
    const auto isContinuation = [&](qsizetype i) { return (uchar(utf8.bytes[i]) & 0xC0) == 0x80; };
    qsizetype i = from;
    for (qsizetype characters = 0; characters < WindowLength && i < lineEnd; ++characters) {
        ++i;
        while (i < lineEnd && isContinuation(i))
            ++i;
    }
    return i;
}

template <typename View>
int codePageOfDeclaration(View view, const std::optional<CharsetDeclarationLine> &line)
{
    if (!line)
        return CodePage::Undefined;
    const qsizetype from = line->charset;
    const qsizetype to = windowEnd(view, from, line->end);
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
    return codePageOfDeclaration(text, findDeclaration(text));
}

int detectCodePageInBytes(QByteArrayView bytes)
{
    return codePageOfDeclaration(bytes, findDeclaration(bytes));
}

int detectCodePageInUtf8(QByteArrayView utf8)
{
    const Utf8View view{utf8};
    return codePageOfDeclaration(view, findDeclaration(view));
}

int detectCodePageInLines(const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringView view(line);
        if (const auto declaration = findDeclaration(view))
            return codePageOfDeclaration(view, declaration);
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
