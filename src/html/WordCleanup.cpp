#include "html/WordCleanup.h"

#include "html/MarkerSearch.h"

#include <cstring>
#include <optional>

namespace html {

const std::array<WordCleanupRule, 8> WordCleanupRules = {{
    // A style attribute, through the apostrophe that closes its value.
    {u"style='", u"'", {}, false},
    // A class attribute, up to the space or ">" after its value.
    {u"class=", u" ", u">", true},
    {u"<style>", u"</style>", {}, false},
    // Comments, the conditional ones included.
    {u"<!--", u"-->", {}, false},
    {u"<link ", u">", {}, false},
    // Namespace declarations, up to the ">" of their tag.
    {u"xmlns:", u">", {}, true},
    // The condition and the end of a revealed conditional, through their "]".
    {u"![if ", u"]", {}, false},
    {u"![endif", u"]", {}, false},
}};

namespace {

// The next occurrence of a fixed marker at or after a position of a text that only ever
// shrinks in front of the positions asked about: a found position stays valid until the
// reading position passes it, so every character is searched at most once.
class MarkerFinder {
public:
    MarkerFinder(QStringView text, QStringView marker) : m_text(text), m_marker(marker) {}

    qsizetype nextFrom(qsizetype position)
    {
        if (m_found == NotFound)
            return NotFound;
        if (m_found == Unknown || m_found < position) {
            const qsizetype found = m_marker.find(m_text, position);
            m_found = found < 0 ? NotFound : found;
        }
        return m_found;
    }

    static constexpr qsizetype NotFound = -1;

private:
    static constexpr qsizetype Unknown = -2;
    QStringView m_text;
    MarkerSearch m_marker;
    qsizetype m_found = Unknown;
};

// The rule's effect, computed in one pass over the text in place. The result so far is
// kept at the front of the buffer (written up to `out`), the unread original text lies at
// `in` and after; out <= in always holds because the rule only deletes.
//
// Searching again from the start after every deletion finds nothing in the result
// except an occurrence that reaches back into its last characters, so the scan keeps, as
// in Knuth-Morris-Pratt matching, the length of the longest end of the result that begins
// the start marker, and goes on from there. The text after a deleted start marker is
// always unread original text, so the closers are searched there, in the original.
class RuleRun {
public:
    RuleRun(QString &text, const WordCleanupRule &rule)
        : m_text(text), m_rule(rule), m_size(text.size()), m_start(rule.start)
    {
        const qsizetype length = rule.start.size();
        m_failure.assign(size_t(length), 0);
        qsizetype k = 0;
        for (qsizetype i = 1; i < length; ++i) {
            while (k > 0 && rule.start[i] != rule.start[k])
                k = m_failure[size_t(k - 1)];
            if (rule.start[i] == rule.start[k])
                ++k;
            m_failure[size_t(i)] = k;
        }
    }

    void run()
    {
        const QStringView start = m_rule.start;
        const qsizetype first = m_start.find(m_text);
        if (first < 0)
            return;
        // Detached only now, so a text without the marker is never copied. The closers
        // are searched in the same buffer, so their finders are made after detaching.
        m_data = reinterpret_cast<char16_t *>(m_text.data());
        const QStringView text(m_data, m_size);
        MarkerFinder closer(text, m_rule.closer);
        std::optional<MarkerFinder> otherCloser;
        if (!m_rule.otherCloser.isEmpty())
            otherCloser.emplace(text, m_rule.otherCloser);
        m_closer = &closer;
        m_otherCloser = otherCloser ? &*otherCloser : nullptr;

        m_out = first;
        m_in = first;
        m_matched = 0;
        const qsizetype length = start.size();
        while (m_in < m_size) {
            if (m_matched == 0) {
                // Nothing of the result can begin an occurrence: jump to the next one.
                const qsizetype found = m_start.find(text, m_in);
                const qsizetype until = found < 0 ? m_size : found;
                copy(m_in, until - m_in);
                if (found < 0)
                    break;
                m_in += length; // the marker itself is deleted
                removeMatched();
                continue;
            }
            const char16_t c = m_data[m_in++];
            m_data[m_out++] = c;
            while (m_matched > 0 && c != start[m_matched].unicode())
                m_matched = m_failure[size_t(m_matched - 1)];
            if (c == start[m_matched].unicode())
                ++m_matched;
            if (m_matched == length) {
                m_out -= length;
                removeMatched();
            }
        }
        m_text.truncate(m_out);
    }

private:
    void copy(qsizetype from, qsizetype count)
    {
        if (m_out != from && count > 0)
            std::memmove(m_data + m_out, m_data + from, size_t(count) * sizeof(char16_t));
        m_out += count;
        m_in = from + count;
    }

