// The editor's typing aids, each switched on and off on its own.

#include "editor/EditorWidget.h"

#include "editor/EndTagCompletion.h"
#include "editor/FoldMargin.h"
#include "editor/MarkupCompletion.h"

void EditorWidget::setEditingAids(const EditingAids &aids)
{
    // Each aid is made the first time it is switched on.
    if (aids.completion && !m_markupCompletion)
        m_markupCompletion = new MarkupCompletion(this);
    if (aids.closingTags && !m_endTagCompletion)
        m_endTagCompletion = new EndTagCompletion(this);
    if (aids.folding && !m_foldMargin)
        m_foldMargin = new FoldMargin(this);
    m_aids = aids;
    if (m_markupCompletion)
        m_markupCompletion->setEnabled(aids.completion);
    if (m_endTagCompletion)
        m_endTagCompletion->setEnabled(aids.closingTags);
    if (m_foldMargin)
        m_foldMargin->setEnabled(aids.folding);
}
