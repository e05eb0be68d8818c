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

inline void Prefetch(const LineRef &item)
{
    __builtin_prefetch(item.key);
    __builtin_prefetch(reinterpret_cast<const char *>(item.key) + 64);
}

// Stable bottom-up merge sort of items[begin, end), using buffer[begin, end) as scratch.
// Collation compares dominate the time, and each starts by reading two lines scattered
// over the document, so the merge prefetches the lines it will compare a few steps ahead.
template <typename Order>
void SortRun(LineRef *items, LineRef *buffer, size_t begin, size_t end, Order order)
{
    constexpr size_t InsertionLength = 8;
    for (size_t start = begin; start < end; start += InsertionLength) {
        const size_t stop = std::min(end, start + InsertionLength);
        for (size_t i = start + 1; i < stop; ++i) {
            const LineRef item = items[i];
            size_t j = i;
            while (j > start && order(item, items[j - 1]) < 0) {
                items[j] = items[j - 1];
                --j;
            }
            items[j] = item;
        }
    }
    constexpr size_t Ahead = 2;
    LineRef *source = items;
    LineRef *target = buffer;
    for (size_t width = InsertionLength; width < end - begin; width *= 2) {
        for (size_t low = begin; low < end; low += 2 * width) {
            const size_t middle = std::min(end, low + width);
            const size_t high = std::min(end, low + 2 * width);
            size_t i = low;
            size_t j = middle;
            size_t k = low;
            while (i < middle && j < high) {
                if (i + Ahead < middle)
                    Prefetch(source[i + Ahead]);
                if (j + Ahead < high)
                    Prefetch(source[j + Ahead]);
                // Taking from the left run on ties keeps the sort stable.
                if (order(source[j], source[i]) < 0)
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
    if (source != items)
        std::copy(source + begin, source + end, items + begin);
}

// Stable sort: runs small enough for the processor's caches are sorted first, then all
// runs are merged at once through a tournament tree of losers. Only the runs' current
// lines take part in the merge, so they stay in the caches, and each line is read from
// memory once more instead of once per merge level.
template <typename Order>
std::vector<LineRef> StableSortLines(std::vector<LineRef> items, Order order)
{
    const size_t n = items.size();
    constexpr size_t RunLength = 8192;
    std::vector<LineRef> buffer(n);
    for (size_t begin = 0; begin < n; begin += RunLength)
        SortRun(items.data(), buffer.data(), begin, std::min(n, begin + RunLength), order);
    const size_t runs = (n + RunLength - 1) / RunLength;
    if (runs <= 1)
        return items;

    std::vector<size_t> head(runs);
    std::vector<size_t> stop(runs);
    for (size_t r = 0; r < runs; ++r) {
        head[r] = r * RunLength;
        stop[r] = std::min(n, head[r] + RunLength);
    }
    // Whether run a's current line goes before run b's: by order, equal lines by run, so
    // the earlier part of the text comes first. An exhausted run never wins.
    auto beats = [&](size_t a, size_t b) {
        if (head[a] == stop[a])
            return false;
        if (head[b] == stop[b])
            return true;
        const int c = order(items[head[a]], items[head[b]]);
        return c < 0 || (c == 0 && a < b);
    };
    // Leaves runs .. 2 * runs - 1 stand for the runs; inner node i has children 2i, 2i + 1
    // and keeps the loser of the match played there.
    std::vector<size_t> loser(runs);
    std::vector<size_t> winner(2 * runs);
    for (size_t r = 0; r < runs; ++r)
        winner[runs + r] = r;
    for (size_t node = runs - 1; node >= 1; --node) {
        const size_t a = winner[2 * node];
        const size_t b = winner[2 * node + 1];
        const bool aWins = beats(a, b);
        winner[node] = aWins ? a : b;
        loser[node] = aWins ? b : a;
    }
    size_t champion = winner[1];
    for (size_t k = 0; k < n; ++k) {
        buffer[k] = items[head[champion]];
        ++head[champion];
        if (head[champion] + 2 < stop[champion])
            Prefetch(items[head[champion] + 2]);
        size_t current = champion;
        for (size_t node = (runs + champion) / 2; node >= 1; node /= 2) {
            if (beats(loser[node], current))
                std::swap(loser[node], current);
        }
        champion = current;
    }
    return buffer;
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
    const std::vector<LineRef> sorted = ascending
        ? StableSortLines(std::move(items), compare)
        : StableSortLines(std::move(items),
                          [&](const LineRef &a, const LineRef &b) { return compare(b, a); });

    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
    QString result;
    result.reserve(total);
    for (const LineRef &item : sorted) {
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
