#pragma once
// What assistive tools see of the editor controls, at no cost while none is running.
//
// Qt makes an accessible interface for a widget as soon as it is shown, whether or not an
// assistive tool listens. QScintilla's interface then counts the characters from the start
// of the document up to the caret after every caret move and repaint, which makes each key
// at the end of a 50 MB page take half a second. While no tool is running, the editor
// controls get a plain widget interface instead; once one starts, those are dropped and the
// full text interface is made on the tool's first question.

// Installs the interface factory; safe to call more than once.
void installEditorAccessibility();
