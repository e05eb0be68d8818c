#include "html/LineSorting.h"

#include "html/LineList.h"

#include <algorithm>
#include <vector>

namespace html {

namespace {

// A line is kept as its trimmed text, the sort key; the whole line around it is found again
// when the result is written, by extending the key to the neighbouring line breaks.
struct LineRef {
    const char16_t *key;
    qsizetype keyLength;
};

// Stable bottom-up merge sort. Collation compares dominate the time and each one starts by
// reading two lines scattered over the document, so the merge prefetches the lines it will
// compare a few steps ahead.
template <typename Less>
void StableSortLines(std::vector<LineRef> &items, Less less)
{
    const size_t n = items.size();
    constexpr size_t RunLength = 8;
    for (size_t start = 0; start < n; start += RunLength) {
        const size_t end = std::min(n, start + RunLength);
        for (size_t i = start + 1; i < end; ++i) {
            const LineRef item = items[i];
            size_t j = i;
            while (j > start && less(item, items[j - 1])) {
                items[j] = items[j - 1];
                --j;
            }
            items[j] = item;
        }
    }
    if (n <= RunLength)
        return;

    constexpr size_t Ahead = 2;
    auto prefetch = [](const LineRef &item) {
        __builtin_prefetch(item.key);
        __builtin_prefetch(reinterpret_cast<const char *>(item.key) + 64);
    };
    std::vector<LineRef> buffer(n);
    LineRef *source = items.data();
    LineRef *target = buffer.data();
    for (size_t width = RunLength; width < n; width *= 2) {
        for (size_t low = 0; low < n; low += 2 * width) {
            const size_t middle = std::min(n, low + width);
            const size_t high = std::min(n, low + 2 * width);
            size_t i = low;
            size_t j = middle;
            size_t k = low;
            while (i < middle && j < high) {
                if (i + Ahead < middle)
                    prefetch(source[i + Ahead]);
                if (j + Ahead < high)
                    prefetch(source[j + Ahead]);
                // Taking from the left run on ties keeps the sort stable.
                if (less(source[j], source[i]))
                    target[k++] = source[j++];
                else
                    target[k++] = source[i++];
            }
            while (i < middle)
                target[k++] = source[i++];
            while (j < high)
                target[k++] = source[j++];
        }
        std::swap(source, target);
    }
    if (source != items.data())
        std::copy(source, source + n, items.data());
}

} // namespace

std::optional<QString> SortLines(QStringView text, bool ascending, const QCollator &collator)
{
    std::vector<LineRef> items;
    qsizetype total = 0;
    ForEachLine(text, [&](QStringView line) {
        const QStringView key = Trimmed(line);
        items.push_back({key.utf16(), key.size()});
        total += line.size() + LineBreak.size();
    });
    if (items.size() < 2)
        return std::nullopt;

    auto compare = [&collator](const LineRef &a, const LineRef &b) {
        return collator.compare(QStringView(a.key, a.keyLength), QStringView(b.key, b.keyLength));
    };
    if (ascending)
        StableSortLines(items, [&](const LineRef &a, const LineRef &b) { return compare(a, b) < 0; });
    else
        StableSortLines(items, [&](const LineRef &a, const LineRef &b) { return compare(a, b) > 0; });

    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
    QString result;
    result.reserve(total);
    for (const LineRef &item : items) {
        const char16_t *lineStart = item.key;
        while (lineStart > begin && !isBreak(lineStart[-1]))
            --lineStart;
        const char16_t *lineEnd = item.key + item.keyLength;
        while (lineEnd < end && !isBreak(*lineEnd))
            ++lineEnd;
        result.append(QStringView(lineStart, lineEnd - lineStart));
        result.append(LineBreak);
    }
    return result;
}

std::optional<QString> SortLines(QStringView text, bool ascending)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return SortLines(text, ascending, collator);
}

} // namespace html
