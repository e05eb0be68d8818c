/*
 * Sets up a Scintilla control for generated HTML: the constructor fixes line breaks, scrolling,
 * margins and fonts, while setCode() and code() pass the text through SciText.
 */
#include "dialogs/CodeView.h"

#include "editor/Highlighters.h"
#include "editor/SciText.h"
#include "editor/HighlighterInfo.h"

#include <Qsci/qscilexer.h>

CodeView::CodeView(QWidget *parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(QsciScintilla::EolWindows);
    // Pasted text takes on the control's CR LF line breaks too, so code() doesn't return mixed
    // ones.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
    setWrapMode(QsciScintilla::WrapNone);
    // The scroll range starts at 1024 pixels, and tracking widens it when a longer line is
    // displayed.
    SendScintilla(SCI_SETSCROLLWIDTH, 1024);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setIndentationsUseTabs(true);
    setTabWidth(4);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setFolding(QsciScintilla::NoFoldStyle);

    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);
    QsciLexer *lexer = createLexer(Highlighter::html(), this);
    // Lexer styles carry their own fonts, which would win over the widget's font, so each style in
    // use is set separately. An empty description marks a style number the lexer doesn't use.
    for (int style = 0; style < 128; ++style)
        if (!lexer->description(style).isEmpty())
            lexer->setFont(font, style);
    lexer->setDefaultFont(font);
    setLexer(lexer);
}

void CodeView::setCode(const QString &code)
{
    SciText(this).loadUtf8(code.toUtf8());
}

QString CodeView::code() const
{
    return SciText(const_cast<CodeView *>(this)).text();
}
