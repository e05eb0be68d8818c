#include "editor/CharsetDeclarationWatch.h"

#include "encoding/CodePages.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {
long send(QsciScintilla *c, unsigned int message, unsigned long w = 0, long l = 0)
{
    return c->SendScintilla(message, w, l);
}
} // namespace

CharsetDeclarationWatch *CharsetDeclarationWatch::of(QsciScintilla *control)
{
    if (auto *watch = control->findChild<CharsetDeclarationWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return watch;
    return new CharsetDeclarationWatch(control);
}

CharsetDeclarationWatch::CharsetDeclarationWatch(QsciScintilla *control) : QObject(control), m_control(control)
{
    connect(control, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modificationType, const char *, int length, int, int, int, int, int, int) {
                textModified(position, modificationType, length);
            });
    // Code that changes the text with the control's notifications off says so afterwards.
    // (The control itself says so too, right before it reports a change made, for assistive
    // tools; that report explains the change.)
    connect(control, &QsciScintilla::textChanged, this, [this]() { m_unexplainedChange = true; });
}

int CharsetDeclarationWatch::declaredCodePage()
{
    bringUpToDate();
    return m_found.codePage;
}

void CharsetDeclarationWatch::textLoadedWithoutDeclaration()
{
    m_found = {CodePage::Undefined, -1, send(m_control, QsciScintillaBase::SCI_GETLENGTH) + 1};
    m_known = true;
    m_unexplainedChange = false;
    m_editedFrom = m_editedTo = -1;
    m_declarationEdited = false;
}

void CharsetDeclarationWatch::textModified(long position, int modificationType, long length)
{
    using Sci = QsciScintillaBase;
    if (modificationType & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT)) {
        m_unexplainedChange = false; // reported before it was made, too
        return;
    }
    const bool inserting = modificationType & Sci::SC_MOD_BEFOREINSERT;
    const bool deleting = modificationType & Sci::SC_MOD_BEFOREDELETE;
    if (!m_known || (!inserting && !deleting))
        return;
    const bool declared = m_found.lineStart >= 0;
    if (declared && !m_declarationEdited && position >= m_found.decidedEnd)
        return;

    // The edited stretch grows to hold this edit and moves with it.
    const long end = position + length; // of the text inserted, or of the text deleted
    if (m_editedFrom < 0) {
        m_editedFrom = position;
        m_editedTo = position;
    }
    m_editedFrom = std::min(m_editedFrom, position);
    if (inserting) {
        if (m_editedTo >= position)
            m_editedTo += length;
        m_editedTo = std::max(m_editedTo, end);
    } else {
        if (m_editedTo >= end)
            m_editedTo -= length;
        else
            m_editedTo = std::min(m_editedTo, position);
        m_editedTo = std::max(m_editedTo, position);
    }

    if (declared && !m_declarationEdited) {
        if (inserting ? position <= m_found.lineStart : end <= m_found.lineStart) {
            const long shift = inserting ? length : -length;
            m_found.lineStart += shift;
            m_found.decidedEnd += shift;
        } else {
            m_declarationEdited = true;
        }
    }
}

void CharsetDeclarationWatch::bringUpToDate()
{
    const long length = send(m_control, QsciScintillaBase::SCI_GETLENGTH);
    if (!m_known || m_unexplainedChange) {
        m_found = search(0, length);
    } else if (m_editedFrom >= 0) {
        // Whole lines: an edit can make or unmake a declaration line anywhere in its line.
        const auto lineStart = [&](long position) {
            const long line = send(m_control, QsciScintillaBase::SCI_LINEFROMPOSITION,
                                   static_cast<unsigned long>(std::min(position, length)));
            return send(m_control, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        };
        const auto lineEnd = [&](long position) {
            const long line = send(m_control, QsciScintillaBase::SCI_LINEFROMPOSITION,
                                   static_cast<unsigned long>(std::min(position, length)));
            return send(m_control, QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        };
        const long from = lineStart(m_editedFrom);
        const long to = lineEnd(m_editedTo);
        if (m_found.lineStart >= 0 && (m_declarationEdited || to >= m_found.lineStart)) {
            // The declaration line may be one no more: the first one from the edit on decides.
            m_found = search(from, length);
        } else {
            // The lines before the edit and after it are as they were, without a declaration
            // line before the one known (if any).
            const DeclaredCodePage edited = search(from, to);
            if (edited.lineStart >= 0)
                m_found = edited;
        }
    }
    m_known = true;
    m_unexplainedChange = false;
    m_editedFrom = m_editedTo = -1;
    m_declarationEdited = false;
}

DeclaredCodePage CharsetDeclarationWatch::search(long from, long to) const
{
    // The control keeps its text in two pieces around a gap; asking for a stretch across
    // the gap would move the text about, so each piece is read where it lies.
    const long gap = std::clamp(send(m_control, QsciScintillaBase::SCI_GETGAPPOSITION), from, std::max(from, to));
    const auto piece = [&](long start, long end) {
        if (end <= start)
            return QByteArrayView();
        const auto *data = reinterpret_cast<const char *>(send(
            m_control, QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
        return QByteArrayView(data, end - start);
    };
    DeclaredCodePage found = findDeclaredCodePage(piece(from, gap), piece(gap, to));
    found.decidedEnd += from;
    if (found.lineStart >= 0)
        found.lineStart += from;
    return found;
}
