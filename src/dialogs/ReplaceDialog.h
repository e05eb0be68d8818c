#pragma once
// The replace dialog: the search dialog with a replacement text and its history below
// the search text.

#include "dialogs/SearchDialog.h"

class ReplaceDialog : public SearchDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget *parent = nullptr);

    void loadFrom(const LastSearch &search) override;
    void storeInto(LastSearch &search) const override;

private:
    QLabel *m_replaceTextLabel = nullptr;
    QComboBox *m_replaceTextBox = nullptr;
};
