/*
 * Tells the typing aids which language the control's lexer stands for and hands them bounded
 * pieces of text around a position. Both readers move the far end of their range off UTF-8
 * continuation bytes, then share one helper that copies the bytes out of the control.
 */
#include "editor/TypingAidText.h"

#include "editor/HtmlLexer.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

using Sci = QsciScintillaBase;

namespace {

QString textRange(QsciScintilla *control, long start, long end)
{
    if (end <= start)
        return {};
    // A range that ends where the last edit was (the caret, as a rule) is read in place.
    const auto *bytes = reinterpret_cast<const char *>(
        control->SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    // The pointer leads into the control's own buffer, which the next change may move, so the
    // bytes are converted to a QString at once.
    return QString::fromUtf8(bytes, end - start);
}

} // namespace

std::optional<html::DocumentLanguage> typingAidLanguage(const QsciScintilla *control)
{
    const QsciLexer *lexer = control->lexer();
    if (qobject_cast<const HtmlLexer *>(lexer))
        return html::DocumentLanguage::Html;
    if (qobject_cast<const QsciLexerCSS *>(lexer))
        return html::DocumentLanguage::StyleSheet;
    return std::nullopt;
}

QString textBefore(QsciScintilla *control, long position, long limit)
{
    long start = qMax(0L, position - limit);
    // Not in the middle of a character: continuation bytes are skipped.
    while (start > 0 && start < position
           && (control->SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(start)) & 0xC0) == 0x80)
        ++start;
    return textRange(control, start, position);
}

QString textAfter(QsciScintilla *control, long position, long limit)
{
    const long length = control->SendScintilla(Sci::SCI_GETLENGTH);
    long end = qMin(length, position + limit);
    // When position + limit falls on the second byte of a two-byte character, end steps back one
    // and the character is left out whole.
    while (end < length && (control->SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(end)) & 0xC0) == 0x80)
        --end;
    return textRange(control, position, end);
}
