// The document's part in the view options.

#include "editor/frmEditor.h"

#include "app/SharedState.h"
#include "editor/SynEdit.h"

#include <QTabWidget>

void TEditor::ApplySpecialChars()
{
    if (Form)
        Form->SynEditor->setShowSpecialChars(specialCharsEnabled());
}
