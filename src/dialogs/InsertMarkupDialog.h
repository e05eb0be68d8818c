#pragma once
// What the image and link dialogs share: opened for the selection of a document, they
// build one piece of mark-up, which replaces the selection when "&Wstaw" is pressed.

#include <QDialog>
#include <optional>

class QHBoxLayout;
class QPushButton;

class InsertMarkupDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the dialog for a document's selection; documentFileName is the document's full
    // name (empty when untitled). Returns the finished mark-up, or nothing when cancelled.
    std::optional<QString> askForMarkup(const QString &selection, const QString &documentFileName);

    // Confirming builds the mark-up first.
    void accept() override;
    // Enter in a drop-down list confirms, as in every other field.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    explicit InsertMarkupDialog(QWidget *parent);

    // Fills the fields on every opening, from fragment() (the selected text).
    virtual void prepareFirstShow() = 0;
    // The mark-up the fields describe.
    virtual QString buildFragment() = 0;

    // "&Wstaw" and "&Anuluj" at the right.
    QHBoxLayout *createButtonRow();
    // The button that opens the file dialog; Enter never presses it.
    QPushButton *createBrowseButton(const QString &caption);
    // Where the file dialog starts: the document's folder; for an untitled document the
    // folder of the file chosen last in this dialog (empty before the first).
    QString browseFolder() const;
    void rememberChosenFile(const QString &fileName);

    // On opening the selected text; after "&Wstaw" the finished mark-up.
    const QString &fragment() const { return m_fragment; }
    // The full name of the document the dialog was opened for; empty when untitled.
    const QString &documentFileName() const { return m_documentFileName; }

private:
    QPushButton *m_insertButton; // "&Wstaw", the default button
    QPushButton *m_cancelButton; // "&Anuluj"
    QString m_fragment;
    QString m_documentFileName;
    QString m_lastChosenFolder;
};
