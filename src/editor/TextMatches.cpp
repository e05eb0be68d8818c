/*
 * Searches UTF-8 bytes directly when letter case counts, and through a folded search when it does
 * not. Both routes pass every candidate through the same filter, which for whole words compares
 * the character classes on either side of each end. Offsets come back in ascending order, and the
 * folded search built for the last needle stays with its thread for the next call.
 */
#include "editor/TextMatches.h"

#include "editor/FoldedTextSearch.h"

#include <QByteArrayMatcher>

#include <optional>
#include <utility>

namespace {

// The editor control's character classes in UTF-8 text: every byte of a character beyond
// ASCII belongs to a word.
enum class CharacterClass { Space, LineBreak, Word, Punctuation };

CharacterClass classOf(char c)
{
    // A plain char may be signed; bytes from 0x80 up would then be negative and pass for spaces in
    // the comparison below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\r' || byte == '\n')
        return CharacterClass::LineBreak;
    if (byte <= ' ' || byte == 0x7F)
        return CharacterClass::Space;
    if (byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
        || byte == '_')
        return CharacterClass::Word;
    return CharacterClass::Punctuation;
}

bool startsWord(QByteArrayView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return true;
    const CharacterClass here = classOf(text[at]);
    // A run of punctuation counts as a word too: in "a+b" offset 1 starts one, while a space or
    // line break never does.
    return (here == CharacterClass::Word || here == CharacterClass::Punctuation) && here != classOf(text[at - 1]);
}

bool endsWord(QByteArrayView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return true;
    const CharacterClass before = classOf(text[at - 1]);
    return (before == CharacterClass::Word || before == CharacterClass::Punctuation) && before != classOf(text[at]);
}

} // namespace

bool isWholeWordAt(QByteArrayView utf8, qsizetype start, qsizetype end)
{
    return startsWord(utf8, start) && endsWord(utf8, end);
}

QList<TextMatch> findTextMatches(QByteArrayView utf8, const QString &needle, TextMatchOptions options)
{
    QList<TextMatch> matches;
    if (needle.isEmpty())
        return matches;
    const auto accept = [&](qsizetype start, qsizetype end) {
        return !options.wholeWords || isWholeWordAt(utf8, start, end);
    };
    if (options.matchCase) {
        const QByteArray bytes = needle.toUtf8();
        const QByteArrayMatcher matcher(bytes);
        for (qsizetype at = matcher.indexIn(utf8, 0); at >= 0; at = matcher.indexIn(utf8, at)) {
            if (accept(at, at + bytes.size())) {
                matches.append({at, at + bytes.size()});
                at += bytes.size();
            } else {
                // Only one byte further, because an acceptable occurrence may begin inside the
                // rejected one.
                ++at;
            }
        }
        return matches;
    }
    // Preparing a search folds the whole character set once; a search in files asks for the
    // same text in every file, so the last one is kept (one per thread).
    thread_local std::optional<std::pair<QString, FoldedTextSearch>> prepared;
    if (!prepared || prepared->first != needle)
        prepared.emplace(needle, FoldedTextSearch(needle));
    const FoldedTextSearch &folded = prepared->second;
    qsizetype from = 0;
    while (from < utf8.size()) {
        // The hit's offsets count from the piece's start, so from is added back and the word test
        // sees the real neighbours; the start of a piece is no word boundary in itself.
        const FoldedTextSearch::Hit hit = folded.findForward(
            utf8.data() + from, utf8.size() - from,
            [&](qsizetype start, qsizetype end) { return accept(from + start, from + end); });
        if (!hit.found())
            break;
        matches.append({from + hit.start, from + hit.end});
        // Stepping at least one byte past the hit's start keeps the loop moving.
        from += qMax<qsizetype>(hit.end, hit.start + 1);
    }
    return matches;
}
