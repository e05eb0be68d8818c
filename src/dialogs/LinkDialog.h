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


protected:
    void prepareFirstShow() override { resetFields(); }
    // Lists the target among those used in this run, then builds the element.
    QString buildFragment() override;

private:
    // The selected text becomes the link text, and a mail link when it holds an at sign.
    void resetFields();
    // "P&rzeglądaj...": a file chosen becomes the target, relative to the document.
    void chooseTargetFile();

    QComboBox *m_targetField; // HREF, with the targets used in this run
    QPushButton *m_browseButton;
    QLineEdit *m_linkTextField;
    QLineEdit *m_hintField;     // written as ALT
    QComboBox *m_windowField;   // TARGET
    QCheckBox *m_slashesBox;    // backslashes to slashes; kept between openings
};
