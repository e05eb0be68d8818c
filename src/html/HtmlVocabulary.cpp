/*
 * Holds tables of HTML elements, attributes and attribute values and answers lookups on them for
 * completion and the end tag rules. An element's name leads by binary search to its row, which
 * tells whether it is void and which attributes it has beyond the global ones. An attribute's name
 * leads, by a scan from the top, to the first value set that fits it and the element. The first
 * table therefore depends on alphabetical order, the second on specific rows standing before
 * general ones. Names are understood in any letter case, and words come back as the tables write
 * them.
 */
#include "html/HtmlVocabulary.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace html {

namespace {

// One row for each element; the views point into string literals and stay valid for the whole run.
struct ElementEntry {
    QStringView name;
    // True for an element that has no content and no end tag; EndTagForTypedGreaterThan then
    // writes none.
    bool isVoid;
    // Global attributes are left out, as HtmlAttributeNames adds them. The order within a row is
    // free, because the joined list is sorted there.
    QStringView attributes; // its own, separated by spaces
};

// The rows must stay in alphabetical order of the names: findElement halves the table by it, so a
// row out of place may not be found, and HtmlElementNames passes the order on.
const ElementEntry Elements[] = {
    {u"a", false, u"href target download rel hreflang type ping referrerpolicy name"},
    {u"abbr", false, u""},
    {u"acronym", false, u""},
    {u"address", false, u""},
    {u"applet", false, u"code codebase archive width height alt name align"},
    {u"area", true, u"alt coords shape href target download rel ping referrerpolicy"},
    {u"article", false, u""},
    {u"aside", false, u""},
    {u"audio", false, u"src controls autoplay loop muted preload crossorigin"},
    {u"b", false, u""},
    {u"base", true, u"href target"},
    {u"basefont", true, u"color face size"},
    {u"bdi", false, u""},
    {u"bdo", false, u""},
    {u"big", false, u""},
    {u"blockquote", false, u"cite"},
    {u"body", false, u"bgcolor background text link vlink alink"},
    {u"br", true, u"clear"},
    {u"button", false, u"type name value disabled form formaction formenctype formmethod formnovalidate formtarget"},
    {u"canvas", false, u"width height"},
    {u"caption", false, u"align"},
    {u"center", false, u""},
    {u"cite", false, u""},
    {u"code", false, u""},
    {u"col", true, u"span width align valign"},
    {u"colgroup", false, u"span width align valign"},
    {u"data", false, u"value"},
    {u"datalist", false, u""},
    {u"dd", false, u""},
    {u"del", false, u"cite datetime"},
    {u"details", false, u"open name"},
    {u"dfn", false, u""},
    {u"dialog", false, u"open"},
    {u"dir", false, u"compact"},
    {u"div", false, u"align"},
    {u"dl", false, u"compact"},
    {u"dt", false, u""},
    {u"em", false, u""},
    {u"embed", true, u"src type width height"},
    {u"fieldset", false, u"disabled form name"},
    {u"figcaption", false, u""},
    {u"figure", false, u""},
    {u"font", false, u"color face size"},
    {u"footer", false, u""},
    {u"form", false, u"action method enctype target name accept-charset autocomplete novalidate rel"},
    {u"frame", true, u"src name frameborder scrolling noresize marginwidth marginheight longdesc"},
    {u"frameset", false, u"rows cols frameborder framespacing border"},
    {u"h1", false, u"align"},
    {u"h2", false, u"align"},
    {u"h3", false, u"align"},
    {u"h4", false, u"align"},
    {u"h5", false, u"align"},
    {u"h6", false, u"align"},
    {u"head", false, u"profile"},
    {u"header", false, u""},
    {u"hgroup", false, u""},
    {u"hr", true, u"align size width noshade color"},
    {u"html", false, u"xmlns manifest version"},
    {u"i", false, u""},
    {u"iframe", false, u"src srcdoc name width height allow allowfullscreen loading referrerpolicy sandbox "
                       u"frameborder scrolling marginwidth marginheight align"},
    {u"img", true, u"src alt width height srcset sizes usemap ismap loading decoding crossorigin referrerpolicy "
                    u"fetchpriority border align hspace vspace longdesc name"},
    {u"input", true, u"type name value checked disabled readonly required placeholder size maxlength minlength "
                      u"min max step pattern multiple accept alt src width height autocomplete form formaction "
                      u"formenctype formmethod formnovalidate formtarget list dirname"},
    {u"ins", false, u"cite datetime"},
    {u"kbd", false, u""},
    {u"label", false, u"for form"},
    {u"legend", false, u"align"},
    {u"li", false, u"value type"},
    {u"link", true, u"href rel type media hreflang sizes crossorigin integrity as referrerpolicy"},
    {u"main", false, u""},
    {u"map", false, u"name"},
    {u"mark", false, u""},
    {u"marquee", false, u"behavior direction loop scrollamount scrolldelay width height bgcolor"},
    {u"menu", false, u""},
    {u"meta", true, u"name content http-equiv charset media"},
    {u"meter", false, u"value min max low high optimum"},
    {u"nav", false, u""},
    {u"noframes", false, u""},
    {u"noscript", false, u""},
    {u"object", false, u"data type name width height usemap form classid codebase"},
    {u"ol", false, u"reversed start type compact"},
    {u"optgroup", false, u"label disabled"},
    {u"option", false, u"value selected disabled label"},
    {u"output", false, u"for form name"},
    {u"p", false, u"align"},
    {u"param", true, u"name value"},
    {u"picture", false, u""},
    {u"pre", false, u"width"},
    {u"progress", false, u"value max"},
    {u"q", false, u"cite"},
    {u"rp", false, u""},
    {u"rt", false, u""},
    {u"ruby", false, u""},
    {u"s", false, u""},
    {u"samp", false, u""},
    {u"script", false, u"src type async defer crossorigin integrity nomodule referrerpolicy charset language"},
    {u"search", false, u""},
    {u"section", false, u""},
    {u"select", false, u"name size multiple disabled required form autocomplete"},
    {u"slot", false, u"name"},
    {u"small", false, u""},
    {u"source", true, u"src type srcset sizes media width height"},
    {u"span", false, u""},
    {u"strike", false, u""},
    {u"strong", false, u""},
    {u"style", false, u"media type"},
    {u"sub", false, u""},
    {u"summary", false, u""},
    {u"sup", false, u""},
    {u"table", false, u"border cellpadding cellspacing width align bgcolor summary frame rules"},
    {u"tbody", false, u"align valign bgcolor"},
    {u"td", false, u"colspan rowspan headers width height align valign bgcolor nowrap"},
    {u"template", false, u"shadowrootmode"},
    {u"textarea", false, u"name rows cols placeholder disabled readonly required maxlength minlength wrap form "
                         u"autocomplete dirname"},
    {u"tfoot", false, u"align valign bgcolor"},
    {u"th", false, u"colspan rowspan headers width height align valign bgcolor nowrap scope abbr"},
    {u"thead", false, u"align valign bgcolor"},
    {u"time", false, u"datetime"},
    {u"title", false, u""},
    {u"tr", false, u"align valign bgcolor"},
    {u"track", true, u"kind src srclang label default"},
    {u"tt", false, u""},
    {u"u", false, u""},
    {u"ul", false, u"type compact"},
    {u"var", false, u""},
    {u"video", false, u"src controls autoplay loop muted preload poster width height playsinline crossorigin"},
    {u"wbr", true, u""},
    {u"xmp", false, u""},
};

// Offered for every element, known or not. The pieces form one literal, so the space that ends a
// piece is needed: without it "inert" and "inputmode" would become one word.
constexpr QStringView GlobalAttributes =
    u"accesskey autocapitalize autofocus class contenteditable dir draggable enterkeyhint hidden id inert "
    u"inputmode itemid itemprop itemref itemscope itemtype lang nonce popover spellcheck style tabindex title "
    u"translate onblur onchange onclick ondblclick onfocus oninput onkeydown onkeypress onkeyup onload "
    u"onmousedown onmousemove onmouseout onmouseover onmouseup onreset onresize onscroll onselect onsubmit "
    u"onunload";

// Values by attribute; elements: the elements the set is for (empty: any element). The first
// entry that matches the element wins, so element-specific sets come before general ones.
struct ValueSet {
    QStringView attribute;
    // Separated by spaces and compared as whole words, so "ol li" covers OL and LI but not LINK.
    QStringView elements;
    QStringView values;
};

constexpr QStringView InputTypes =
    u"button checkbox color date datetime-local email file hidden image month number password radio range "
    u"reset search submit tel text time url week";
// Targets, Methods and EncodingTypes each serve two rows, the plain attribute and the one that
// starts with "form", so both offer the same values.
constexpr QStringView Targets = u"_blank _parent _self _top";
constexpr QStringView Methods = u"dialog get post";
constexpr QStringView EncodingTypes = u"application/x-www-form-urlencoded multipart/form-data text/plain";

// Rows of one attribute are tried from the top. For align on img the first align row fits and
// gives bottom, left, middle, right, top; td passes that row and the one for caption and legend
// and gets center, justify, left, right. With the general row first, img would get that set too.
const ValueSet ValueSets[] = {
    {u"type", u"input", InputTypes},
    {u"type", u"button", u"button reset submit"},
    {u"type", u"ol li", u"1 a A i I"},
    {u"type", u"ul", u"circle disc square"},
    {u"type", u"script", u"importmap module text/javascript"},
    {u"type", u"style link", u"text/css"},
    {u"target", u"", Targets},
    {u"formtarget", u"", Targets},
    {u"method", u"", Methods},
    {u"formmethod", u"", Methods},
    {u"enctype", u"", EncodingTypes},
    {u"formenctype", u"", EncodingTypes},
    {u"align", u"img iframe applet object embed", u"bottom left middle right top"},
    {u"align", u"caption legend", u"bottom left right top"},
    {u"align", u"", u"center justify left right"},
    {u"valign", u"", u"baseline bottom middle top"},
    {u"dir", u"", u"auto ltr rtl"},
    {u"rel", u"", u"alternate author bookmark canonical dns-prefetch external help icon license manifest "
                  u"modulepreload next nofollow noopener noreferrer pingback preconnect prefetch preload prev "
                  u"search stylesheet tag"},
    {u"shape", u"", u"circle default poly rect"},
    {u"scrolling", u"", u"auto no yes"},
    {u"frameborder", u"", u"0 1"},
    {u"loading", u"", u"eager lazy"},
    {u"decoding", u"", u"async auto sync"},
    {u"fetchpriority", u"", u"auto high low"},
    {u"crossorigin", u"", u"anonymous use-credentials"},
    {u"referrerpolicy", u"", u"no-referrer no-referrer-when-downgrade origin origin-when-cross-origin same-origin "
                             u"strict-origin strict-origin-when-cross-origin unsafe-url"},
    {u"preload", u"", u"auto metadata none"},
    {u"wrap", u"", u"hard soft"},
    {u"autocomplete", u"", u"off on"},
    {u"contenteditable", u"", u"false plaintext-only true"},
    {u"draggable", u"", u"false true"},
    {u"spellcheck", u"", u"false true"},
    {u"translate", u"", u"no yes"},
    {u"inputmode", u"", u"decimal email none numeric search tel text url"},
    {u"enterkeyhint", u"", u"done enter go next previous search send"},
    {u"autocapitalize", u"", u"characters none off on sentences words"},
    {u"http-equiv", u"", u"content-security-policy content-type default-style refresh x-ua-compatible"},
    {u"name", u"meta", u"application-name author color-scheme description generator keywords referrer robots "
                       u"theme-color viewport"},
    {u"charset", u"", u"iso-8859-2 utf-8 windows-1250"},
    {u"kind", u"", u"captions chapters descriptions metadata subtitles"},
    {u"scope", u"", u"col colgroup row rowgroup"},
    {u"clear", u"", u"all left none right"},
    {u"frame", u"table", u"above below border box hsides lhs rhs void vsides"},
    {u"rules", u"", u"all cols groups none rows"},
    {u"behavior", u"", u"alternate scroll slide"},
    {u"direction", u"", u"down left right up"},
    {u"as", u"", u"audio document embed fetch font image object script style track video worker"},
    {u"popover", u"", u"auto manual"},
    {u"shadowrootmode", u"", u"closed open"},
    {u"sandbox", u"", u"allow-forms allow-modals allow-popups allow-same-origin allow-scripts "
                      u"allow-top-navigation"},
};

// Splits a list from the tables into its words, in the order written there. An empty list gives an
// empty result, because empty parts are dropped.
QStringList words(QStringView spaced)
{
    QStringList list;
    for (QStringView word : spaced.split(u' ', Qt::SkipEmptyParts))
        list << word.toString();
    return list;
}

// Gives the row of an element in any letter case, or nullptr for a name not in the table. Callers
// must test for that before they read the row.
const ElementEntry *findElement(QStringView name)
{
    // The search gives the first row that isn't less than the name: "hea" lands on "head", and a
    // name after "xmp" on the end. That is why the result still has to be checked.
    const auto found = std::lower_bound(std::begin(Elements), std::end(Elements), name,
                                        [](const ElementEntry &entry, QStringView wanted) {
                                            // Must order names as the table does. Ignoring case
                                            // here is what lets "TABLE" find "table".
                                            return entry.name.compare(wanted, Qt::CaseInsensitive) < 0;
                                        });
    if (found == std::end(Elements) || found->name.compare(name, Qt::CaseInsensitive) != 0)
        return nullptr;
    return &*found;
}

// Compares whole words in any letter case. An empty word never matches, since the split yields no
// empty parts.
bool listsWord(QStringView spaced, QStringView word)
{
    for (QStringView listed : spaced.split(u' ', Qt::SkipEmptyParts))
        if (listed.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

const QStringList &HtmlElementNames()
{
    // Filled once, on the first call, then shared; the copy keeps the alphabetical order of the
    // table.
    static const QStringList names = [] {
        QStringList list;
        for (const ElementEntry &entry : Elements)
            list << entry.name.toString();
        return list;
    }();
    return names;
}

// A name not in the table counts as not void, so a start tag with an unknown name still gets its
// end tag.
bool IsVoidElement(QStringView name)
{
    const ElementEntry *entry = findElement(name);
    return entry && entry->isVoid;
}

// Void or not makes no difference here; being in the table is enough.
bool IsKnownElement(QStringView name)
{
    return findElement(name) != nullptr;
}

// Joins the global attributes with those of the element's row. An unknown element is no error: it
// gets the global ones alone.
QStringList HtmlAttributeNames(QStringView element)
{
    QStringList names = words(GlobalAttributes);
    if (const ElementEntry *entry = findElement(element))
        names << words(entry->attributes);
    // The sort also brings equal names together, which std::unique needs, as it drops only
    // neighbouring duplicates; an attribute named in both lists is then offered once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// An empty result means that no set is known, for instance for href. CompletionInsertionFor relies
// on that to decide whether a list of values should follow the attribute just chosen.
QStringList HtmlAttributeValues(QStringView element, QStringView attribute)
{
    for (const ValueSet &set : ValueSets) {
        // Letter case must not count, because CompletionCandidates may have turned the name into
        // upper case before the choice comes back here as "ALIGN".
        if (set.attribute.compare(attribute, Qt::CaseInsensitive) != 0)
            continue;
        // A set for other elements is passed over and the search goes on. For type on li the rows
        // for input and button are skipped, and the one for "ol li" gives 1, a, A, i, I.
        if (!set.elements.isEmpty() && !listsWord(set.elements, element))
            continue;
        // The first fit ends the search; the values of later rows are not added to it.
        return words(set.values);
    }
    return {};
}

} // namespace html
