#pragma once
// The image dialog "Wstaw grafikę": a picture file (chosen with a preview, or typed), its
// size and the other IMG attributes; builds one IMG tag for the active document.

#include "dialogs/InsertMarkupDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class PicturePreview;

class ImageDialog : public InsertMarkupDialog {
    Q_OBJECT
public:
    explicit ImageDialog(QWidget *parent = nullptr);

    // The one image dialog of the run, made on its first use as a child of mainWindow.
    static ImageDialog &instance(QWidget *mainWindow);

    // Shows a picture file in the preview and fills in its name (relative to the document,
    // as a URL path) and its size.
    void showPicture(const QString &fileName);

    // The picture file dialog's filter.
    static QString pictureFilter();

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
    PicturePreview *AdvPicture1;
    QCheckBox *CheckBox1;    // backslashes to slashes; kept between openings

protected:
    // The selected text becomes the alternative text; the other fields start empty.
    void prepareFirstShow() override;
    QString buildFragment() override;

private:
    void WinButton1Click();
};
