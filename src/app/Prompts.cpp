/*
 * Puts the program's modal questions behind the Prompts interface, so that callers reach them
 * through prompts() and another implementation can take their place. WidgetPrompts answers with
 * Qt's own dialogs and turns a cancelled one into an empty optional or false. setPrompts switches
 * the implementation for all later calls of prompts(), and qtFilterList converts the file filters
 * both file dialogs use.
 */
#include "app/Prompts.h"

#include "app/ListedFont.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QPrintDialog>

namespace {

class WidgetPrompts final : public Prompts {
public:
    QMessageBox::StandardButton ask(QWidget *parent, const QString &caption, const QString &text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(icon, caption, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        // For standard buttons exec() returns the value of the button pressed, which makes the
        // cast valid.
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
        // The flag tells an accepted empty text from a cancelled dialog, as getText returns an
        // empty string in both cases.
        bool ok = false;
        const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, initial, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QString> openFileName(QWidget *parent, const OpenDialogRequest &request) override
    {
        QFileDialog dialog(parent, QObject::tr("Otwórz"), request.folder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // The folder must exist; the file need not (it then opens as a new document).
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList filters = qtFilterList(request.filter);
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: a value of 2 selects filters.at(1). A value outside the list
        // leaves the dialog's own choice.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QString> saveFileName(QWidget *parent, const SaveDialogRequest &request) override
    {
        QFileDialog dialog(parent, QObject::tr("Zapisz jako"), request.folder);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(qtFilterList(request.filter));
        // Qt appends this suffix to a name entered without one.
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QColor> color(QWidget *parent, const QColor &initial) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        // A cancelled colour dialog returns an invalid colour.
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }

    std::optional<QFont> font(QWidget *parent, const QFont &initial) override
    {
        // No effects section: only family, style and size can be chosen. Qt's dialog has
        // no option for that; its underline and strike-out boxes sit in one group box.
        QFontDialog dialog(fontWithListedFamily(initial), parent);
        // The search for check boxes below works only on Qt's own dialog, whose parts are child
        // widgets; a native one has none to hide.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        for (QCheckBox *effect : dialog.findChildren<QCheckBox *>())
            if (qobject_cast<QGroupBox *>(effect->parentWidget()))
                effect->parentWidget()->hide();
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        QFont chosen = dialog.selectedFont();
        // The hidden boxes still carry the initial font's effects, so an underlined initial font
        // would come back underlined without this.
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
    // Created on the first call that needs it, and kept until the program ends.
    static WidgetPrompts instance;
    return instance;
}

// Not owned: whoever installs a replacement must keep it alive until another one or null is set.
Prompts *installed = nullptr;

} // namespace

Prompts &prompts()
{
    return installed ? *installed : widgetPrompts();
}

// Null brings the widget dialogs back.
void setPrompts(Prompts *replacement)
{
    installed = replacement;
}

// Reads the filter as description and pattern pairs separated by bars. "HTML|*.htm;*.html|All|*.*"
// gives "HTML (*.htm *.html)" and "All (*.*)". An empty filter gives an empty list.
QStringList qtFilterList(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // The bound i + 1 drops a last part that has no partner, such as the empty one after a closing
    // bar.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i);
        QString patterns = parts.at(i + 1);
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Passing both strings to one arg() call fills the places in a single pass, so a "%2"
        // inside the description stays as it is.
        result << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return result;
}
