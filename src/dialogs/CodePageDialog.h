#pragma once
// The code-page dialog, "Kodowanie": the source code page, the destination code page and
// whether the META line's charset changes too. The dialog has no behaviour of its own; the
// code-page command presets it and reads it after it closes.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QPushButton;

class CodePageDialog : public QDialog {
    Q_OBJECT
public:
    explicit CodePageDialog(QWidget *parent = nullptr);

    // Presets the lists for a document of the given code page; the check box is checked.
    void preset(int codePage);
    // The code page chosen as source (item 3 gives 255) and as destination.
    int sourceCodePage() const;
    int destinationCodePage() const;
    bool changeCharset() const;

private:
    QComboBox *m_sourceBox = nullptr;      // "Windows-1250", "ISO-8859-2", "UTF-8", "niezdefiniowane"
    QComboBox *m_destinationBox = nullptr; // "Windows-1250", "ISO-8859-2", "UTF-8"
    QCheckBox *m_changeCharsetBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
