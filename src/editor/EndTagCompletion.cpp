/*
 * Writes HTML end tags while the user types: a typed '>' may put a whole end tag behind the caret,
 * and a typed "</" is completed with the name of the innermost open element. Two records link the
 * steps: m_inserted holds the end tags put in, so that a later "</" can take one over, and
 * m_completed holds the name just completed, so that typing it anyway does not double it. The
 * control's notifications before a change keep both in step with the text, which makes the order
 * of edits and record updates matter.
 */
#include "editor/EndTagCompletion.h"

#include "editor/TypingAidText.h"
#include "html/EndTagRules.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>

using Sci = QsciScintillaBase;

namespace {

// How far back a start tag is looked for, and how far the open elements are followed.
constexpr long TagBytes = 64 * 1024;
// Bounds the work of one keystroke in a large page: an element opened further back than this is
// not seen.
constexpr long OpenElementBytes = 1024 * 1024;
constexpr long AfterBytes = 4 * 1024;
// End tags put in that are remembered at most.
constexpr qsizetype RememberedEndTags = 32;

} // namespace

EndTagCompletion::EndTagCompletion(QsciScintilla *control) : QObject(control), m_control(control)
{
    connect(m_control, &QsciScintillaBase::SCN_CHARADDED, this, &EndTagCompletion::onCharacterAdded);
    m_control->installEventFilter(this);
    connect(m_control, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onTextAboutToChange(type, position, length);
            });
}

void EndTagCompletion::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Both records are dropped on switching on as well as off, so no earlier position is acted on
    // afterwards.
    m_inserted.clear();
    m_completed = {};
}

bool EndTagCompletion::eventFilter(QObject *watched, QEvent *event)
{
    // A negative start means that no completed name is waiting, and keys then pass through
    // untouched. Returning true from here on keeps the key from the control.
    if (watched != m_control || event->type() != QEvent::KeyPress || m_completed.start < 0)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return false; // on the way to a character
    default:
        break;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        m_completed = {};
        return false;
    }
    return typeOnCompletedName(key->text());
}

bool EndTagCompletion::typeOnCompletedName(const QString &typed)
{
    const CompletedName completed = m_completed;
    // Cleared first, so that a key which is not part of the name ends the overtyping; only a
    // matching character puts the record back.
    m_completed = {};
    const long end = completed.start + long(completed.text.size());
    const bool nameCharacter = typed.size() == 1 && (typed.front().isLetterOrNumber() || typed.front() == u'>'
                                                     || typed.front() == u'-' || typed.front() == u':');
    // The caret must still stand right behind the completed text with nothing selected. The
    // character must be ASCII because it is compared and written as one byte.
    if (!nameCharacter || typed.front().unicode() > 127 || m_control->SendScintilla(Sci::SCI_GETCURRENTPOS) != end
        || m_control->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) == 0)
        return false;
    const char character = char(typed.front().unicode());
    if (character == completed.text.at(completed.typed)) {
        // Already written: the caret stays after the name.
        m_completed = completed;
        // With "div>" completed, the keys d, i, v and > are swallowed one by one, typed going from
        // 0 to 4; at 4, the size of the text, the record ends.
        if (++m_completed.typed == completed.text.size())
            m_completed = {};
        return true;
    }
    if (completed.typed == 0 && character == '>')
        return false;
    // Another name: what is typed replaces the rest of the completed one.
    const long from = completed.start + long(completed.typed);
    // With "div>" completed at 10, end is 14. Typing d and then l gives from = 11, so "iv>" is
    // replaced by "l" and the caret goes to 12, behind "dl".
    m_control->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    m_control->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), end);
    m_control->SendScintilla(Sci::SCI_REPLACETARGET, 1UL, &character);
    m_control->SendScintilla(Sci::SCI_ENDUNDOACTION);
    m_control->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(from + 1));
    return true;
}

