#pragma once
// Clean-up of HTML exported by a word processor: a fixed list of text rules, no parsing.

#include <QString>
#include <QStringView>
#include <array>

namespace html {

// One clean-up rule: every occurrence of start is deleted together with what follows it up
// to the first closer after it: through the closer, or up to it when the closer stays.
// A rule with two closers ends at the nearer one. Deleting an occurrence can join text into
// a new occurrence; the rule runs until none is left.
//
// A construct ends at the first closer, whatever follows it: a comment at its first "-->",
// a style value at its apostrophe. Searching on for a closer followed by a space or a line
// break instead would run past a comment written straight before the next tag, as word
// processors write their picture comments, and delete the text and pictures in between.
struct WordCleanupRule {
    QStringView start;
    QStringView closer;
    QStringView otherCloser; // empty for rules with one closer
    bool closerStays;
};

// The eight rules in the order they are applied.
extern const std::array<WordCleanupRule, 8> WordCleanupRules;

// Applies one rule until its start marker no longer occurs. A start marker with no closer
// after it is deleted alone.
QString ApplyWordCleanupRule(QString text, const WordCleanupRule &rule);

// The whole clean-up: the eight rules in order, then " >" becomes ">" and "<>", "<o:p>"
// and "</o:p>" (in any case) are removed, each replacement in one pass over the whole text.
QString CleanWordTable(QString text);

} // namespace html
