#include "editor/EditorWidget.h"

#include "editor/BraceMatching.h"

#include "editor/EditorAccessibility.h"
#include "editor/EmbeddedLexer.h"

#include <Qsci/qscilexer.h>
#include <QAccessible>
#include <QFontMetricsF>
#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

namespace {
QKeySequence sequenceOf(const QKeyEvent *event)
{
    return QKeySequence(event->keyCombination());
}
} // namespace

EditorWidget::EditorWidget(QWidget *parent) : QsciScintilla(parent)
{
    installEditorAccessibility();
    setUtf8(true);
    setEolMode(QsciScintilla::EolWindows);
    setEolVisibility(false);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);

    // Tab width 4, the Tab key indents, and indentation is written with spaces.
    setTabWidth(4);
    setIndentationsUseTabs(false);
    setAutoIndent(true);
    setTabIndents(true);
    setBackspaceUnindents(true);

    // The caret may go past the end of a line, with the arrow keys or the mouse; typing
    // there fills the gap with spaces. Until then the columns past the end are no text:
    // offsets, the selected text and the saved file know nothing of them.
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, static_cast<unsigned long>(SCVS_USERACCESSIBLE));

    // Long lines scroll horizontally; the scroll range grows with the longest line.
    SendScintilla(SCI_SETSCROLLWIDTH, 2048);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setWrapMode(QsciScintilla::WrapNone);

    // Line numbers in the gutter.
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginsFont(QFont(QStringLiteral("Arial"), 8));
    setMarginWidth(1, 0);
    setFolding(QsciScintilla::NoFoldStyle);
    connect(this, &EditorWidget::contentChanged, this, &EditorWidget::updateMarginWidth);
    // The control's notification of a change made makes it count the characters from the
    // start of the document for assistive tools, which makes typing at the end of a large
    // file slow. Without an assistive tool running, only the notifications that come
    // before a change are asked for: they cost nothing, and contentChanged follows once
    // the change is done. Undoing and redoing the program's own undo steps is reported too.
    if (!QAccessible::isActive())
        SendScintilla(SCI_SETMODEVENTMASK,
                      static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int, int, int, int, int, int, int) {
                const int changes = SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT;
                if (type & changes) {
                    emit textAboutToChange(position);
                    scheduleContentChanged();
                }
            });
    // Code that changes the text with the notifications off announces it this way.
    connect(this, &QsciScintilla::textChanged, this, &EditorWidget::scheduleContentChanged);
    updateMarginWidth();

    // The view went far ahead of the colouring: the lines in view are coloured at once, as
    // if the text before them ended in plain mark-up; the background colouring corrects
    // them if it did not when it gets there. (Sent before the repaint that shows them.)
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &EditorWidget::colourViewAhead);

    // Braces next to the caret, before or after it, are shown with their partner. The
    // control's own matching searches the whole text for a brace without one, on every
    // caret move; this one stops at a limit.
    setBraceMatching(QsciScintilla::NoBraceMatch);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &EditorWidget::highlightBraces);
    setCaretLineVisible(false);
    setEditorFont(QStringLiteral("Courier New"), 10);
    // Scintilla's line transposition and duplication keys collide with the program's own
    // commands; the program's commands take them.
    SendScintilla(SCI_CLEARCMDKEY, static_cast<unsigned long>('T' + (SCMOD_CTRL << 16)));
    SendScintilla(SCI_CLEARCMDKEY, static_cast<unsigned long>('D' + (SCMOD_CTRL << 16)));
    SendScintilla(SCI_CLEARCMDKEY, static_cast<unsigned long>('L' + (SCMOD_CTRL << 16)));
    SendScintilla(SCI_CLEARCMDKEY, static_cast<unsigned long>('U' + (SCMOD_CTRL << 16)));
}

