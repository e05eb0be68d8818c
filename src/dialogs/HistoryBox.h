#pragma once
// An editable drop-down list of the texts the user has entered (search texts, replacements),
// whose history the dialog keeps by the rules of SearchHistory.

#include <QStringList>

class QComboBox;
class QWidget;

QComboBox *createHistoryBox(QWidget *parent, const QString &name);

// The entries of the list, top first.
QStringList historyItems(const QComboBox *box);
// Fills the list and sets its text.
void setHistoryItems(QComboBox *box, const QStringList &items, const QString &editText);
// Puts the text shown at the top of the history (an empty text leaves it as it is).
void addShownTextToHistory(QComboBox *box);
