// The document operations that ask a dialog for the mark-up to put in place of the
// selection: the image, link and table dialogs.

#include "editor/frmEditor.h"

#include "app/Prompts.h"
#include "dialogs/AddGraph.h"
#include "dialogs/AddLink.h"
#include "dialogs/AddTable.h"

#include <QTabWidget> // completes the tab sheet declared with the form

void TEditor::InsertImage()
{
    if (!Form)
        return;
    TAddGraphForm &dialog = TAddGraphForm::instance(Form->window());
    if (const std::optional<QString> tag = dialog.Execute(Form->text().selectedText(), FileName))
        ReplaceSelectionAtCaret(*Form, *tag);
}

void TEditor::InsertLink()
{
    if (!Form)
        return;
    TAddLinkForm &dialog = TAddLinkForm::instance(Form->window());
    if (const std::optional<QString> element = dialog.Execute(Form->text().selectedText(), FileName))
        ReplaceSelectionAtCaret(*Form, *element);
}

void TEditor::InsertTable()
{
    if (!Form)
        return;
    TImportTableForm &dialog = TImportTableForm::instance(Form->window());
    if (prompts().runDialog(dialog) == QDialog::Accepted)
        ReplaceSelectionAtCaret(*Form, dialog.tableCode());
}
