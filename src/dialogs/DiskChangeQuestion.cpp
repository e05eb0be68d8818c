/*
 * Composes the wording, buttons and default answer of the questions about changed or removed
 * files, but shows nothing itself. diskChangeQuestion() and filesToReload() form a pair: the first
 * tells the user what each answer will do, the second carries out that promise as one flag per
 * file. Both must get the same list, and a change to the cases in one has to be made in the other.
 */
#include "dialogs/DiskChangeQuestion.h"

namespace {

const QString kBreak = QStringLiteral("\r\n");
const QString kParagraph = QStringLiteral("\r\n\r\n");

QString quoted(const QString &name)
{
    return QStringLiteral("„%1”").arg(name);
}

// Marks the documents with unsaved changes, so that in a mixed list the user can see which files a
// plain Yes leaves alone.
QString listed(const QList<ChangedFile> &files)
{
    QStringList lines;
    for (const ChangedFile &file : files)
        lines << (file.modified ? QStringLiteral("• %1 (niezapisane zmiany)") : QStringLiteral("• %1")).arg(file.name);
    return lines.join(kBreak);
}

} // namespace

// Expects at least one file. The wording follows the number of modified documents: none, all or
// some of them. Yes is the default unless it would discard unsaved changes, in which case No is.
DiskQuestion diskChangeQuestion(const QList<ChangedFile> &files)
{
    qsizetype modified = 0;
    for (const ChangedFile &file : files)
        modified += file.modified ? 1 : 0;
    const QString undoNote = QStringLiteral("(można je przywrócić poleceniem Cofnij)");

    DiskQuestion question{QStringLiteral("Vyn"), {}, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    if (files.size() == 1) {
        const ChangedFile &file = files.constFirst();
        if (!file.modified) {
            question.text = QStringLiteral("Plik %1 został zmieniony przez inny program.").arg(quoted(file.name))
                + kParagraph + QStringLiteral("Czy wczytać go ponownie?");
        } else {
            // Each arg() applies to its own literal before the pieces are joined, so a file name
            // that contains %1 isn't filled in with the undo note.
            question.text = QStringLiteral("Plik %1 został zmieniony przez inny program, a dokument ma niezapisane zmiany.")
                                .arg(quoted(file.name))
                + kParagraph + QStringLiteral("Tak – wczytaj wersję z dysku; zmiany w dokumencie przepadną %1.").arg(undoNote)
                + kBreak + QStringLiteral("Nie – zachowaj swoje zmiany.");
            question.defaultButton = QMessageBox::No;
        }
        return question;
    }

    question.text = QStringLiteral("Następujące pliki zostały zmienione przez inny program:") + kParagraph + listed(files)
        + kParagraph;
    if (modified == 0) {
        question.text += QStringLiteral("Czy wczytać je ponownie?");
    } else if (modified == files.size()) {
        question.text += QStringLiteral("Tak – wczytaj wersje z dysku; zmiany w dokumentach przepadną %1.").arg(undoNote)
            + kBreak + QStringLiteral("Nie – zachowaj swoje zmiany.");
        question.defaultButton = QMessageBox::No;
    } else {
        // With three files, one of them modified, Yes loads the other two and loses no edits. That
        // is why Yes stays the default here, and why only this case needs the extra Yes to All
        // button.
        question.text += QStringLiteral("Tak – wczytaj ponownie pliki, których dokumenty nie mają niezapisanych zmian.")
            + kBreak
            + QStringLiteral("Tak na wszystkie – wczytaj wszystkie; niezapisane zmiany przepadną %1.").arg(undoNote)
            + kBreak + QStringLiteral("Nie – niczego nie wczytuj.");
        question.buttons = QMessageBox::YesToAll | QMessageBox::Yes | QMessageBox::No;
    }
    return question;
}

// With A unmodified and B modified, Yes gives true and false, Yes to All gives true for both, and
// No gives false for both. If the list holds modified files only, Yes loads them all, as the
// question said. An answer other than the two kinds of Yes loads nothing.
QList<bool> filesToReload(const QList<ChangedFile> &files, QMessageBox::StandardButton answer)
{
    // Has to be known before the second loop, since the meaning of Yes for one file depends on all
    // the others.
    bool allModified = true;
    for (const ChangedFile &file : files)
        allModified = allModified && file.modified;
    QList<bool> reload;
    for (const ChangedFile &file : files)
        reload << (answer == QMessageBox::YesToAll || (answer == QMessageBox::Yes && (!file.modified || allModified)));
    return reload;
}

// A single name goes into the sentence itself; otherwise the names become a bulleted list. There
// is no question here, only advice to save the documents that stay open.
QString removedFilesMessage(const QStringList &names)
{
    if (names.size() == 1)
        return QStringLiteral("Plik %1 został usunięty lub przeniesiony przez inny program.").arg(quoted(names.constFirst()))
            + kParagraph
            + QStringLiteral("Dokument pozostaje otwarty i jest oznaczony jako zmieniony: zapisz go, aby nie stracić jego treści.");
    QStringList lines;
    for (const QString &name : names)
        lines << QStringLiteral("• %1").arg(name);
    return QStringLiteral("Następujące pliki zostały usunięte lub przeniesione przez inny program:") + kParagraph
        + lines.join(kBreak) + kParagraph
        + QStringLiteral("Dokumenty pozostają otwarte i są oznaczone jako zmienione: zapisz je, aby nie stracić ich treści.");
}

// No is the default, so pressing Enter by habit doesn't overwrite the other program's changes.
DiskQuestion overwriteChangedFileQuestion(const QString &name)
{
    return {QStringLiteral("Uwaga"),
            QStringLiteral("Plik %1 został zmieniony przez inny program od chwili, gdy go wczytano lub zapisano.")
                    .arg(quoted(name))
                + kParagraph + QStringLiteral("Czy mimo to zapisać dokument, zastępując zmiany w pliku?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
}
