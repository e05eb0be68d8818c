/*
 * Sets up a fold margin in a Scintilla control and folds or unfolds blocks by sending it messages.
 * The fold state lives in the control; this class keeps only whether folding is on. The
 * constructor prepares the margin once, and setEnabled then switches its width and the control's
 * automatic folding. The control's update notification leads to showCaretLine, which opens a block
 * the caret has moved into.
 */
#include "editor/FoldMargin.h"

#include <Qsci/qsciscintilla.h>

using Sci = QsciScintillaBase;

namespace {

// The margin's marks: boxes joined by lines, in the colours of the line-number margin.
void defineMarkers(QsciScintilla *control)
{
    const struct {
        int marker;
        int symbol;
    } marks[] = {
        {Sci::SC_MARKNUM_FOLDEROPEN, Sci::SC_MARK_BOXMINUS},
        {Sci::SC_MARKNUM_FOLDER, Sci::SC_MARK_BOXPLUS},
        {Sci::SC_MARKNUM_FOLDERSUB, Sci::SC_MARK_VLINE},
        {Sci::SC_MARKNUM_FOLDERTAIL, Sci::SC_MARK_LCORNER},
        {Sci::SC_MARKNUM_FOLDEREND, Sci::SC_MARK_BOXPLUSCONNECTED},
        {Sci::SC_MARKNUM_FOLDEROPENMID, Sci::SC_MARK_BOXMINUSCONNECTED},
        {Sci::SC_MARKNUM_FOLDERMIDTAIL, Sci::SC_MARK_TCORNER},
    };
    // The casts pick the SendScintilla overload that takes plain numbers; the colours go through
    // the one that takes a QColor.
    for (const auto &mark : marks) {
        control->SendScintilla(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(mark.marker),
                               static_cast<long>(mark.symbol));
        control->SendScintilla(Sci::SCI_MARKERSETFORE, static_cast<unsigned long>(mark.marker), QColor(Qt::white));
        control->SendScintilla(Sci::SCI_MARKERSETBACK, static_cast<unsigned long>(mark.marker), QColor(Qt::gray));
    }
}

} // namespace

FoldMargin::FoldMargin(QsciScintilla *control) : QObject(control), m_control(control)
{
    defineMarkers(m_control);
    m_control->SendScintilla(Sci::SCI_SETMARGINTYPEN, static_cast<unsigned long>(Margin),
                             static_cast<long>(Sci::SC_MARGIN_SYMBOL));
    // The mask limits this margin to the fold markers, so markers with other numbers are not drawn
    // in it.
    m_control->SendScintilla(Sci::SCI_SETMARGINMASKN, static_cast<unsigned long>(Margin),
                             static_cast<long>(Sci::SC_MASK_FOLDERS));
    m_control->SendScintilla(Sci::SCI_SETMARGINSENSITIVEN, static_cast<unsigned long>(Margin), 1L);
    // Draws a line below the header of a folded block, which shows in the text where lines are
    // hidden.
    m_control->SendScintilla(Sci::SCI_SETFOLDFLAGS, static_cast<unsigned long>(Sci::SC_FOLDFLAG_LINEAFTER_CONTRACTED));
    connect(m_control, &QsciScintillaBase::SCN_UPDATEUI, this, &FoldMargin::showCaretLine);
}

void FoldMargin::setEnabled(bool enabled)
{
    // A repeated call changes nothing, so enabling twice keeps the blocks the user has folded.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // The control folds on a click in the margin and shows lines that an edit needs shown;
    // it does that itself, so no notification of fold changes is asked for.
    m_control->SendScintilla(Sci::SCI_SETAUTOMATICFOLD,
                             static_cast<unsigned long>(enabled ? Sci::SC_AUTOMATICFOLD_SHOW | Sci::SC_AUTOMATICFOLD_CLICK
                                                                      | Sci::SC_AUTOMATICFOLD_CHANGE
                                                                : 0));
    // Without the margin there would be no mark to click, so no block may stay folded. unfoldAll
    // does not test m_enabled, which is already false here.
    if (!enabled)
        unfoldAll();
    // The width is 14 pixels at 96 dpi and grows with the screen: 144 dpi gives 21. Width 0 hides
    // the margin.
    const int width = enabled ? qRound(14 * m_control->logicalDpiX() / 96.0) : 0;
    m_control->SendScintilla(Sci::SCI_SETMARGINWIDTHN, static_cast<unsigned long>(Margin), static_cast<long>(width));
}

void FoldMargin::toggleBlockAtCaret()
{
    if (!m_enabled)
        return;
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = m_control->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long level = m_control->SendScintilla(Sci::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
    // A line that starts a block toggles that block, not the one around it; other lines look up
    // their nearest enclosing header. The result is -1 when the line is in no block, and then
    // nothing happens.
    const long header = (level & Sci::SC_FOLDLEVELHEADERFLAG)
        ? line
        : m_control->SendScintilla(Sci::SCI_GETFOLDPARENT, static_cast<unsigned long>(line));
    if (header < 0)
        return;
    const bool expanded = m_control->SendScintilla(Sci::SCI_GETFOLDEXPANDED, static_cast<unsigned long>(header));
    if (expanded && header != line) {
        // The caret goes to the block's first line, which stays in view.
        const long start = m_control->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(header));
        // Moved before the fold, so that the caret is not on a line about to be hidden and
        // showCaretLine has nothing to open again.
        m_control->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(start));
    }
    m_control->SendScintilla(Sci::SCI_TOGGLEFOLD, static_cast<unsigned long>(header));
}

void FoldMargin::foldAll()
{
    if (m_enabled)
        m_control->SendScintilla(Sci::SCI_FOLDALL, static_cast<unsigned long>(Sci::SC_FOLDACTION_CONTRACT));
}

void FoldMargin::unfoldAll()
{
    // Only the folded blocks are visited: the control's own "unfold all" colours the whole
    // text first, seconds in a large page.
    for (long line = m_control->SendScintilla(Sci::SCI_CONTRACTEDFOLDNEXT, 0UL); line >= 0;
         line = m_control->SendScintilla(Sci::SCI_CONTRACTEDFOLDNEXT, static_cast<unsigned long>(line + 1)))
        m_control->SendScintilla(Sci::SCI_SETFOLDEXPANDED, static_cast<unsigned long>(line), 1L);
    const long lines = m_control->SendScintilla(Sci::SCI_GETLINECOUNT);
    // Marking a header expanded does not bring its lines back by itself; this shows all lines in
    // one go, after every header has been marked.
    m_control->SendScintilla(Sci::SCI_SHOWLINES, 0UL, lines - 1);
}

void FoldMargin::showCaretLine(int updated)
{
    // Only a caret moved counts: folding a block the caret is in leaves it there.
    if (!m_enabled || !(updated & Sci::SC_UPDATE_SELECTION))
        return;
    const long caret = m_control->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = m_control->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    // A visible line is left alone because the message also scrolls by the caret policy, which
    // would move the view at ordinary caret moves.
    if (!m_control->SendScintilla(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)))
        m_control->SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, static_cast<unsigned long>(line));
}
