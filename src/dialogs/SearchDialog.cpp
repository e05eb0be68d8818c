/*
 * Builds the search dialog and moves its state to and from a LastSearch: loadFrom fills the
 * controls and storeInto reads them back. The history boxes are also kept in m_historyBoxes, which
 * accept() walks to add each shown text to its history before the dialog closes. A derived dialog
 * adds further text rows through addTextRow, which places them under the existing ones and enters
 * them in that list.
 */
#include "dialogs/SearchDialog.h"

#include "dialogs/DialogWindow.h"
#include "dialogs/OkCancelButtons.h"
#include "dialogs/LastSearch.h"
#include "dialogs/HistoryBox.h"
#include "dialogs/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SearchDialog::SearchDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("searchDialog"));
    setWindowTitle(QStringLiteral("Znajdź tekst"));
    setModal(true);

    m_searchTextLabel = new QLabel(QStringLiteral("&Znajdź:"), this);
    m_searchTextLabel->setObjectName(QStringLiteral("searchTextLabel"));
    m_searchTextBox = createHistoryBox(this, QStringLiteral("searchTextBox"));
    m_searchTextLabel->setBuddy(m_searchTextBox);
    // Must be in the list before any addTextRow call, which takes the last entry as its
    // predecessor in the tab order.
    m_historyBoxes << m_searchTextBox;

    m_textRows = new QGridLayout;
    m_textRows->addWidget(m_searchTextLabel, 0, 0);
    m_textRows->addWidget(m_searchTextBox, 0, 1);
    // Extra width goes to the text boxes, not to the labels.
    m_textRows->setColumnStretch(1, 1);

    m_optionsGroup = new QGroupBox(QStringLiteral("Ustawienia"), this);
    m_optionsGroup->setObjectName(QStringLiteral("optionsGroup"));
    auto makeOption = [this](const char *name, const QString &text) {
        auto *box = new QCheckBox(text, m_optionsGroup);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    m_matchCaseBox = makeOption("matchCaseBox", QStringLiteral("Wielkość &liter"));
    m_wholeWordsBox = makeOption("wholeWordsBox", QStringLiteral("Tylko &całe słowa"));
    m_fromCursorBox = makeOption("fromCursorBox", QStringLiteral("Od pozycji &kursora"));
    m_selectionOnlyBox = makeOption("selectionOnlyBox", QStringLiteral("&Tylko zaznaczenie"));
    auto *optionsLayout = new QVBoxLayout(m_optionsGroup);
    optionsLayout->addWidget(m_matchCaseBox);
    optionsLayout->addWidget(m_wholeWordsBox);
    optionsLayout->addWidget(m_fromCursorBox);
    optionsLayout->addWidget(m_selectionOnlyBox);
    optionsLayout->addStretch(1);

    m_directionGroup = new QGroupBox(QStringLiteral("Kierunek"), this);
    m_directionGroup->setObjectName(QStringLiteral("directionGroup"));
    // The common parent makes the two radio buttons exclusive, so loadFrom need only check one and
    // storeInto need only read m_backwardButton.
    m_forwardButton = new QRadioButton(QStringLiteral("&Naprzód"), m_directionGroup);
    m_forwardButton->setObjectName(QStringLiteral("forwardButton"));
    m_backwardButton = new QRadioButton(QStringLiteral("&Wstecz"), m_directionGroup);
    m_backwardButton->setObjectName(QStringLiteral("backwardButton"));
    m_forwardButton->setChecked(true);
    auto *directionLayout = new QVBoxLayout(m_directionGroup);
    directionLayout->addWidget(m_forwardButton);
    directionLayout->addWidget(m_backwardButton);
    // Keeps the two buttons at the top when the taller options group beside them sets the height.
    directionLayout->addStretch(1);

    auto *groups = new QHBoxLayout;
    groups->addWidget(m_optionsGroup, 3);
    groups->addWidget(m_directionGroup, 2);

    // The OK button is connected to QDialog::accept, which is virtual, so a click reaches the
    // override below.
    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    m_okButton = okCancel.ok;
    m_cancelButton = okCancel.cancel;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_textRows);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // A fixed-size dialog window: the layout decides the size once.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFixedSizeDialogFrame(*this);
}

void SearchDialog::addTextRow(QLabel *label, QComboBox *box)
{
    // Row 0 holds the search text, so the first added row is 1 and the next 2.
    const int row = m_textRows->rowCount();
    m_textRows->addWidget(label, row, 0);
    m_textRows->addWidget(box, row, 1);
    // Links the new box between the last text box and the first option. Without this, a box
    // created after the buttons would come after them in the tab order. The list is extended only
    // afterwards, since constLast() must still be the previous box here.
    setTabOrder(m_historyBoxes.constLast(), box);
    setTabOrder(box, m_matchCaseBox);
    m_historyBoxes << box;
}

void SearchDialog::loadFrom(const LastSearch &search)
{
    (search.backwards ? m_backwardButton : m_forwardButton)->setChecked(true);
    m_matchCaseBox->setChecked(search.matchCase);
    m_wholeWordsBox->setChecked(search.wholeWords);
    m_fromCursorBox->setChecked(search.fromCaret);
    m_selectionOnlyBox->setChecked(search.selectionOnly);
    // LastSearch keeps the history in joined form; split here and join in storeInto convert
    // between that and the box's items.
    setHistoryItems(m_searchTextBox, SearchHistory::split(search.textHistory), search.text);
}

// Writes only the fields this dialog shows; the replacement fields are left as they were.
void SearchDialog::storeInto(LastSearch &search) const
{
    search.backwards = m_backwardButton->isChecked();
    search.matchCase = m_matchCaseBox->isChecked();
    search.fromCaret = m_fromCursorBox->isChecked();
    search.selectionOnly = m_selectionOnlyBox->isChecked();
    search.wholeWords = m_wholeWordsBox->isChecked();
    search.text = m_searchTextBox->currentText();
    search.textHistory = SearchHistory::join(historyItems(m_searchTextBox));
}

void SearchDialog::accept()
{
    // Cancelling does not come through here, so it leaves the histories alone. storeInto saves the
    // items the boxes hold at that moment, so it must run after this for the accepted text to be
    // among them.
    for (QComboBox *box : std::as_const(m_historyBoxes))
        addShownTextToHistory(box);
    QDialog::accept();
}
