/*
 * Holds the arguments of the tag, entity and line commands as three constant tables and hands them
 * out as spans. Each row pairs an action's name with what the functions of TagWrapping need to
 * build the text, so a command is added or changed here as data. The strings are views of literals
 * and nothing is built at run time.
 */
#include "html/TagCommands.h"

#include "html/TagWrapping.h"

#include <array>

namespace html {

namespace {

constexpr int Closing = CaretBeforeClosingTag;

// Fields are action, tag, attributes, closing tag and caret position. A number counts back from
// the end of the whole insertion, closing tag included, so it must be counted again when the
// attributes or the tag change. With nothing selected, the 10 of htmFrame passes the bracket, the
// empty NAME attribute, a space and one quote, and lands between the quotes of SRC. The 4 of the
// aligned paragraphs is just the length of their closing tag. Rows without a closing tag that use
// Closing leave the caret at the very end.
const std::array<TagCommand, 39> Tags = {{
    {u"htmBold", u"B", u"", true, Closing},
    {u"htmItalic", u"I", u"", true, Closing},
    {u"htmUnderline", u"U", u"", true, Closing},
    {u"htmStrikeOut", u"STRIKE", u"", true, Closing},
    {u"htmSup", u"SUP", u"", true, Closing},
    {u"htmSub", u"SUB", u"", true, Closing},
    {u"htmHead1", u"H1", u"", true, Closing},
    {u"htmHead2", u"H2", u"", true, Closing},
    {u"htmHead3", u"H3", u"", true, Closing},
    {u"htmHead4", u"H4", u"", true, Closing},
    {u"htmHead5", u"H5", u"", true, Closing},
    {u"htmHead6", u"H6", u"", true, Closing},
    {u"htmParagraph", u"P", u"", true, Closing},
    {u"htmToLeft", u"P", u"ALIGN=\"LEFT\"", true, 4},
    {u"htmToCenter", u"P", u"ALIGN=\"CENTER\"", true, 4},
    {u"htmToRight", u"P", u"ALIGN=\"RIGHT\"", true, 4},
    {u"htmToJustify", u"P", u"ALIGN=\"JUSTIFY\"", true, 4},
    {u"htmLineFeed", u"BR", u"", false, Closing},
    {u"htmLine", u"HR", u"", false, Closing},
    {u"htmTable", u"TABLE", u"", true, Closing},
    {u"htmRow", u"TR", u"", true, Closing},
    {u"htmCell", u"TD", u"", true, Closing},
    {u"htmListItem", u"LI", u"", false, Closing},
    {u"htmComment", u"!--  --", u"", false, 4},
    {u"htmFrameSet", u"FRAMESET", u"", true, Closing},
    {u"htmNoFrames", u"NOFRAMES", u"", true, Closing},
    {u"htmFrame", u"FRAME", u"SRC=\"\" NAME=\"\"", false, 10},
    {u"htmIFrame", u"IFRAME", u"SRC=\"\" NAME=\"\" WIDTH=\"\" HEIGHT=\"\"", true, 38},
    {u"frmForm", u"FORM", u"ENCTYPE=\"text/plain\" ACTION=\"\" METHOD=\"Post\"", true, 23},
    {u"frmEditBox", u"INPUT", u"NAME=\"\"", false, 2},
    {u"frmCheckBox", u"INPUT", u"TYPE=\"checkbox\" NAME=\"\" VALUE=\"\"", false, 11},
    {u"frmRadio", u"INPUT", u"TYPE=\"radio\" NAME=\"\" VALUE=\"\"", false, 11},
    {u"frmSubmit", u"INPUT", u"TYPE=\"submit\" VALUE=\"\"", false, 2},
    {u"frmReset", u"INPUT", u"TYPE=\"reset\" VALUE=\"\"", false, 2},
    {u"frmButton", u"BUTTON", u"", true, Closing},
    {u"frmTextArea", u"TEXTAREA", u"COLS=\"50\" ROWS=\"10\" NAME=\"\"", true, 13},
    {u"frmComboBox", u"SELECT", u"NAME=\"\"", true, 11},
    {u"frmListBox", u"SELECT", u"SIZE=\"8\" NAME=\"\"", true, 11},
    {u"frmOption", u"OPTION", u"", false, Closing},
}};

// The array size must follow the number of rows: too small does not compile, too large leaves rows
// with empty names at the end.
const std::array<EntityCommand, 19> Entities = {{
    {u"htmNBSP", u"nbsp"},
    {u"htmLT", u"lt"},
    {u"htmGT", u"gt"},
    {u"htmQuota", u"quot"},
    {u"htmAmp", u"amp"},
    {u"htmCopy", u"copy"},
    {u"htmReg", u"reg"},
    {u"htmSect", u"sect"},
    {u"htmPlusMinus", u"plusmn"},
    {u"htmSup2", u"sup2"},
    {u"htmSup3", u"sup3"},
    {u"htmMicro", u"micro"},
    {u"htmFrac12", u"frac12"},
    {u"htmFrac14", u"frac14"},
    {u"htmFrac34", u"frac34"},
    {u"htmEuro", u"euro"},
    {u"htmShy", u"shy"},
    {u"htmTrade", u"trade"},
    {u"htmPermil", u"permil"},
}};

// A row with an outer tag makes a whole list; one without it only marks the lines, for use inside
// an element that is already there. LI and OPTION items stay open, as HTML lets their end tags be
// left out.
const std::array<LineTagCommand, 7> LineTags = {{
    {u"htmNumList", u"OL", u"LI", false},
    {u"htmNonNumList", u"UL", u"LI", false},
    {u"htmToRows", u"", u"TR", true},
    {u"htmToCells", u"", u"TD", true},
    {u"htmToParagraphs", u"", u"P", true},
    {u"htmToListItems", u"", u"LI", false},
    {u"frmToOptions", u"", u"OPTION", false},
}};

} // namespace

// The spans point into arrays that live as long as the program, so a caller may keep them.
std::span<const TagCommand> TagCommands() { return Tags; }
std::span<const EntityCommand> EntityCommands() { return Entities; }
std::span<const LineTagCommand> LineTagCommands() { return LineTags; }

} // namespace html
