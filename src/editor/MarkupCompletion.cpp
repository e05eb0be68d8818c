/*
 * Reacts to each character typed in the control and to each choice from its list. A character
 * first passes the cheap test of mayOpenList; then the text before the caret is turned into a
 * context, and opensList says whether that kind goes with the character. While a list is open both
 * tests are skipped and the list is built anew. A choice replaces the part already typed, and a
 * list of values may be queued after it. The control counts in UTF-8 bytes and QString in UTF-16
 * units, so lengths are converted before they are used as positions.
 */
#include "editor/MarkupCompletion.h"

#include "editor/TypingAidText.h"
#include "html/MarkupScanner.h"
#include "html/TagLetterCase.h"

#include <Qsci/qsciscintilla.h>

using Sci = QsciScintillaBase;

namespace {

// How much text around the caret decides what is offered: a tag, a declaration or the
// start of a style element lies within it in every page written by hand.
constexpr long ContextBytes = 64 * 1024;
constexpr long AfterBytes = 4 * 1024;
constexpr long ListRows = 12;

bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isAsciiLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// The control is also the parent, so this object is deleted with it and m_control needs no check.
MarkupCompletion::MarkupCompletion(QsciScintilla *control) : QObject(control), m_control(control)
{
    connect(m_control, &QsciScintillaBase::SCN_CHARADDED, this, &MarkupCompletion::onCharacterAdded);
    connect(m_control, qOverload<const char *, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char *chosen, int) { onListChoice(chosen); });
}

void MarkupCompletion::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // onListChoice does not look at m_enabled, so a list left open here could still write a
    // choice.
    if (!enabled && m_control->SendScintilla(Sci::SCI_AUTOCACTIVE))
        m_control->SendScintilla(Sci::SCI_AUTOCCANCEL);
}

bool MarkupCompletion::opensList(int character, html::CompletionContext::Kind kind) const
{
    using Kind = html::CompletionContext::Kind;
    switch (character) {
    case '<':
        return kind == Kind::Element;
    case '&':
        return kind == Kind::Entity;
    // A quote may open an attribute's value or, where the value holds CSS, a list of property
    // names.
    case '"': case '\'':
        return kind == Kind::AttributeValue || kind == Kind::CssProperty;
    case ':':
        return kind == Kind::CssValue;
    case ' ': case '\t': case '\n':
        return kind == Kind::Attribute;
    default:
        // The first letter of a CSS property's name.
        return isAsciiLetter(character) && kind == Kind::CssProperty;
    }
}

// Lets through more than opensList does: it only spares the full reading of the text for keys that
// cannot open a list. A character refused here opens nothing, so one newly added to opensList must
// pass here too.
bool MarkupCompletion::mayOpenList(int character) const
{
    const auto language = typingAidLanguage(m_control);
    if (!language)
        return false;
    // In a style sheet these two cases are the only ones; in a page they count inside a tag or a
    // style element.
    const bool cssCharacter = character == ':' || (isAsciiLetter(character) && startsWord());
    if (language == html::DocumentLanguage::StyleSheet)
        return cssCharacter;
    if (character == '<' || character == '&')
        return true;
    const bool tagCharacter = character == '"' || character == '\'' || isBlank(character);
    if (!tagCharacter && !cssCharacter)
        return false;
    // Most keys in a page are typed in text, where only "<" and "&" open a list: the text
    // before the caret is read only where a tag or a style element may be.
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long start = qMax(0L, caret - ContextBytes);
    // This points into the control's own buffer without a copy and holds only until the text
    // changes, so it is used up at once.
    const auto *bytes = reinterpret_cast<const char *>(
        m_control->SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), caret - start));
    const html::RoughPlace place = html::RoughPlaceAtEnd(QByteArrayView(bytes, caret - start));
    return place == html::RoughPlace::Tag || (cssCharacter && place == html::RoughPlace::StyleElement);
}

// The caret is already behind the typed character, which lies at caret - 1, so the one before it
// is at caret - 2. After "{c" the caret is 2 and position 0 holds "{": a word starts. After "co"
// position 0 holds "c": it does not. At caret 1 there is nothing before the character, which
// counts as a start.
bool MarkupCompletion::startsWord() const
{
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    if (caret < 2)
        return caret == 1;
    const int previous = int(m_control->SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(caret - 2)));
    return isBlank(previous) || previous == '{' || previous == ';' || previous == '"' || previous == '\'';
}

