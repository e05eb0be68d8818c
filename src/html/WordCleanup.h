#pragma once
// Clean-up of HTML exported by a word processor: a fixed list of text rules, no parsing.

#include <QString>
#include <QStringView>
#include <array>

namespace html {

// One clean-up rule: every occurrence of start is deleted together with what follows it up
// to the nearer of the two end markers, of which only the last character stays. Deleting
// an occurrence can join text into a new occurrence; the rule runs until none is left.
struct WordCleanupRule {
    QStringView start;
    QStringView firstEnd;
    QStringView secondEnd; // same length as firstEnd
};

// The eight rules in the order they are applied.
extern const std::array<WordCleanupRule, 8> WordCleanupRules;

// Applies one rule until its start marker no longer occurs. A start marker with no end
// marker after it is deleted alone.
QString ApplyWordCleanupRule(QString text, const WordCleanupRule &rule);

// The whole clean-up: the eight rules in order, then " >" becomes ">" and "<>", "<o:p>"
// and "</o:p>" (in any case) are removed, each replacement in one pass over the whole text.
QString CleanWordTable(QString text);

} // namespace html
