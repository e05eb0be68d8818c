// The document operations that ask a dialog for the mark-up to put in place of the
// selection: the image, link and table dialogs.

#include "document/Document.h"

#include "document/DocumentList.h"
#include "document/DocumentShell.h"
#include "document/DocumentView.h"

#include "dialogs/Prompts.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/TableDialog.h"

#include <QTabWidget> // completes the tab sheet declared with the form

void Document::insertImage()
{
    if (!m_view)
        return;
    ImageDialog &dialog = m_view->documents().imageDialog(m_view->window());
    if (const std::optional<QString> tag = dialog.askForMarkup(m_view->text().selectedText(), m_fileName))
        replaceSelectionAtCaret(*m_view, *tag);
}

void Document::insertLink()
{
    if (!m_view)
        return;
    LinkDialog &dialog = m_view->documents().linkDialog(m_view->window());
    if (const std::optional<QString> element = dialog.askForMarkup(m_view->text().selectedText(), m_fileName))
        replaceSelectionAtCaret(*m_view, *element);
}

void Document::insertTable()
{
    if (!m_view)
        return;
    TableDialog &dialog = m_view->documents().tableDialog(m_view->window());
    dialog.setStartFolder(m_shell.workFolder());
    if (prompts().runDialog(dialog) == QDialog::Accepted)
        replaceSelectionAtCaret(*m_view, dialog.tableCode());
}
