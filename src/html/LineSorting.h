#pragma once
// Sorting lines by their trimmed text with the locale's collation.

#include <QCollator>
#include <QString>
#include <QStringView>
#include <optional>

namespace html {

// Sorts the lines of text (split as SplitLines does) by their trimmed text, compared with
// collator; lines are moved whole, with their spaces. The sort is stable in both directions:
// lines that compare equal keep their order. Every line of the result ends with CR LF.
// Returns nothing when text has fewer than two lines (the command then changes nothing).
std::optional<QString> SortLines(QStringView text, bool ascending, const QCollator &collator);

// The same with the case-sensitive collation of the user's locale.
std::optional<QString> SortLines(QStringView text, bool ascending);

} // namespace html
