#pragma once
// Finding a text in UTF-8 bytes without regard to letter case, for every alphabet: the
// editor control folds only ASCII letters, so "Łódź" would not find "łódź" through it.
// Characters are compared after Unicode simple case folding, which maps one character to
// one character, so an occurrence has as many characters as the text searched for.

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

class FoldedTextSearch {
public:
    struct Hit {
        qsizetype start = -1;  // byte offsets into the searched range
        qsizetype end = -1;
        bool found() const { return start >= 0; }
    };
    // Decides whether an occurrence at [start, end) of the searched range counts (whole words).
    using Accept = std::function<bool(qsizetype start, qsizetype end)>;

    // One character in UTF-8.
    struct Character {
        std::array<char, 4> bytes{};
        int length = 0;
    };

    explicit FoldedTextSearch(const QString &needle);

    // The first occurrence in bytes[0, size), from the start forwards.
    Hit findForward(const char *bytes, qsizetype size, const Accept &accept = {}) const;
    // The occurrence that starts last in bytes[0, size) and ends inside it.
    Hit findBackward(const char *bytes, qsizetype size, const Accept &accept = {}) const;

private:
    // End of an occurrence starting at `start`, or -1.
    qsizetype matchAt(const char *bytes, qsizetype size, qsizetype start) const;
    bool startsWithFirstCharacter(const char *bytes, qsizetype size, qsizetype at) const;

    std::vector<char32_t> folded;          // the needle, folded
    std::array<bool, 256> firstBytes{};    // lead bytes an occurrence can start with
    std::vector<Character> firstCharacters; // every character folding as the first one
};
