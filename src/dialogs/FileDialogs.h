#pragma once
// The program's open and save dialogs: Qt's file dialog with the options they share.
//
// - Path must exist: a name in a folder that does not exist is refused with a message and
//   the dialog stays open (the file itself need not exist). The same rule is checked again
//   where the chosen name is used (missingFolderOf), whatever dialog supplied it.
// - Each filter is shown as its description alone, which already names its patterns
//   ("Dokumenty HTML (*.htm,*.html)"); the patterns that the dialog filters by are added in
//   Qt's form and kept out of sight.

#include "dialogs/Prompts.h"

#include <QFileDialog>
#include <memory>

inline const QString OpenDialogTitle = QStringLiteral("Otwórz");
inline const QString SaveDialogTitle = QStringLiteral("Zapisz jako");

std::unique_ptr<QFileDialog> createOpenDialog(QWidget *parent, const OpenDialogRequest &request);
std::unique_ptr<QFileDialog> createSaveDialog(QWidget *parent, const SaveDialogRequest &request);

// The folder of a chosen file name when there is no such folder; empty when it exists.
QString missingFolderOf(const QString &fileName);
// The message that refuses a name in a missing folder.
QString missingFolderText(const QString &folder);
