/*
 * Most of these functions edit their by-value string in one pass with a read and a write position.
 * The write position does not overtake the read position, so nothing is overwritten before it has
 * been read, and the tail is cut off at the end. RemoveDoubleSpaces, RemoveTags and SetTagCase
 * first look for something to change and otherwise return the text without asking for writable
 * data. ShiftIndent can make lines longer and so builds a new array.
 */
#include "html/LineTransforms.h"

#include "html/LineList.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace html {

namespace {
// Whether every CR of the text starts a CR LF pair and every LF ends one.
bool OnlyCrLfBreaks(QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            if (i + 1 >= size || text[i + 1] != u'\n')
                return false;
            // Steps over the LF of the pair, so an LF that the loop itself meets has no CR before
            // it.
            ++i;
        } else if (c == u'\n') {
            return false;
        }
    }
    return true;
}
} // namespace

QString DeleteEmptyLines(QString text)
{
    if (!OnlyCrLfBreaks(text)) {
        // Lone CR or LF breaks grow into CR LF: the result goes into a new string.
        QString result;
        // The extra eighth is only an estimate of the growth; the string still expands if there
        // are more lone breaks.
        result.reserve(text.size() + text.size() / 8 + LineBreak.size());
        ForEachLine(text, [&result](QStringView line) {
            if (Trimmed(line).isEmpty())
                return;
            result += line;
            result += LineBreak;
        });
        return result;
    }
    // The editor's own text: kept lines only move towards the start, so the work is done
    // in place, without a second copy of a large document.
    const qsizetype size = text.size();
    // The non-const data() detaches a shared string before writing. The pointer is good only while
    // the string is not resized, so truncating and appending wait until after the loop.
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    qsizetype write = 0;
    qsizetype start = 0;
    // Becomes false only when the last line is kept and the text ends without a break after it.
    bool lastHadBreak = true;
    while (start < size) {
        // Looking for CR alone is enough, because the check above has shown that an LF follows
        // each one; that is also why the next line starts at end + 2.
        const char16_t *found = std::char_traits<char16_t>::find(data + start, size_t(size - start), u'\r');
        const qsizetype end = found ? found - data : size;
        const QStringView line(data + start, end - start);
        if (!Trimmed(line).isEmpty()) {
            // Source and target may overlap once a shorter blank line has been dropped, hence
            // memmove. In "a\r\n \r\nb" the "b" moves from index 6 to 3.
            if (write != start)
                std::memmove(data + write, data + start, size_t(end - start) * sizeof(char16_t));
            write += end - start;
            if (end < size) {
                data[write++] = u'\r';
                data[write++] = u'\n';
            } else {
                lastHadBreak = false;
            }
        }
        start = end < size ? end + 2 : size;
    }
    // The missing final break is appended only after the cut, since a text such as "a" has no room
    // for it in place.
    text.truncate(write);
    if (!lastHadBreak)
        text += LineBreak;
    return text;
}

QString RemoveDoubleSpaces(QString text)
{
    // Repeating "two spaces become one" until nothing changes leaves one space of every run.
    const qsizetype size = text.size();
    qsizetype first = text.indexOf(QLatin1String("  "));
    if (first < 0)
        return text;
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    // The first space of the pair stays where it is and reading resumes after the second. In "a
    // b" first is 1 and out is 2; the space at 3 is dropped and "b" lands at 2.
    qsizetype out = first + 1;
    bool previousSpace = true;
    for (qsizetype i = first + 2; i < size; ++i) {
        const char16_t c = data[i];
        const bool space = c == u' ';
        if (!(space && previousSpace))
            data[out++] = c;
        previousSpace = space;
    }
    text.truncate(out);
    return text;
}

QString RemoveTags(QString text)
{
    const qsizetype size = text.size();
    qsizetype first = 0;
    const char16_t *read = reinterpret_cast<const char16_t *>(text.utf16());
    while (first < size && read[first] != u'<' && read[first] != u'>')
        ++first;
    if (first == size)
        return text;
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    qsizetype out = first;
    bool insideTag = false;
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = data[i];
        // The flag is set before the copy test and cleared after it, so both brackets are dropped
        // with the tag: "a<b>c>d" becomes "acd".
        if (c == u'<')
            insideTag = true;
        if (!insideTag && c != u'>')
            data[out++] = c;
        if (c == u'>')
            insideTag = false;
    }
    text.truncate(out);
    return text;
}