    // The start marker has just been taken out of the result; the text after it begins at
    // m_in. Deletes up to the nearer closer, and the closer too unless it stays.
    void removeMatched()
    {
        qsizetype end = m_closer->nextFrom(m_in);
        qsizetype closerSize = m_rule.closer.size();
        if (m_otherCloser) {
            const qsizetype other = m_otherCloser->nextFrom(m_in);
            if (other >= 0 && (end < 0 || other < end)) {
                end = other;
                closerSize = m_rule.otherCloser.size();
            }
        }
        if (end >= 0)
            m_in = m_rule.closerStays ? end : end + closerSize;
        m_matched = longestStartPrefixAtEnd();
    }

    // Length of the longest end of the result that is a proper beginning of the start
    // marker. The result holds no whole occurrence, so shorter ones are all there is.
    qsizetype longestStartPrefixAtEnd() const
    {
        const QStringView start = m_rule.start;
        for (qsizetype k = qMin(start.size() - 1, m_out); k > 0; --k) {
            if (QStringView(m_data + m_out - k, k) == start.first(k))
                return k;
        }
        return 0;
    }

    QString &m_text;
    const WordCleanupRule &m_rule;
    const qsizetype m_size;
    std::vector<qsizetype> m_failure;
    MarkerSearch m_start;
    MarkerFinder *m_closer = nullptr;
    MarkerFinder *m_otherCloser = nullptr;
    char16_t *m_data = nullptr;
    qsizetype m_out = 0;
    qsizetype m_in = 0;
    qsizetype m_matched = 0;
};

// In one left-to-right pass over the whole text, in place: at every occurrence of the
// marker (searched again after the end of the previous one) its first removeCount
// characters are removed.
void RemoveAtEveryOccurrence(QString &text, const MarkerSearch &marker, qsizetype removeCount)
{
    qsizetype found = marker.find(text);
    if (found < 0)
        return;
    char16_t *data = reinterpret_cast<char16_t *>(text.data());
    const QStringView view(data, text.size());
    qsizetype out = found;
    qsizetype in = found;
    while (found >= 0) {
        if (out != in)
            std::memmove(data + out, data + in, size_t(found - in) * sizeof(char16_t));
        out += found - in;
        const qsizetype kept = marker.size() - removeCount;
        if (kept > 0)
            std::memmove(data + out, data + found + removeCount, size_t(kept) * sizeof(char16_t));
        out += kept;
        in = found + marker.size();
        found = marker.find(view, in);
    }
    const qsizetype rest = view.size() - in;
    std::memmove(data + out, data + in, size_t(rest) * sizeof(char16_t));
    text.truncate(out + rest);
}

} // namespace

QString ApplyWordCleanupRule(QString text, const WordCleanupRule &rule)
{
    RuleRun(text, rule).run();
    return text;
}

QString CleanWordTable(QString text)
{
    for (const WordCleanupRule &rule : WordCleanupRules)
        RuleRun(text, rule).run();
    // Occurrences of these cannot overlap, so each pass removes exactly what a replacement
    // of all occurrences would. Only ASCII letters fold to "o" and "p".
    static const MarkerSearch spaceBeforeBracket(u" >");
    static const MarkerSearch emptyTag(u"<>");
    static const MarkerSearch openingOp(u"<o:p>", true);
    static const MarkerSearch closingOp(u"</o:p>", true);
    RemoveAtEveryOccurrence(text, spaceBeforeBracket, 1);
    RemoveAtEveryOccurrence(text, emptyTag, emptyTag.size());
    RemoveAtEveryOccurrence(text, openingOp, openingOp.size());
    RemoveAtEveryOccurrence(text, closingOp, closingOp.size());
    return text;
}

} // namespace html
