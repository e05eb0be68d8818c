#include "dialogs/Prompts.h"

#include "dialogs/FileDialogs.h"
#include "dialogs/StandardDialogs.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/FileDialogPicturePreview.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QPrintDialog>

namespace {

std::optional<QString> chosenFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

class WidgetPrompts final : public Prompts {
public:
    QMessageBox::StandardButton ask(QWidget *parent, const QString &caption, const QString &text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(icon, caption, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    void tell(QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon) override
    {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
        box.exec();
    }

    std::optional<QString> inputText(QWidget *parent, const QString &caption, const QString &prompt,
                                     const QString &initial) override
    {
        const auto dialog = makeInputDialog(parent, caption, prompt, initial);
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog->textValue();
    }

    std::optional<QString> openFileName(QWidget *parent, const OpenDialogRequest &request) override
    {
        const auto dialog = createOpenDialog(parent, request);
        if (request.picturePreview) {
            dialog->setFileMode(QFileDialog::ExistingFile);
            addPicturePreview(*dialog);
        }
        return chosenFile(*dialog);
    }

    std::optional<QString> saveFileName(QWidget *parent, const SaveDialogRequest &request) override
    {
        return chosenFile(*createSaveDialog(parent, request));
    }

    std::optional<QColor> color(QWidget *parent, const QColor &initial) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }

    std::optional<QFont> font(QWidget *parent, const QFont &initial, const QString &caption) override
    {
        const auto dialog = makeFontDialog(parent, initial);
        if (!caption.isEmpty()) {
            dialog->setWindowTitle(caption);
            dialog->setMinimumWidth(qMax(dialog->minimumSizeHint().width(), titleBarWidth(caption)));
        }
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        QFont chosen = dialog->selectedFont();
        chosen.setUnderline(false);
        chosen.setStrikeOut(false);
        return chosen;
    }

    bool printSetup(QWidget *parent, QPrinter *printer) override
    {
        // The whole document is printed: no page range, selection or current page.
        QPrintDialog dialog(printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }

    int runDialog(QDialog &dialog) override { return dialog.exec(); }

    void beep() override { QApplication::beep(); }
};

WidgetPrompts &widgetPrompts()
{
    static WidgetPrompts instance;
    return instance;
}

Prompts *installed = nullptr;

} // namespace

Prompts &prompts()
{
    return installed ? *installed : widgetPrompts();
}

void setPrompts(Prompts *replacement)
{
    installed = replacement;
}

QStringList qtFilterList(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i);
        QString patterns = parts.at(i + 1);
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return result;
}
