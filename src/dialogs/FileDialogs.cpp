/*
 * Prepares the open and save dialogs from a request and hands them to the caller, who runs them
 * and owns them. missingFolderOf() and missingFolderText() let the caller repeat the folder check
 * on the chosen name.
 */
#include "dialogs/FileDialogs.h"

#include "dialogs/PathMustExistFileDialog.h"

#include <QDir>
#include <QFileInfo>

std::unique_ptr<QFileDialog> createOpenDialog(QWidget *parent, const OpenDialogRequest &request)
{
    auto dialog = std::make_unique<PathMustExistFileDialog>(parent, OpenDialogTitle, request.folder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = qtFilterList(request.filter);
    dialog->setNameFilters(filters);
    // The index counts from 1: 2 selects filters.at(1). Zero or a number past the end leaves the
    // dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog->selectNameFilter(filters.at(request.filterIndex - 1));
    return dialog;
}

std::unique_ptr<QFileDialog> createSaveDialog(QWidget *parent, const SaveDialogRequest &request)
{
    auto dialog = std::make_unique<PathMustExistFileDialog>(parent, SaveDialogTitle, request.folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(qtFilterList(request.filter));
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.confirmOverwrite)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

// A relative name is resolved against the current directory first. Only the folder is tested, so a
// new file in an existing folder passes, while a path that runs through a plain file counts as
// missing.
QString missingFolderOf(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    return QFileInfo(folder).isDir() ? QString() : folder;
}

QString missingFolderText(const QString &folder)
{
    return QStringLiteral("Folder „%1” nie istnieje.\r\n\r\nSprawdź ścieżkę i spróbuj ponownie.")
        .arg(QDir::toNativeSeparators(folder));
}
