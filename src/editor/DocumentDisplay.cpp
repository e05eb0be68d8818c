// The document's part in the view options.

#include "editor/Document.h"

#include "editor/DocumentShell.h"
#include "editor/DocumentView.h"
#include "editor/EditorWidget.h"

#include <QTabWidget>

void Document::applySpecialChars()
{
    if (m_view)
        m_view->editorWidget()->setShowSpecialChars(m_shell.specialCharactersShown());
}