void EndTagCompletion::onTextAboutToChange(int type, long position, long length)
{
    if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
        m_completed = {};
    // The notifications before a change come whatever else the control reports.
    if (m_inserted.isEmpty() || !(type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)))
        return;
    const bool insertion = type & Sci::SC_MOD_BEFOREINSERT;
    // Going backwards keeps the remaining indexes valid after removeAt. For a 4-byte tag at 20,
    // inserting 3 bytes at 20 moves it to 23, a change from 24 on leaves it alone, and an
    // insertion at 22 drops it.
    for (qsizetype i = m_inserted.size() - 1; i >= 0; --i) {
        InsertedEndTag &tag = m_inserted[i];
        const long end = tag.position + long(tag.text.size());
        if (insertion ? position <= tag.position : position + length <= tag.position)
            tag.position += insertion ? length : -length;
        else if (position >= end)
            continue;
        else
            m_inserted.removeAt(i); // changed inside: no longer the one put in
    }
}

void EndTagCompletion::onCharacterAdded(int character)
{
    if (!m_enabled || (character != '>' && character != '/'))
        return;
    if (typingAidLanguage(m_control) != html::DocumentLanguage::Html
        || m_control->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) == 0)
        return;
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    if (character == '>') {
        const QString endTag = html::EndTagForTypedGreaterThan(textBefore(m_control, caret, TagBytes),
                                                               textAfter(m_control, caret, AfterBytes));
        if (!endTag.isEmpty())
            insertEndTag(endTag.toUtf8());
        return;
    }
    // The caret is already behind the typed '/', so the '<' of "</" is two bytes back. The search
    // for the open element ends before that '<'.
    if (caret < 2 || m_control->SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(caret - 2)) != '<')
        return;
    const QString element = html::InnermostOpenElement(textBefore(m_control, caret - 2, OpenElementBytes));
    if (element.isEmpty())
        return;
    completeEndTag(element, caret);
}

void EndTagCompletion::completeEndTag(const QString &element, long caret)
{
    const QByteArray name = element.toUtf8() + '>';
    // The end tag put in right behind is the one being written: it moves to the caret.
    const qsizetype inserted = insertedEndTagAt(caret, element);
    // An end tag that already follows stops the completion, unless it is one remembered in
    // m_inserted at the caret.
    if (inserted < 0 && html::EndTagFollows(textAfter(m_control, caret, AfterBytes), element))
        return;
    m_control->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    if (inserted >= 0) {
        // Taken out as a copy before the deletion, whose notification would otherwise remove the
        // record itself. In "<b>x</" followed by the remembered "</b>" at 6, those 4 bytes go,
        // "b>" is put in at 6 and the caret ends at 8.
        const InsertedEndTag tag = m_inserted.takeAt(inserted);
        m_control->SendScintilla(Sci::SCI_DELETERANGE, static_cast<unsigned long>(tag.position),
                                 long(tag.text.size()));
    }
    m_control->SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(caret), name.constData());
    m_control->SendScintilla(Sci::SCI_ENDUNDOACTION);
    m_control->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(caret + long(name.size())));
    // Set only after the insertion, because onTextAboutToChange clears m_completed on every
    // insertion, this one included.
    m_completed = {caret, name, 0};
}

qsizetype EndTagCompletion::insertedEndTagAt(long position, const QString &element) const
{
    const QByteArray expected = QStringLiteral("</%1>").arg(element).toUtf8();
    for (qsizetype i = 0; i < m_inserted.size(); ++i) {
        const InsertedEndTag &tag = m_inserted.at(i);
        if (tag.position != position || tag.text != expected)
            continue;
        // The text itself is compared too, so a record that no longer fits the document is not
        // used for a deletion.
        const QByteArray there = textAfter(m_control, position, long(expected.size())).toUtf8();
        return there == expected ? i : -1;
    }
    return -1;
}

void EndTagCompletion::insertEndTag(const QByteArray &endTag)
{
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // An undo step of its own: undo takes back the end tag and leaves what was typed. The
    // caret stays before it.
    m_control->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    m_control->SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(caret), endTag.constData());
    m_control->SendScintilla(Sci::SCI_ENDUNDOACTION);
    // The oldest record makes room; its end tag stays in the text but is no longer taken over by a
    // typed "</".
    if (m_inserted.size() >= RememberedEndTags)
        m_inserted.removeFirst();
    // Recorded after the insertion: a record already at the caret would be moved by its own
    // notification, a "</p>" at 20 to 24.
    m_inserted.append({caret, endTag});
}
