#pragma once
// The questions and messages about documents whose files another program changed or
// removed: several files make one question that lists them all.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

struct ChangedFile {
    QString name;  // as shown to the user (the full path)
    bool modified; // the document has unsaved changes
};

struct DiskQuestion {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

// Whether to load the files' versions again: for unmodified documents Yes and No; for
// documents with unsaved changes Yes loads the file's version (the edits can be undone),
// No keeps the edits; with both kinds, Yes loads only the unmodified ones and Yes to All
// loads every file.
DiskQuestion diskChangeQuestion(const QList<ChangedFile> &files);
// Which files load again for the answer, in the order of files.
QList<bool> filesToReload(const QList<ChangedFile> &files, QMessageBox::StandardButton answer);

// The one message about files removed (or moved away) by another program.
QString removedFilesMessage(const QStringList &names);

// The question before a save overwrites a file that changed on disk since it was loaded
// or saved.
DiskQuestion overwriteChangedFileQuestion(const QString &name);
