// The document operations that ask a dialog for the mark-up to put in place of the
// selection: the image and link dialogs.

#include "editor/frmEditor.h"

#include "dialogs/AddGraph.h"
#include "dialogs/AddLink.h"

#include <QTabWidget> // completes the tab sheet declared with the form

void TEditor::InsertImage()
{
    if (!Form)
        return;
    SciText text = Form->text();
    TAddGraphForm &dialog = TAddGraphForm::instance(Form->window());
    if (const std::optional<QString> tag = dialog.Execute(text.selectedText(), FileName))
        text.replaceSelection(*tag);
}

void TEditor::InsertLink()
{
    if (!Form)
        return;
    SciText text = Form->text();
    TAddLinkForm &dialog = TAddLinkForm::instance(Form->window());
    if (const std::optional<QString> element = dialog.Execute(text.selectedText(), FileName))
        text.replaceSelection(*element);
}
