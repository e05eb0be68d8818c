/*
 * Keeps a constant table of CSS properties with their keywords and answers two questions from it:
 * which names exist, and which keywords fit a given one. The names are copied out once and shared
 * by reference, while the keywords are split, joined with the general ones and sorted anew at each
 * call. The lookup is a binary search, so it depends on the table's order by name.
 * CompletionCandidates reads both lists and narrows them to what was typed. The calls may come in
 * any order.
 */
#include "html/CssVocabulary.h"

#include <algorithm>
#include <iterator>

namespace html {

namespace {

// The views point into string literals, which live as long as the program, so rows and the words
// split from them never dangle.
struct PropertyEntry {
    // Lower case and unique: the search stops at the first row of a name, so a second one would
    // never be reached, yet the name would show twice in the list of names.
    QStringView name;
    // Empty where the table lists no keyword, as for opacity; the lookup then yields just the
    // general ones. The words use only letters, digits and "-", the characters that
    // styleSheetContext takes for a value being written.
    QStringView keywords; // separated by spaces
};

// Also used for shorthands such as border and outline, which therefore offer styles but neither
// colours nor widths.
constexpr QStringView BorderStyles = u"dashed dotted double groove hidden inset none outset ridge solid";
constexpr QStringView Colours =
    u"aqua black blue currentcolor fuchsia gray green lime maroon navy olive orange purple red silver teal "
    u"transparent white yellow";
// Shared by the three align- and the three justify- properties, so an edit here changes the offer
// for all six.
constexpr QStringView Alignments =
    u"baseline center end flex-end flex-start normal space-around space-between space-evenly start stretch";
constexpr QStringView Lengths = u"auto";
constexpr QStringView Breaks = u"always auto avoid left right";
constexpr QStringView Overflows = u"auto clip hidden scroll visible";
constexpr QStringView Timing = u"ease ease-in ease-in-out ease-out linear step-end step-start";
constexpr QStringView Boxes = u"border-box content-box padding-box";

// In alphabetical order of the names.
const PropertyEntry Properties[] = {
    {u"align-content", Alignments},
    {u"align-items", Alignments},
    {u"align-self", Alignments},
    {u"all", u""},
    {u"animation", u""},
    {u"animation-delay", u""},
    {u"animation-direction", u"alternate alternate-reverse normal reverse"},
    {u"animation-duration", u""},
    {u"animation-fill-mode", u"backwards both forwards none"},
    {u"animation-iteration-count", u"infinite"},
    {u"animation-name", u"none"},
    {u"animation-play-state", u"paused running"},
    {u"animation-timing-function", Timing},
    {u"aspect-ratio", u"auto"},
    {u"background", Colours},
    {u"background-attachment", u"fixed local scroll"},
    {u"background-clip", Boxes},
    {u"background-color", Colours},
    {u"background-image", u"none"},
    {u"background-origin", Boxes},
    {u"background-position", u"bottom center left right top"},
    {u"background-repeat", u"no-repeat repeat repeat-x repeat-y round space"},
    {u"background-size", u"auto contain cover"},
    {u"border", BorderStyles},
    {u"border-bottom", BorderStyles},
    {u"border-bottom-color", Colours},
    {u"border-bottom-left-radius", u""},
    {u"border-bottom-right-radius", u""},
    {u"border-bottom-style", BorderStyles},
    {u"border-bottom-width", u"medium thick thin"},
    {u"border-collapse", u"collapse separate"},
    {u"border-color", Colours},
    {u"border-left", BorderStyles},
    {u"border-left-color", Colours},
    {u"border-left-style", BorderStyles},
    {u"border-left-width", u"medium thick thin"},
    {u"border-radius", u""},
    {u"border-right", BorderStyles},
    {u"border-right-color", Colours},
    {u"border-right-style", BorderStyles},
    {u"border-right-width", u"medium thick thin"},
    {u"border-spacing", u""},
    {u"border-style", BorderStyles},
    {u"border-top", BorderStyles},
    {u"border-top-color", Colours},
    {u"border-top-left-radius", u""},
    {u"border-top-right-radius", u""},
    {u"border-top-style", BorderStyles},
    {u"border-top-width", u"medium thick thin"},
    {u"border-width", u"medium thick thin"},
    {u"bottom", Lengths},
    {u"box-shadow", u"inset none"},
    {u"box-sizing", u"border-box content-box"},
    {u"break-after", u"auto avoid avoid-column avoid-page column page"},
    {u"break-before", u"auto avoid avoid-column avoid-page column page"},
    {u"break-inside", u"auto avoid avoid-column avoid-page"},
    {u"caption-side", u"bottom top"},
    {u"clear", u"both left none right"},
    {u"clip-path", u"none"},
    {u"color", Colours},
    {u"column-count", u"auto"},
    {u"column-gap", u"normal"},
    {u"columns", u"auto"},
    {u"content", u"close-quote no-close-quote no-open-quote none normal open-quote"},
    {u"counter-increment", u"none"},
    {u"counter-reset", u"none"},
    {u"cursor", u"auto crosshair default grab help move not-allowed pointer progress text wait"},
    {u"direction", u"ltr rtl"},
    {u"display", u"block contents flex flow-root grid inline inline-block inline-flex inline-grid list-item none "
                 u"table table-cell table-row"},
    {u"empty-cells", u"hide show"},
    {u"filter", u"none"},
    {u"flex", u"auto none"},
    {u"flex-basis", u"auto content"},
    {u"flex-direction", u"column column-reverse row row-reverse"},
    {u"flex-flow", u"column nowrap row wrap"},
    {u"flex-grow", u""},
    {u"flex-shrink", u""},
    {u"flex-wrap", u"nowrap wrap wrap-reverse"},
    {u"float", u"left none right"},
    {u"font", u"caption icon menu message-box small-caption status-bar"},
    {u"font-family", u"cursive fantasy monospace sans-serif serif system-ui"},
    {u"font-size", u"large larger medium small smaller x-large x-small xx-large xx-small"},
    {u"font-style", u"italic normal oblique"},
    {u"font-variant", u"normal small-caps"},
    {u"font-weight", u"100 200 300 400 500 600 700 800 900 bold bolder lighter normal"},
    {u"gap", u"normal"},
    {u"grid", u"none"},
    {u"grid-area", u"auto"},
    {u"grid-auto-flow", u"column dense row"},
    {u"grid-column", u"auto"},
    {u"grid-row", u"auto"},
    {u"grid-template-areas", u"none"},
    {u"grid-template-columns", u"auto none"},
    {u"grid-template-rows", u"auto none"},
    {u"height", Lengths},
    {u"justify-content", Alignments},
    {u"justify-items", Alignments},
    {u"justify-self", Alignments},
    {u"left", Lengths},
    {u"letter-spacing", u"normal"},
    {u"line-height", u"normal"},
    {u"list-style", u"inside none outside"},
    {u"list-style-image", u"none"},
    {u"list-style-position", u"inside outside"},
    {u"list-style-type", u"circle decimal decimal-leading-zero disc lower-alpha lower-greek lower-latin lower-roman "
                         u"none square upper-alpha upper-latin upper-roman"},
    {u"margin", Lengths},
    {u"margin-bottom", Lengths},
    {u"margin-left", Lengths},
    {u"margin-right", Lengths},
    {u"margin-top", Lengths},
    {u"max-height", u"none"},
    {u"max-width", u"none"},
    {u"min-height", u"auto"},
    {u"min-width", u"auto"},
    {u"object-fit", u"contain cover fill none scale-down"},
    {u"object-position", u"bottom center left right top"},
    {u"opacity", u""},
    {u"order", u""},
    {u"outline", BorderStyles},
    {u"outline-color", Colours},
    {u"outline-offset", u""},
    {u"outline-style", BorderStyles},
    {u"outline-width", u"medium thick thin"},
    {u"overflow", Overflows},
    {u"overflow-wrap", u"anywhere break-word normal"},
    {u"overflow-x", Overflows},
    {u"overflow-y", Overflows},
    {u"padding", u""},
    {u"padding-bottom", u""},
    {u"padding-left", u""},
    {u"padding-right", u""},
    {u"padding-top", u""},
    {u"page-break-after", Breaks},
    {u"page-break-before", Breaks},
    {u"page-break-inside", u"auto avoid"},
    {u"pointer-events", u"auto none"},
    {u"position", u"absolute fixed relative static sticky"},
    {u"quotes", u"auto none"},
    {u"resize", u"both horizontal none vertical"},
    {u"right", Lengths},
    {u"row-gap", u"normal"},
    {u"scroll-behavior", u"auto smooth"},
    {u"table-layout", u"auto fixed"},
    {u"text-align", u"center end justify left right start"},
    {u"text-decoration", u"line-through none overline underline"},
    {u"text-decoration-color", Colours},
    {u"text-decoration-line", u"line-through none overline underline"},
    {u"text-decoration-style", u"dashed dotted double solid wavy"},
    {u"text-indent", u""},
    {u"text-overflow", u"clip ellipsis"},
    {u"text-shadow", u"none"},
    {u"text-transform", u"capitalize lowercase none uppercase"},
    {u"top", Lengths},
    {u"transform", u"none"},
    {u"transform-origin", u"bottom center left right top"},
    {u"transition", u"all none"},
    {u"transition-delay", u""},
    {u"transition-duration", u""},
    {u"transition-property", u"all none"},
    {u"transition-timing-function", Timing},
    {u"unicode-bidi", u"bidi-override embed isolate normal plaintext"},
    {u"user-select", u"all auto none text"},
    {u"vertical-align", u"baseline bottom middle sub super text-bottom text-top top"},
    {u"visibility", u"collapse hidden visible"},
    {u"white-space", u"break-spaces normal nowrap pre pre-line pre-wrap"},
    {u"width", Lengths},
    {u"word-break", u"break-all break-word keep-all normal"},
    {u"word-spacing", u"normal"},
    {u"word-wrap", u"break-word normal"},
    {u"writing-mode", u"horizontal-tb vertical-lr vertical-rl"},
    {u"z-index", u"auto"},
};

// CssPropertyValues adds these to the keywords of each property, so a row must not repeat one of
// them: nothing there removes duplicates, and the word would be offered twice.
constexpr QStringView EveryPropertyKeywords = u"inherit initial revert unset";

// Finds the row of a name in any letter case, or gives nullptr. The pointer leads into the
// constant table, so the caller doesn't own it.
const PropertyEntry *findProperty(QStringView name)
{
    // lower_bound gives the first row not less than the name, which need not be equal to it: "flo"
    // lands on "float", and a name after "z-index", such as "zoom", lands on the end.
    const auto found = std::lower_bound(std::begin(Properties), std::end(Properties), name,
                                        [](const PropertyEntry &entry, QStringView wanted) {
                                            // Has to agree with the order of the table. With a
                                            // case-sensitive comparison "Color" would sort before
                                            // every lower case name and not be found.
                                            return entry.name.compare(wanted, Qt::CaseInsensitive) < 0;
                                        });
    // The end is tested first because there is no row to read there. The comparison then rejects a
    // mere neighbour, so "flo" is unknown rather than taken for "float".
    if (found == std::end(Properties) || found->name.compare(name, Qt::CaseInsensitive) != 0)
        return nullptr;
    return &*found;
}

} // namespace

const QStringList &CssPropertyNames()
{
    // Built on the first call and kept; the language makes this run once even when several threads
    // call at the same time. The order is the table's, so no sort is needed.
    static const QStringList names = [] {
        QStringList list;
        for (const PropertyEntry &entry : Properties)
            list << entry.name.toString();
        return list;
    }();
    return names;
}

// Joins the property's own keywords with the general ones. For "clear" the row gives both, left,
// none, right, and the result is both, inherit, initial, left, none, revert, right, unset.
QStringList CssPropertyValues(QStringView property)
{
    QStringList values;
    const PropertyEntry *entry = findProperty(property);
    // An unknown property contributes an empty view, as does a row without keywords.
    // SkipEmptyParts turns that into no words at all; a plain split would give one empty word,
    // which would end up in the list.
    for (QStringView spaced : {entry ? entry->keywords : QStringView(), EveryPropertyKeywords})
        for (QStringView word : spaced.split(u' ', Qt::SkipEmptyParts))
            values << word.toString();
    // Joining puts the general words last, so the order has to be restored. It goes by character
    // code, which places the numbers of font-weight before its words.
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace html
