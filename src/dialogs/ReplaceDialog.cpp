#include "dialogs/ReplaceDialog.h"

#include "dialogs/LastSearch.h"
#include "dialogs/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

ReplaceDialog::ReplaceDialog(QWidget *parent)
    : SearchDialog(parent)
{
    setObjectName(QStringLiteral("replaceDialog"));
    setWindowTitle(QStringLiteral("Znajdź i zastąp tekst"));

    m_replaceTextLabel = new QLabel(QStringLiteral("Za&stąp:"), this);
    m_replaceTextLabel->setObjectName(QStringLiteral("replaceTextLabel"));
    m_replaceTextBox = createHistoryBox(this, QStringLiteral("replaceTextBox"));
    m_replaceTextLabel->setBuddy(m_replaceTextBox);
    // The second text row pushes the options, the direction and the buttons down.
    addTextRow(m_replaceTextLabel, m_replaceTextBox);
}

void ReplaceDialog::loadFrom(const LastSearch &search)
{
    SearchDialog::loadFrom(search);
    m_replaceTextBox->clear();
    m_replaceTextBox->addItems(SearchHistory::split(search.replacementHistory));
    m_replaceTextBox->setEditText(search.replacement);
}

void ReplaceDialog::storeInto(LastSearch &search) const
{
    SearchDialog::storeInto(search);
    search.replacement = m_replaceTextBox->currentText();
    QStringList items;
    for (int i = 0; i < m_replaceTextBox->count(); ++i)
        items << m_replaceTextBox->itemText(i);
    search.replacementHistory = SearchHistory::join(items);
}
