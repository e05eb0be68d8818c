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

protected:
    // Adds a row of a text with its history under the search text; the history is updated
    // on OK, and the text comes next in the tab order, before the options.
    void addTextRow(QLabel *label, QComboBox *box);

private:
    QLabel *m_searchTextLabel = nullptr;
    QComboBox *m_searchTextBox = nullptr;
    QGroupBox *m_optionsGroup = nullptr;
    QCheckBox *m_matchCaseBox = nullptr;
    QCheckBox *m_wholeWordsBox = nullptr;
    QCheckBox *m_fromCursorBox = nullptr;
    QCheckBox *m_selectionOnlyBox = nullptr;
    QGroupBox *m_directionGroup = nullptr;
    QRadioButton *m_forwardButton = nullptr;   // item 0, "&Naprzód"
    QRadioButton *m_backwardButton = nullptr;  // item 1, "&Wstecz"
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    // Grid of the text rows (label, drop-down list).
    QGridLayout *m_textRows = nullptr;
    // The drop-down lists whose history is updated on OK, in the order of their rows.
    QList<QComboBox *> m_historyBoxes;
};
