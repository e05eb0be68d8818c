#pragma once
// What the typing aids read of the control: the language of its highlighter and the text
// just before and after a position, a bounded piece of it, so that an aid costs the same in
// a large page as in a small one.

#include "html/CompletionContext.h"

#include <QString>

#include <optional>

class QsciScintilla;

// The document language that the control's highlighter colours, when the aids know it:
// HTML (PHP pages too) or a style sheet.
std::optional<html::DocumentLanguage> typingAidLanguage(const QsciScintilla *control);

// Up to `limit` bytes of text before the byte position (starting on a whole character), and
// after it.
QString textBefore(QsciScintilla *control, long position, long limit);
QString textAfter(QsciScintilla *control, long position, long limit);