void EditorWidget::setLexer(QsciLexer *lexer)
{
    QsciScintilla::setLexer(lexer);
    // With a highlighter the text is coloured as far as it is shown: a repaint colours no
    // more than a slice, the rest up to the view follows a slice at a time while the program
    // is idle. Ctrl+End in a large page shows the end at once, its colours follow; text that
    // was never shown is never coloured, so a large page costs no work once its first screen
    // is painted. Without a highlighter nothing ever colours the text, so background colouring
    // would never end and would keep the event loop busy: it is off then.
    SendScintilla(SCI_SETIDLESTYLING,
                  static_cast<unsigned long>(lexer ? SC_IDLESTYLING_TOVISIBLE : SC_IDLESTYLING_NONE));
}

void EditorWidget::recolor(int start, int)
{
    // Setting a highlighter colours the whole text at once here (seconds in a large page);
    // instead the control starts colouring again from start, as it does after an edit.
    const long from = qMax(0, start);
    if (SendScintilla(SCI_GETENDSTYLED) > from)
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(from), 0L);
    viewport()->update();
}

void EditorWidget::colourViewAhead()
{
    // Further ahead than this the background colouring needs more than a moment.
    constexpr long kFarAhead = 256 * 1024;
    if (!lexer())
        return;
    const long coloured = SendScintilla(SCI_GETENDSTYLED);
    const long firstLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long viewStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    if (viewStart - coloured < kFarAhead)
        return;
    const long lastLine = firstLine + SendScintilla(SCI_LINESONSCREEN) + 1;
    const long viewEnd = lastLine >= SendScintilla(SCI_GETLINECOUNT)
        ? SendScintilla(SCI_GETLENGTH)
        : SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine));
    // The control's message has a lexer of the program's colour all the text up to the view.
    if (auto *embedded = dynamic_cast<EmbeddedLexer *>(lexer()))
        embedded->colourRange(this, viewStart, viewEnd);
    else
        SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(viewStart), viewEnd);
    // The control goes on from where its colouring really ended.
    SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(coloured), 0L);
}

void EditorWidget::highlightBraces(int updated)
{
    // How far the search for a partner goes each way: a moment's work at most.
    constexpr qint64 kSearchLimit = 1 << 20;
    if (!(updated & (SC_UPDATE_CONTENT | SC_UPDATE_SELECTION)))
        return;
    const qint64 length = SendScintilla(SCI_GETLENGTH);
    const int braceStyle = lexer() ? lexer()->braceStyle() : -1;
    const auto isBrace = [&](qint64 position) {
        if (position < 0 || position >= length)
            return false;
        const char c = char(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position)));
        return oppositeBrace(c) != 0
            && (braceStyle < 0
                || (SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(position)) & 0x1f) == braceStyle);
    };
    const qint64 caret = SendScintilla(SCI_GETCURRENTPOS);
    const qint64 at = isBrace(caret - 1) ? caret - 1 : isBrace(caret) ? caret : -1;
    if (at < 0) {
        if (m_braces.at >= 0)
            SendScintilla(SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(-1), -1L);
        m_braces = {};
        return;
    }
    const char brace = char(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(at)));
    const bool forward = searchesForward(brace);
    const qint64 start = forward ? at + 1 : qMax<qint64>(0, at - kSearchLimit);
    const qint64 end = forward ? qMin(length, at + 1 + kSearchLimit) : at;
    // A range that does not reach the control's gap is read where it lies; one that does
    // moves the gap by less than the range.
    const auto *bytes = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start)));
    const BraceSearch search = findBracePartner(
        at, brace, QByteArrayView(bytes, end - start), forward ? end == length : start == 0,
        [this](qint64 position) { return int(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(position))); },
        SendScintilla(SCI_GETENDSTYLED));
    switch (search.outcome) {
    case BraceSearch::Outcome::Found:
        m_braces = {at, search.position};
        SendScintilla(SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(at), static_cast<long>(search.position));
        break;
    case BraceSearch::Outcome::Unmatched:
        m_braces = {at, -1};
        SendScintilla(SCI_BRACEBADLIGHT, static_cast<unsigned long>(at));
        break;
    case BraceSearch::Outcome::BeyondLimit: // not known: nothing is shown
        m_braces = {};
        SendScintilla(SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(-1), -1L);
        break;
    }
}