namespace {

// One UTF-16 unit, or a surrogate pair, changed to the other case in place. Characters
// whose other case would need a different number of units stay as they are.
inline qsizetype ChangeCaseAt(char16_t *data, qsizetype i, qsizetype size, bool upper)
{
    const char16_t c = data[i];
    // ASCII letters of the two cases lie 32 apart, so they need no Unicode lookup.
    if (c < 128) {
        if (upper && c >= u'a' && c <= u'z')
            data[i] = c - 32;
        else if (!upper && c >= u'A' && c <= u'Z')
            data[i] = c + 32;
        return 1;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
        const char32_t code = QChar::surrogateToUcs4(c, data[i + 1]);
        const char32_t changed = upper ? QChar::toUpper(code) : QChar::toLower(code);
        // A result that no longer needs a pair would leave a unit over, so the pair is then kept.
        // The return value is 2 either way, to carry the caller past the low surrogate.
        if (QChar::requiresSurrogates(changed)) {
            data[i] = QChar::highSurrogate(changed);
            data[i + 1] = QChar::lowSurrogate(changed);
        }
        return 2;
    }
    const char32_t changed = upper ? QChar::toUpper(char32_t(c)) : QChar::toLower(char32_t(c));
    if (!QChar::requiresSurrogates(changed))
        data[i] = char16_t(changed);
    return 1;
}

} // namespace

QString SetTagCase(QString text, bool upper)
{
    const qsizetype size = text.size();
    if (text.indexOf(u'<') < 0)
        return text;
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    bool insideTag = false;
    bool insideQuotes = false;
    qsizetype i = 0;
    // With upper set, <a href="x.htm">Go</a> becomes <A HREF="x.htm">Go</A>.
    while (i < size) {
        const char16_t c = data[i];
        if (c == u'<') {
            insideTag = true;
            // The quote state starts afresh with each "<", so an unclosed quote in one tag does
            // not protect the names in the next.
            insideQuotes = false;
        } else if (c == u'>') {
            insideTag = false;
        }
        if (!insideTag) {
            ++i;
            continue;
        }
        if (c == u'"') {
            insideQuotes = !insideQuotes;
            ++i;
        } else if (!insideQuotes) {
            i += ChangeCaseAt(data, i, size, upper);
        } else {
            ++i;
        }
    }
    return text;
}

QString SelectionToUpperCase(const QString &text, const QLocale &locale)
{
    // The string is converted as a whole and may change length, as when "ß" becomes "SS";
    // SetTagCase keeps the length.
    return locale.toUpper(text);
}

QString SelectionToLowerCase(const QString &text, const QLocale &locale)
{
    return locale.toLower(text);
}

QByteArray ShiftIndent(QByteArrayView text, int amount)
{
    const char *data = text.data();
    const qsizetype size = text.size();
    const qsizetype breaks = std::count(data, data + size, '\n');
    QByteArray result;
    // Room for the indent and CR LF on each line. Lone CR breaks are not counted, so this is an
    // estimate and the array may still grow.
    result.reserve(size + (qsizetype(qMax(amount, 0)) + 2) * (breaks + 1));
    const QByteArray indent(qMax(amount, 0), ' ');
    // Widened before the sign change, so that with a 64-bit qsizetype even the lowest int can be
    // negated.
    const qsizetype removable = amount < 0 ? -qsizetype(amount) : 0;
    // Lines end at CR LF, a lone CR or a lone LF; each is written back with CR LF.
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        qsizetype from = start;
        if (amount >= 0) {
            result += indent;
        } else {
            // Stops at the first character that is not a space: with amount -4, a line of two
            // spaces, a tab and "x" loses just the two spaces.
            while (from - start < removable && from < end && data[from] == ' ')
                ++from;
        }
        result.append(data + from, end - from);
        result.append("\r\n", 2);
        if (end < size)
            end += data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1;
        start = end;
    }
    return result;
}

QString ShiftIndent(QStringView text, int amount)
{
    // Working on bytes is sound because in UTF-8 the codes of space, CR and LF never occur inside
    // a longer character. The temporary array lives until the end of the full expression, so the
    // view into it holds during the call.
    return QString::fromUtf8(ShiftIndent(QByteArrayView(text.toUtf8()), amount));
}

namespace {

// A time format without its time-zone field (unquoted "t", "tt", "ttt") and the blank that
// separated it from the rest.
QString WithoutTimeZone(const QString &format)
{
    QString result;
    result.reserve(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quote marks are copied too, so the locale still sees quoted text as literal; a doubled
        // quote flips the flag twice and leaves it unchanged.
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c == u't') {
            while (i + 1 < format.size() && format[i + 1] == u't')
                ++i;
            // One blank goes with the field: the one before it, or else the one after. "HH:mm:ss
            // t" gives "HH:mm:ss", and "t HH:mm" gives "HH:mm".
            if (result.endsWith(u' '))
                result.chop(1);
            else if (i + 1 < format.size() && format[i + 1] == u' ')
                ++i;
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

} // namespace

QString DateTimeText(const QDateTime &moment, const QLocale &locale)
{
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    const QTime time = moment.time();
    // An invalid time also counts as 0 milliseconds and gives the date alone.
    if (time.msecsSinceStartOfDay() == 0)
        return date;
    // The zone field is taken out because a QTime carries no time zone to fill it.
    return date + u' ' + locale.toString(time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace html
