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


    // Shows a picture file in the preview and fills in its name (relative to the document,
    // as a URL path) and its size.
    void showPicture(const QString &fileName);

    // The picture file dialog's filter.
    static QString pictureFilter();

protected:
    // The selected text becomes the alternative text; the other fields start empty.
    void prepareFirstShow() override;
    QString buildFragment() override;

private:
    // "&Przeglądaj...": a picture file chosen with a preview is shown and its name filled in.
    void choosePicture();

    QLineEdit *m_fileNameField; // SRC
    QPushButton *m_browseButton;
    QLineEdit *m_altField;
    QGroupBox *m_attributesGroup;
    QLineEdit *m_widthField;
    QLineEdit *m_heightField;
    QLineEdit *m_verticalSpaceField;   // VSPACE
    QLineEdit *m_horizontalSpaceField; // HSPACE
    QLineEdit *m_borderField;
    QComboBox *m_alignmentBox;
    PicturePreview *m_preview;
    QCheckBox *m_slashesBox; // backslashes to slashes; kept between openings
};
