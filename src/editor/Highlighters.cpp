/*
 * Creates the lexer for a highlighter's kind number and colours it before handing it over.
 * createLexer picks the class, then one function per language goes over its styles, and each of
 * them reaches the lexer through colour. The colour constants are shared between languages, so
 * changing one may show in several highlighters. Styles in none of the lists keep what the lexer
 * starts with.
 */
#include "editor/Highlighters.h"

#include "editor/HtmlLexer.h"
#include "editor/XmlLexer.h"
#include "editor/HighlighterInfo.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjavascript.h>

namespace {
const QColor kGreen(0, 128, 0);
const QColor kMaroon(128, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kViolet(128, 0, 255);
const QColor kAzure(0, 128, 255);
const QColor kBrown(155, 78, 0);
const QColor kRed(255, 0, 0);

// Style numbers have a meaning only within one lexer class, so the list must come from the enum of
// the lexer passed in. Without bold a font is left as it is, not set back to normal weight.
void colour(QsciLexer *lexer, std::initializer_list<int> styles, const QColor &c, bool bold = false)
{
    for (int style : styles) {
        lexer->setColor(c, style);
        if (bold) {
            // The style's own font is read and changed, so that its family and size stay.
            QFont f = lexer->font(style);
            f.setBold(true);
            lexer->setFont(f, style);
        }
    }
}

void colourHtml(QsciLexerHTML *l)
{
    using L = QsciLexerHTML;
    colour(l, {L::HTMLComment, L::SGMLComment}, kGreen);
    colour(l, {L::Tag, L::UnknownTag, L::Attribute, L::UnknownAttribute, L::OtherInTag}, kMaroon);
    colour(l, {L::Default}, kBlack);
    colour(l, {L::HTMLDoubleQuotedString, L::HTMLSingleQuotedString, L::HTMLValue}, kBlack);
}

void colourPhp(QsciLexerHTML *l)
{
    using L = QsciLexerHTML;
    // The PHP styles have numbers apart from the HTML ones, so the calls below undo nothing set
    // here.
    colourHtml(l);
    colour(l, {L::PHPComment, L::PHPCommentLine}, kGreen);
    colour(l, {L::PHPDefault, L::PHPVariable}, kBlack);
    colour(l, {L::PHPKeyword}, kViolet);
    colour(l, {L::PHPDoubleQuotedString, L::PHPSingleQuotedString, L::PHPDoubleQuotedVariable}, kBrown);
    colour(l, {L::PHPOperator}, kRed);
}

void colourCss(QsciLexerCSS *l)
{
    using L = QsciLexerCSS;
    colour(l, {L::Comment}, kGreen);
    colour(l, {L::Tag, L::ClassSelector, L::IDSelector, L::PseudoClass, L::Attribute}, kBlack, true);
    colour(l, {L::CSS1Property, L::CSS2Property, L::CSS3Property, L::UnknownProperty, L::AtRule,
               L::Important},
           kViolet);
    colour(l, {L::Value}, kAzure);
    colour(l, {L::DoubleQuotedString, L::SingleQuotedString}, kBrown);
    colour(l, {L::Operator}, kRed);
}

void colourJavaScript(QsciLexerJavaScript *l)
{
    using L = QsciLexerJavaScript;
    colour(l, {L::Comment, L::CommentLine, L::CommentDoc, L::CommentLineDoc}, kGreen);
    colour(l, {L::Identifier, L::Default}, kBlack);
    colour(l, {L::Keyword, L::KeywordSet2}, kViolet);
    colour(l, {L::DoubleQuotedString, L::SingleQuotedString, L::RawString}, kBrown);
    colour(l, {L::Operator}, kRed);
}

// QsciLexerXML inherits its style numbers from QsciLexerHTML, hence that class's enum.
void colourXml(QsciLexerXML *l)
{
    using L = QsciLexerHTML;
    colour(l, {L::Default, L::Tag, L::UnknownTag, L::Attribute, L::UnknownAttribute, L::OtherInTag,
               L::HTMLDoubleQuotedString, L::HTMLSingleQuotedString, L::HTMLValue, L::CDATA},
           kBrown);
    colour(l, {L::HTMLComment, L::SGMLComment}, kGreen);
}
} // namespace

// The parent owns the lexer and deletes it; with a null parent the caller must.
QsciLexer *createLexer(const HighlighterInfo &highlighter, QObject *parent)
{
    switch (highlighter.kind) {
    case 1: {
        auto *l = new QsciLexerCSS(parent);
        colourCss(l);
        return l;
    }
    case 2: {
        auto *l = new HtmlLexer(parent);
        colourPhp(l);
        return l;
    }
    case 3: {
        auto *l = new QsciLexerJavaScript(parent);
        colourJavaScript(l);
        return l;
    }
    case 4: {
        auto *l = new XmlLexer(parent);
        colourXml(l);
        return l;
    }
    default: {
        // Every kind except 1 to 4 ends here, with the class of kind 2 but without the PHP
        // colours.
        auto *l = new HtmlLexer(parent);
        colourHtml(l);
        return l;
    }
    }
}
