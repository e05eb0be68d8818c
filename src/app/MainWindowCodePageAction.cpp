// The command "Zmień kodowanie..." (F4): the code-page dialog for the active document.

#include "app/MainWindow.h"

#include "dialogs/Prompts.h"
#include "dialogs/CodePageDialog.h"

void MainWindow::createCodePageActions()
{
    m_windowActions->defineAction({QStringLiteral("actCodePage"), QStringLiteral("Zmień &kodowanie..."),
                                QStringLiteral("Zmień kodowanie dokumentu"), {QKeySequence(Qt::Key_F4)},
                                QStringLiteral("character-set"), QStringLiteral("File")},
                               [this]() { changeCodePageOfActiveDocument(); }, [this]() { return hasActiveDocument(); });
}

void MainWindow::changeCodePageOfActiveDocument()
{
    if (!m_commands->activeDocument())
        return;
    // The dialog takes the focus, which clears the active references: keep the document.
    const std::shared_ptr<Document> editor = m_commands->activeDocument();
    CodePageDialog dialog(this);
    dialog.preset(editor->codePage());
    if (prompts().runDialog(dialog) == QDialog::Accepted)
        editor->changeCodePage(dialog.sourceCodePage(), dialog.destinationCodePage(), dialog.changeCharset());
}