void MarkupCompletion::onCharacterAdded(int character)
{
    if (!m_enabled)
        return;
    const bool listShown = m_control->SendScintilla(Sci::SCI_AUTOCACTIVE);
    if (!listShown && !mayOpenList(character))
        return;
    const bool shown = showListAtCaret([&](html::CompletionContext::Kind kind) {
        return listShown || opensList(character, kind);
    });
    // The open list no longer fits the place, for example once the word is finished, so it must
    // not stay.
    if (!shown && listShown)
        m_control->SendScintilla(Sci::SCI_AUTOCCANCEL);
}

html::CompletionContext MarkupCompletion::contextAtCaret(html::DocumentLanguage language) const
{
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    return html::CompletionContextAt(textBefore(m_control, caret, ContextBytes), language);
}

// An empty wanted accepts every kind. With text selected no list is shown.
bool MarkupCompletion::showListAtCaret(const std::function<bool(html::CompletionContext::Kind)> &wanted)
{
    const auto language = typingAidLanguage(m_control);
    if (!language || m_control->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) == 0)
        return false;
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const QString before = textBefore(m_control, caret, ContextBytes);
    const html::CompletionContext context = html::CompletionContextAt(before, *language);
    if (context.kind == html::CompletionContext::Kind::None || (wanted && !wanted(context.kind)))
        return false;
    const bool upperCase = (context.kind == html::CompletionContext::Kind::Element
                            || context.kind == html::CompletionContext::Kind::Attribute)
        && html::TagsAroundAreUpperCase(before, textAfter(m_control, caret, AfterBytes));
    const QStringList names = html::CompletionCandidates(context, upperCase);
    if (names.isEmpty())
        return false;
    // The list is matched to what is typed without regard to letter case; the names come
    // sorted so. (Setting a highlighter changes some of these; they are set for every list.)
    m_control->SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1UL);
    m_control->SendScintilla(Sci::SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR,
                             static_cast<unsigned long>(Sci::SC_CASEINSENSITIVEBEHAVIOUR_IGNORECASE));
    m_control->SendScintilla(Sci::SCI_AUTOCSETORDER, static_cast<unsigned long>(Sci::SC_ORDER_PRESORTED));
    m_control->SendScintilla(Sci::SCI_AUTOCSETMAXHEIGHT, static_cast<unsigned long>(ListRows));
    // No character accepts the selected name by being typed.
    m_control->SendScintilla(Sci::SCI_AUTOCSETFILLUPS, "");
    // The names are joined by the same character below; a name with a space in it would fall into
    // two rows.
    m_control->SendScintilla(Sci::SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>(' '));
    const QByteArray list = names.join(QLatin1Char(' ')).toUtf8();
    // The control wants the length of the typed part in bytes: "é" counts as 2.
    m_control->SendScintilla(Sci::SCI_AUTOCSHOW, static_cast<unsigned long>(context.typed.toUtf8().size()),
                             list.constData());
    return true;
}

void MarkupCompletion::onListChoice(const char *chosen)
{
    const auto language = typingAidLanguage(m_control);
    if (!language)
        return;
    // The context is worked out again from the present text, because the list may have been
    // narrowed by typing since it was shown.
    const html::CompletionContext context = contextAtCaret(*language);
    if (context.kind == html::CompletionContext::Kind::None)
        return;
    // The choice is written here, as one undoable step, instead of by the control.
    m_control->SendScintilla(Sci::SCI_AUTOCCANCEL);
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // With the caret at 10 and "hr" typed, the replacement starts at 8.
    const long start = caret - long(context.typed.toUtf8().size());
    const html::CompletionInsertion insertion =
        html::CompletionInsertionFor(context, QString::fromUtf8(chosen), textAfter(m_control, caret, AfterBytes));
    const QByteArray text = insertion.text.toUtf8();
    // insertion.caret may lie beyond the inserted text, to step over characters that already
    // follow it; these count one byte each. With a text of 7 ASCII characters, caret 6 gives 6 + 0
    // and caret 8 gives 7 + 1.
    const long caretInText = long(insertion.text.left(insertion.caret).toUtf8().size())
        + long(qMax<qsizetype>(0, insertion.caret - insertion.text.size()));
    m_control->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    m_control->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(start), caret);
    m_control->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
    m_control->SendScintilla(Sci::SCI_ENDUNDOACTION);
    const long newCaret = start + caretInText;
    m_control->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(newCaret));
    if (!insertion.offersValues)
        return;
    // The control closes its list after this notification: the values' list comes after.
    QMetaObject::invokeMethod(
        this,
        [this, newCaret]() {
            // If the caret has moved in the meantime, the list would belong to another place.
            if (m_enabled && m_control->SendScintilla(Sci::SCI_GETCURRENTPOS) == newCaret)
                showListAtCaret();
        },
        Qt::QueuedConnection);
}
