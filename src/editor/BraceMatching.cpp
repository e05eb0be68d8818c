/*
 * Walks away from a brace through the bytes on one side of it, counting nested braces of its kind
 * until the count falls to zero. The caller supplies the bytes, the styles and whether the text
 * ends there.
 */
#include "editor/BraceMatching.h"

char oppositeBrace(char brace)
{
    switch (brace) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return 0;
    }
}

bool searchesForward(char brace) { return brace == '(' || brace == '[' || brace == '{'; }

BraceSearch findBracePartner(qint64 at, char brace, QByteArrayView searched, bool reachesTextEdge,
                              const std::function<int(qint64)> &styleAt, qint64 endStyled)
{
    BraceSearch result;
    const char seek = oppositeBrace(brace);
    if (seek == 0)
        return result;
    const bool forward = searchesForward(brace);
    const int braceStyle = styleAt(at);
    int depth = 1;
    // Braces are ASCII, never part of a longer UTF-8 sequence, so the bytes can be walked
    // one by one in either direction.
    for (qsizetype i = 0; i < searched.size(); ++i) {
        const qsizetype index = forward ? i : searched.size() - 1 - i;
        const char c = searched[index];
        if (c != brace && c != seek)
            continue;
        // For a closing brace at 10 and 4 searched bytes, index 3 is position 10 - 4 + 3 = 9; for
        // an opening brace at 10, index 0 is 11.
        const qint64 position = forward ? at + 1 + index : at - searched.size() + index;
        if (position > endStyled || styleAt(position) == braceStyle) {
            // From the first brace of "((a))" the depth goes 1, 2, 1, 0, which gives position 4.
            depth += c == brace ? 1 : -1;
            if (depth == 0) {
                result.outcome = BraceSearch::Outcome::Found;
                result.position = position;
                return result;
            }
        }
    }
    result.outcome = reachesTextEdge ? BraceSearch::Outcome::Unmatched : BraceSearch::Outcome::BeyondLimit;
    return result;
}
