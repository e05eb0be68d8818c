/*
 * Puts the Prompts interface on screen: a call that opens a dialog returns once the user has
 * closed it. The class adds no data members, so no call depends on an earlier one.
 */
#pragma once
// The prompts that show real Qt dialogs: what the program asks when no test installed its
// own answers.

#include "dialogs/Prompts.h"

class WidgetPrompts final : public Prompts {
public:
    QMessageBox::StandardButton ask(QWidget *parent, const QString &caption, const QString &text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    void tell(QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon) override;
    // An empty optional means cancelled, here and in the file, folder, colour and font prompts
    // below; an accepted empty text is still a value.
    std::optional<QString> inputText(QWidget *parent, const QString &caption, const QString &prompt,
                                     const QString &initial) override;
    std::optional<QString> openFileName(QWidget *parent, const OpenDialogRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, const SaveDialogRequest &request) override;
    std::optional<QString> folderName(QWidget *parent, const QString &caption, const QString &folder) override;
    std::optional<QColor> color(QWidget *parent, const QColor &initial) override;
    // An empty caption leaves the dialog's title as it was made.
    std::optional<QFont> font(QWidget *parent, const QFont &initial, const QString &caption) override;
    bool printSetup(QWidget *parent, QPrinter *printer) override;
    int runDialog(QDialog &dialog) override;
    void beep() override;
};
