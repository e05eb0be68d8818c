// The document's part in the view options.

#include "document/Document.h"

#include "document/DocumentShell.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"

#include <QTabWidget>

void Document::applySpecialChars()
{
    if (m_view)
        m_view->editorWidget()->setShowSpecialChars(m_shell.specialCharactersShown());
}
