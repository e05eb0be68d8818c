#include "dialogs/HistoryBox.h"

#include "dialogs/SearchHistory.h"

#include <QComboBox>
#include <QCompleter>

QComboBox *createHistoryBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // The history is maintained by the dialog itself when it is confirmed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(280);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Completion from the history must keep the letter case the user typed.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return box;
}

QStringList historyItems(const QComboBox *box)
{
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void setHistoryItems(QComboBox *box, const QStringList &items, const QString &editText)
{
    box->clear();
    box->addItems(items);
    box->setEditText(editText);
}

void addShownTextToHistory(QComboBox *box)
{
    const QString text = box->currentText();
    if (!text.isEmpty())
        setHistoryItems(box, SearchHistory::addEntry(historyItems(box), text), text);
}
