/*
 * Extends the search dialog by one labelled history box and carries its text and history to and
 * from LastSearch. Both overrides call the base class first, which handles the shared fields, and
 * then add the replacement's own.
 */
#include "dialogs/ReplaceDialog.h"

#include "dialogs/HistoryBox.h"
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
    // addTextRow also enters this box in the base class's list, so SearchDialog::accept() updates
    // its history too and no override is needed here.
    m_replaceTextBox = createHistoryBox(this, QStringLiteral("replaceTextBox"));
    m_replaceTextLabel->setBuddy(m_replaceTextBox);
    // The second text row pushes the options, the direction and the buttons down.
    addTextRow(m_replaceTextLabel, m_replaceTextBox);
}

void ReplaceDialog::loadFrom(const LastSearch &search)
{
    SearchDialog::loadFrom(search);
    setHistoryItems(m_replaceTextBox, SearchHistory::split(search.replacementHistory), search.replacement);
}

void ReplaceDialog::storeInto(LastSearch &search) const
{
    SearchDialog::storeInto(search);
    search.replacement = m_replaceTextBox->currentText();
    search.replacementHistory = SearchHistory::join(historyItems(m_replaceTextBox));
}
