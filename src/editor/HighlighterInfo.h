#pragma once
// The syntax highlighters a document can be coloured with, the dialog filter built from
// them and the lookup of a highlighter by a file's extension.

#include <QList>
#include <QPair>
#include <QString>

// One highlighter: its kind code, language name and default dialog filter
// ("Description|*.a;*.b").
struct HighlighterInfo {
    int kind;
    QString languageName;
    QString defaultFilter;
};

namespace Highlighter {
const HighlighterInfo &html();
const HighlighterInfo &css();
const HighlighterInfo &php();
const HighlighterInfo &javaScript();
const HighlighterInfo &xml();
// The highlighters that documents choose from, in their order: CSS, HTML, JavaScript, PHP, XML.
QList<const HighlighterInfo *> components();
} // namespace Highlighter

// Language names with their highlighters, sorted by name ignoring letter case.
using HighlighterList = QList<QPair<QString, const HighlighterInfo *>>;

// Lists the given components (walked from the last to the first, names compared without
// regard to case, the first met kept), then sorts the list by name ignoring case.
void collectHighlighters(const QList<const HighlighterInfo *> &components, HighlighterList &list,
                         bool appendToList);
// The default filters in list order, each followed by "|".
QString buildHighlighterFilter(const HighlighterList &list);
// The first highlighter whose patterns hold the extension (with its dot) at a pattern
// boundary, ignoring case; nullptr when none does.
const HighlighterInfo *findHighlighterForExtension(const HighlighterList &list, const QString &extension);
// The extension of a file name: the last path component from its last dot on; empty when
// the component has no dot.
QString fileExtension(const QString &fileName);
