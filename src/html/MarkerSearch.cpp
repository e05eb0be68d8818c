/*
 * Finds a marker by testing its first and last characters at many positions at once and comparing
 * in full only where both agree. With SSE2, find screens sixteen positions per step and hands a
 * hit mask to firstMatch; a plain loop finishes the tail, or does the whole search without SSE2.
 * Both routes confirm a candidate through matchesAt.
 */
#include "html/MarkerSearch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace html {

namespace {

constexpr char16_t AsciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

} // namespace

MarkerSearch::MarkerSearch(QStringView marker, bool ignoreAsciiCase)
    : m_marker(marker.toString()), m_ignoreAsciiCase(ignoreAsciiCase)
{
    Q_ASSERT(!m_marker.isEmpty());
    // find compares the first and last characters exactly even when case is ignored, so a letter
    // there would miss its upper-case form.
    Q_ASSERT(!ignoreAsciiCase
             || (!m_marker.front().isLetter() && !m_marker.back().isLetter()));
}

// The caller guarantees that a whole marker's length can be read from at. Only the text is
// lowered, hence the marker must come in lower case.
bool MarkerSearch::matchesAt(const char16_t *at) const
{
    const char16_t *marker = reinterpret_cast<const char16_t *>(m_marker.utf16());
    const qsizetype size = m_marker.size();
    if (m_ignoreAsciiCase) {
        for (qsizetype k = 0; k < size; ++k) {
            if (AsciiLower(at[k]) != marker[k])
                return false;
        }
        return true;
    }
    for (qsizetype k = 0; k < size; ++k) {
        if (at[k] != marker[k])
            return false;
    }
    return true;
}

qsizetype MarkerSearch::firstMatch(const char16_t *data, qsizetype base, unsigned mask) const
{
    // Two mask bits per position.
    while (mask) {
        // Each 16-bit lane sets two equal bits: a lowest set bit of 6 means position 3. Both bits
        // are cleared when the full comparison fails.
        const int bit = __builtin_ctz(mask);
        if (matchesAt(data + base + bit / 2))
            return base + bit / 2;
        mask &= ~(3u << bit);
    }
    return -1;
}

qsizetype MarkerSearch::find(QStringView text, qsizetype from) const
{
    const char16_t *data = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    const qsizetype last = m_marker.size() - 1;
    const char16_t first = m_marker.front().unicode();
    const char16_t final = m_marker.back().unicode();
    qsizetype i = qMax<qsizetype>(from, 0);
#if defined(__SSE2__)
    // Two blocks of eight positions per step; a candidate is rare, so the loop only leaves
    // the vector registers when the first and last characters both match somewhere.
    const __m128i firstLanes = _mm_set1_epi16(short(first));
    const __m128i finalLanes = _mm_set1_epi16(short(final));
    auto candidates = [&](qsizetype at) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i atFinal = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + last));
        return _mm_and_si128(_mm_cmpeq_epi16(atFirst, firstLanes), _mm_cmpeq_epi16(atFinal, finalLanes));
    };
    // The furthest load ends at i + last + 15, so this bound keeps it inside the text. A marker of
    // 4 needs 19 characters from i.
    for (; i + last + 16 <= size; i += 16) {
        const __m128i low = candidates(i);
        const __m128i high = candidates(i + 8);
        if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0)
            continue;
        const unsigned mask = unsigned(_mm_movemask_epi8(low)) | unsigned(_mm_movemask_epi8(high)) << 16;
        const qsizetype found = firstMatch(data, i, mask);
        if (found >= 0)
            return found;
    }
#endif
    // Goes on from where the blocks stopped, up to the last position where the marker still fits.
    for (; i + last < size; ++i) {
        if (data[i] == first && data[i + last] == final && matchesAt(data + i))
            return i;
    }
    return -1;
}

} // namespace html
