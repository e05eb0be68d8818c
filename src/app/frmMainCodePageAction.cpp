// The command "Zmień kodowanie..." (F4): the code-page dialog for the active document.

#include "app/frmMain.h"

#include "app/Prompts.h"
#include "encoding/Convert.h"

void TMainForm::createCodePageActions()
{
    actlStandard->defineAction({QStringLiteral("actCodePage"), QStringLiteral("Zmień &kodowanie..."),
                                QStringLiteral("Zmień kodowanie dokumentu"), {QKeySequence(Qt::Key_F4)},
                                QStringLiteral("character-set"), QStringLiteral("File")},
                               [this]() { actCodePageExecute(); }, [this]() { return htmBoldUpdate(); });
}

void TMainForm::actCodePageExecute()
{
    if (!ActiveEditor)
        return;
    // The dialog takes the focus, which clears the active references: keep the document.
    const std::shared_ptr<IEditor> editor = ActiveEditor;
    delete frmConvert.data();
    frmConvert = new TfrmConvert(this);
    frmConvert->preset(editor->GetCodePage());
    if (prompts().runDialog(*frmConvert) == QDialog::Accepted && frmConvert)
        editor->ChangeCodePage(frmConvert->sourceCodePage(), frmConvert->destinationCodePage(),
                               frmConvert->changeCharset());
    delete frmConvert.data();
}
