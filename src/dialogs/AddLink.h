#pragma once
// The link dialog "Wstaw odnośnik": a target (typed, picked from the targets used in this
// run or chosen as a file), a hint and a target window; builds one A element around the
// selected text of the active document.

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TAddLinkForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddLinkForm(QWidget *parent = nullptr);

    // The one link dialog of the run, made on its first use as a child of mainWindow.
    static TAddLinkForm &instance(QWidget *mainWindow);

    // Opens the dialog for a document: the selected text becomes the link text;
    // documentFileName is the document's full name (empty when untitled). Returns the
    // finished element, or nothing when the dialog was cancelled.
    std::optional<QString> Execute(const QString &selection, const QString &documentFileName);

    // Confirming builds the element first.
    void accept() override;

    QComboBox *ComboBox1;    // HREF, with the targets used in this run
    QPushButton *WinButton1; // "P&rzeglądaj..."
    QLineEdit *Edit1;        // the link text
    QLineEdit *Edit2;        // the hint, written as ALT
    QComboBox *ComboBox2;    // TARGET
    QCheckBox *CheckBox1;    // backslashes to slashes; kept between openings
    QPushButton *Button1;    // "&Wstaw"
    QPushButton *Button2;    // "&Anuluj"

private:
    void ResetFields();
    void WinButton1Click();
    void Button1Click();

    QString Fragment;
    QString DocumentFileName;
};
