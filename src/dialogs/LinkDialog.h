#pragma once
// The link dialog "Wstaw odnośnik": a target (typed, picked from the targets used in this
// run or chosen as a file), a hint and a target window; builds one A element around the
// selected text of the active document.

#include "dialogs/InsertMarkupDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class LinkDialog : public InsertMarkupDialog {
    Q_OBJECT
public:
    explicit LinkDialog(QWidget *parent = nullptr);

    // The one link dialog of the run, made on its first use as a child of mainWindow.
    static LinkDialog &instance(QWidget *mainWindow);

    QComboBox *ComboBox1;    // HREF, with the targets used in this run
    QPushButton *WinButton1; // "P&rzeglądaj..."
    QLineEdit *Edit1;        // the link text
    QLineEdit *Edit2;        // the hint, written as ALT
    QComboBox *ComboBox2;    // TARGET
    QCheckBox *CheckBox1;    // backslashes to slashes; kept between openings

protected:
    void prepareFirstShow() override { resetFields(); }
    // Lists the target among those used in this run, then builds the element.
    QString buildFragment() override;

private:
    // The selected text becomes the link text, and a mail link when it holds an at sign.
    void resetFields();
    void WinButton1Click();
};