void EditorWidget::scheduleContentChanged()
{
    if (m_contentChangePending)
        return;
    m_contentChangePending = true;
    QMetaObject::invokeMethod(this, [this]() { flushContentChanged(); }, Qt::QueuedConnection);
}

void EditorWidget::flushContentChanged()
{
    if (!m_contentChangePending)
        return;
    m_contentChangePending = false;
    emit contentChanged();
}

long EditorWidget::caretVirtualSpace() const
{
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    return SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, static_cast<unsigned long>(main));
}

void EditorWidget::fillVirtualSpace()
{
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    const long caret = SendScintilla(SCI_GETSELECTIONNCARET, static_cast<unsigned long>(main));
    const long anchor = SendScintilla(SCI_GETSELECTIONNANCHOR, static_cast<unsigned long>(main));
    const long columns = caretVirtualSpace();
    const long anchorColumns = SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, static_cast<unsigned long>(main));
    if (columns <= 0 || caret != anchor || columns != anchorColumns)
        return;
    const QByteArray spaces(columns, ' ');
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(caret), spaces.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret + columns));
}

void EditorWidget::updateMarginWidth()
{
    // At least three digits, more as the document grows.
    if (lines() == m_marginLines)
        return;
    m_marginLines = lines();
    const int digits = qMax(3, int(QString::number(lines()).size()));
    setMarginWidth(0, QString(digits + 1, QLatin1Char('0')));
}

void EditorWidget::setEditorFont(const QString &name, int pointSize)
{
    QFont f(name, pointSize > 0 ? pointSize : 10);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    setFont(f);
    if (QsciLexer *l = lexer()) {
        // A lexer carries its own fonts; they follow the editor font, keeping bold styles bold.
        for (int style = 0; style < 128; ++style) {
            if (l->description(style).isEmpty())
                continue;
            QFont styleFont = f;
            styleFont.setBold(l->font(style).bold());
            styleFont.setItalic(false);
            l->setFont(styleFont, style);
        }
        l->setDefaultFont(f);
    }
    // The control clips every line at the font's ascent, above which the accents of some
    // fonts' capitals rise (Liberation Mono at 9 points: Ź, Ś, Ó drawn as Z, S, O): the lines
    // get that much more room above.
    const QFontMetricsF metrics(f, this);
    const int accentTop = int(std::ceil(-metrics.boundingRect(QStringLiteral("ĄĆĘŁŃÓŚŹŻÁÉÍÚÝČŘŠŽ")).top()));
    SendScintilla(SCI_SETEXTRAASCENT, static_cast<unsigned long>(qMax(0, accentTop - int(metrics.ascent()))));
    updateMarginWidth();
}

void EditorWidget::setShowSpecialChars(bool show)
{
    m_showSpecialChars = show;
    setWhitespaceVisibility(show ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    setEolVisibility(show);
}

void EditorWidget::setCommandKeyFilter(std::function<bool(const QKeySequence &)> filter)
{
    m_commandKeyFilter = std::move(filter);
}

bool EditorWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const auto &filter = m_commandKeyFilter;
        if (filter && filter(sequenceOf(keyEvent))) {
            // Leave the key to the main window's command.
            keyEvent->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

void EditorWidget::keyPressEvent(QKeyEvent *event)
{
    const auto &filter = m_commandKeyFilter;
    if (filter && filter(sequenceOf(event))) {
        // A command key whose command is disabled does nothing in the editor either.
        event->ignore();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void EditorWidget::focusInEvent(QFocusEvent *event)
{
    QsciScintilla::focusInEvent(event);
    emit focusEntered();
}

void EditorWidget::focusOutEvent(QFocusEvent *event)
{
    QsciScintilla::focusOutEvent(event);
    // Opening a menu (with the mouse, or from the keyboard through the menu bar) or a modal
    // window, or switching to another program, keeps the document active: it stops being
    // active only when the focus moves to another control.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason)
        emit focusLeft();
}
