/*
 * Runs each prompt as a modal dialog and turns its outcome into a plain value. The calls that ask
 * for a text, file, folder, colour or font return an empty optional when the user cancels. The
 * file and folder prompts differ in how the dialog is set up and share chosenFile for running it
 * and reading the choice.
 */
#include "dialogs/WidgetPrompts.h"

#include "dialogs/DialogWindow.h"
#include "dialogs/FileDialogPicturePreview.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/StandardDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPrintDialog>

namespace {

// Blocks until the dialog closes. An accepted dialog without a selection counts as cancelled,
// which also keeps constFirst() off an empty list.
std::optional<QString> chosenFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

QMessageBox::StandardButton WidgetPrompts::ask(QWidget *parent, const QString &caption, const QString &text,
                                               QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // With standard buttons, exec() returns the value of the button pressed, so the cast only
    // restores its type.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void WidgetPrompts::tell(QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> WidgetPrompts::inputText(QWidget *parent, const QString &caption, const QString &prompt,
                                                const QString &initial)
{
    const auto dialog = makeInputDialog(parent, caption, prompt, initial);
    // Cancelling has to stay distinct from accepting an empty text, which is returned as a value.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<QString> WidgetPrompts::openFileName(QWidget *parent, const OpenDialogRequest &request)
{
    const auto dialog = createOpenDialog(parent, request);
    if (request.picturePreview) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        addPicturePreview(*dialog);
    }
    return chosenFile(*dialog);
}

std::optional<QString> WidgetPrompts::folderName(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt heeds ShowDirsOnly only in the Directory file mode set above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog);
}

std::optional<QString> WidgetPrompts::saveFileName(QWidget *parent, const SaveDialogRequest &request)
{
    return chosenFile(*createSaveDialog(parent, request));
}

std::optional<QColor> WidgetPrompts::color(QWidget *parent, const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // getColor() reports a cancelled dialog as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> WidgetPrompts::font(QWidget *parent, const QFont &initial, const QString &caption)
{
    const auto dialog = makeFontDialog(parent, initial);
    if (!caption.isEmpty()) {
        dialog->setWindowTitle(caption);
        // The larger of the two widths wins, so a long caption widens the dialog and a short one
        // never makes it narrower than its content needs: 400 and 520 give 520.
        dialog->setMinimumWidth(qMax(dialog->minimumSizeHint().width(), titleBarWidth(caption)));
    }
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog->selectedFont();
    // Both effects are cleared on the result, even when the initial font had them, so callers
    // never receive an underlined or struck-out font.
    chosen.setUnderline(false);
    chosen.setStrikeOut(false);
    return chosen;
}

bool WidgetPrompts::printSetup(QWidget *parent, QPrinter *printer)
{
    // The whole document is printed: no page range, selection or current page.
    QPrintDialog dialog(printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Accepting leaves the chosen settings in the caller's printer, so the bool only tells whether
    // to go on.
    return dialog.exec() == QDialog::Accepted;
}

int WidgetPrompts::runDialog(QDialog &dialog)
{
    // The raw result code is passed on, so a dialog that closes through done() with codes of its
    // own keeps more than two answers apart.
    return dialog.exec();
}

void WidgetPrompts::beep()
{
    QApplication::beep();
}
