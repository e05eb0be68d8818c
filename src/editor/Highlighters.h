#pragma once
// Makes the editor control's lexer for a highlighter, with the program's colours.

class QsciLexer;
class QObject;
struct HighlighterInfo;

QsciLexer *createLexer(const HighlighterInfo &highlighter, QObject *parent);
