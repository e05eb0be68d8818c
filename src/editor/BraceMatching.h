#pragma once
// Finding the brace that matches the one next to the caret, as far as a limit.
//
// Braces of the same kind nest; a brace counts only where its style is the style of the
// brace searched from, or where the text is not coloured yet. The search never goes further
// than a limit from the brace, so that a brace without a partner costs the same in a page
// of any size.

#include <QByteArrayView>
#include <functional>

// The brace that closes or opens `brace` ('(' and ')', '[' and ']', '{' and '}'), or 0 when
// it is none of these.
char oppositeBrace(char brace);

struct BraceSearch {
    enum class Outcome { Found, Unmatched, BeyondLimit };
    Outcome outcome = Outcome::Unmatched;
    qint64 position = -1; // of the partner, when found
};

// Whether the search from a brace goes forward (an opening brace) or back.
bool searchesForward(char brace);

// Searches from the brace at `at` through `searched`: the bytes after it (from at + 1 on)
// for an opening brace, the bytes before it (ending at at) for a closing one. When they stop
// short of the text's end or start (reachesTextEdge false) and hold no partner, the outcome
// is BeyondLimit. styleAt gives the style of a position; endStyled is where the colouring
// has got to.
BraceSearch findBracePartner(qint64 at, char brace, QByteArrayView searched, bool reachesTextEdge,
                              const std::function<int(qint64)> &styleAt, qint64 endStyled);
