/*
 * Checks the first selected name with missingFolderOf before the base class gets to accept and
 * close the dialog.
 */
#include "dialogs/PathMustExistFileDialog.h"

#include "dialogs/FileDialogs.h"
#include "dialogs/Prompts.h"

PathMustExistFileDialog::PathMustExistFileDialog(QWidget *parent, const QString &caption, const QString &folder)
    : QFileDialog(parent, caption, folder)
{
    // Qt's own dialog everywhere, so that its options hold on every desktop.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    // AnyFile lets the base accept() take a name that does not exist yet.
    setFileMode(QFileDialog::AnyFile);
}

void PathMustExistFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QString missing = missingFolderOf(files.constFirst());
        if (!missing.isEmpty()) {
            prompts().tell(this, windowTitle(), missingFolderText(missing), QMessageBox::Warning);
            // Skipping the base accept() is what keeps the dialog open.
            return;
        }
    }
    QFileDialog::accept();
}
