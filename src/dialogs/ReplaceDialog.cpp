#include "dialogs/ReplaceDialog.h"

#include "dialogs/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

ReplaceDialog::ReplaceDialog(QWidget *parent)
    : SearchDialog(parent)
{
    setObjectName(QStringLiteral("TextReplaceDialog"));
    setWindowTitle(QStringLiteral("Znajdź i zastąp tekst"));

    Label2 = new QLabel(QStringLiteral("Za&stąp:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cbReplaceText = createHistoryBox(this, QStringLiteral("cbReplaceText"));
    Label2->setBuddy(cbReplaceText);
    historyBoxes << cbReplaceText;
    // The second text row pushes the options, the direction and the buttons down.
    textRows->addWidget(Label2, 1, 0);
    textRows->addWidget(cbReplaceText, 1, 1);
    setTabOrder(cbSearchText, cbReplaceText);
    setTabOrder(cbReplaceText, cbSearchCaseSensitive);
}

void ReplaceDialog::loadFrom(const LastSearch &search)
{
    SearchDialog::loadFrom(search);
    cbReplaceText->clear();
    cbReplaceText->addItems(SearchHistory::split(search.ReplacementHistory));
    cbReplaceText->setEditText(search.Replacement);
}

void ReplaceDialog::storeInto(LastSearch &search) const
{
    SearchDialog::storeInto(search);
    search.Replacement = cbReplaceText->currentText();
    QStringList items;
    for (int i = 0; i < cbReplaceText->count(); ++i)
        items << cbReplaceText->itemText(i);
    search.ReplacementHistory = SearchHistory::join(items);
}
