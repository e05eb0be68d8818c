#pragma once
// The image dialog "Wstaw grafikę": a picture file (chosen with a preview, or typed), its
// size and the other IMG attributes; builds one IMG tag for the active document.

#include <QDialog>
#include <QPointer>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TPicturePreview;

class TAddGraphForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddGraphForm(QWidget *parent = nullptr);

    // The one image dialog of the run, made on its first use as a child of mainWindow.
    static TAddGraphForm &instance(QWidget *mainWindow);

    // Opens the dialog for a document: the selected text becomes the alternative text;
    // documentFileName is the document's full name (empty when untitled). Returns the
    // finished tag, or nothing when the dialog was cancelled.
    std::optional<QString> Execute(const QString &selection, const QString &documentFileName);

    // Shows a picture file in the preview and fills in its name, relative to the
    // document, and its size.
    void ShowPicture(const QString &fileName);

    // The picture file dialog's filter.
    static QString PictureFilter();

    // Confirming builds the tag first.
    void accept() override;

    QLineEdit *Edit1;        // SRC
    QPushButton *WinButton1; // "&Przeglądaj..."
    QLineEdit *Edit2;        // ALT
    QGroupBox *GroupBox1;
    QLineEdit *Edit3;        // WIDTH
    QLineEdit *Edit4;        // HEIGHT
    QLineEdit *Edit5;        // VSPACE
    QLineEdit *Edit6;        // HSPACE
    QLineEdit *Edit7;        // BORDER
    QComboBox *ComboBox1;    // ALIGN
    TPicturePreview *AdvPicture1;
    QCheckBox *CheckBox1;    // backslashes to slashes; kept between openings
    QPushButton *Button1;    // "&Wstaw"
    QPushButton *Button2;    // "&Anuluj"

private:
    void FormShow();
    void WinButton1Click();
    void Button1Click();

    QString Fragment;
    QString DocumentFileName;
};
