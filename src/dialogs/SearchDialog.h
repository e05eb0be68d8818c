#pragma once
// The search dialog: search text with its history, the four options and the direction.
// Created for one use; everything it collects is kept in LastSearch between uses.

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct LastSearch;

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget *parent = nullptr);

    // Fills the controls from the shared settings: options, direction, text and history.
    virtual void loadFrom(const LastSearch &search);
    // Reads the controls back; the histories keep their first ten entries.
    virtual void storeInto(LastSearch &search) const;

    // Confirming puts the text of every text box at the top of its history first.
    void accept() override;

    QLabel *Label1 = nullptr;
    QComboBox *cbSearchText = nullptr;
    QGroupBox *gbSearchOptions = nullptr;
    QCheckBox *cbSearchCaseSensitive = nullptr;
    QCheckBox *cbSearchWholeWords = nullptr;
    QCheckBox *cbSearchFromCursor = nullptr;
    QCheckBox *cbSearchSelectedOnly = nullptr;
    QGroupBox *rgSearchDirection = nullptr;
    QRadioButton *rbSearchForward = nullptr;   // item 0, "&Naprzód"
    QRadioButton *rbSearchBackward = nullptr;  // item 1, "&Wstecz"
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    // Grid of the text rows (label, drop-down list); a derived dialog adds rows to it.
    QGridLayout *textRows = nullptr;
    // The drop-down lists whose history is updated on OK.
    QList<QComboBox *> historyBoxes;

    static QComboBox *createHistoryBox(QWidget *parent, const QString &name);
};
