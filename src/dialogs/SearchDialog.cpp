#include "dialogs/SearchDialog.h"

#include "dialogs/DialogWindow.h"
#include "dialogs/OkCancelButtons.h"
#include "dialogs/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void setItems(QComboBox *box, const QStringList &items, const QString &editText)
{
    box->clear();
    box->addItems(items);
    box->setEditText(editText);
}

} // namespace

QComboBox *SearchDialog::createHistoryBox(QWidget *parent, const QString &name)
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

SearchDialog::SearchDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TextSearchDialog"));
    setWindowTitle(QStringLiteral("Znajdź tekst"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("&Znajdź:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cbSearchText = createHistoryBox(this, QStringLiteral("cbSearchText"));
    Label1->setBuddy(cbSearchText);
    historyBoxes << cbSearchText;

    textRows = new QGridLayout;
    textRows->addWidget(Label1, 0, 0);
    textRows->addWidget(cbSearchText, 0, 1);
    textRows->setColumnStretch(1, 1);

    gbSearchOptions = new QGroupBox(QStringLiteral("Ustawienia"), this);
    gbSearchOptions->setObjectName(QStringLiteral("gbSearchOptions"));
    auto makeOption = [this](const char *name, const QString &text) {
        auto *box = new QCheckBox(text, gbSearchOptions);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    cbSearchCaseSensitive = makeOption("cbSearchCaseSensitive", QStringLiteral("Wielkość &liter"));
    cbSearchWholeWords = makeOption("cbSearchWholeWords", QStringLiteral("Tylko &całe słowa"));
    cbSearchFromCursor = makeOption("cbSearchFromCursor", QStringLiteral("Od pozycji &kursora"));
    cbSearchSelectedOnly = makeOption("cbSearchSelectedOnly", QStringLiteral("&Tylko zaznaczenie"));
    auto *optionsLayout = new QVBoxLayout(gbSearchOptions);
    optionsLayout->addWidget(cbSearchCaseSensitive);
    optionsLayout->addWidget(cbSearchWholeWords);
    optionsLayout->addWidget(cbSearchFromCursor);
    optionsLayout->addWidget(cbSearchSelectedOnly);
    optionsLayout->addStretch(1);

    rgSearchDirection = new QGroupBox(QStringLiteral("Kierunek"), this);
    rgSearchDirection->setObjectName(QStringLiteral("rgSearchDirection"));
    rbSearchForward = new QRadioButton(QStringLiteral("&Naprzód"), rgSearchDirection);
    rbSearchForward->setObjectName(QStringLiteral("rbSearchForward"));
    rbSearchBackward = new QRadioButton(QStringLiteral("&Wstecz"), rgSearchDirection);
    rbSearchBackward->setObjectName(QStringLiteral("rbSearchBackward"));
    rbSearchForward->setChecked(true);
    auto *directionLayout = new QVBoxLayout(rgSearchDirection);
    directionLayout->addWidget(rbSearchForward);
    directionLayout->addWidget(rbSearchBackward);
    directionLayout->addStretch(1);

    auto *groups = new QHBoxLayout;
    groups->addWidget(gbSearchOptions, 3);
    groups->addWidget(rgSearchDirection, 2);

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    btnOK = okCancel.ok;
    btnCancel = okCancel.cancel;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRows);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // A fixed-size dialog window: the layout decides the size once.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFixedSizeDialogFrame(*this);
}

void SearchDialog::loadFrom(const LastSearch &search)
{
    (search.Backwards ? rbSearchBackward : rbSearchForward)->setChecked(true);
    cbSearchCaseSensitive->setChecked(search.MatchCase);
    cbSearchWholeWords->setChecked(search.WholeWords);
    cbSearchFromCursor->setChecked(search.FromCaret);
    cbSearchSelectedOnly->setChecked(search.SelectionOnly);
    setItems(cbSearchText, SearchHistory::split(search.TextHistory), search.Text);
}

void SearchDialog::storeInto(LastSearch &search) const
{
    search.Backwards = rbSearchBackward->isChecked();
    search.MatchCase = cbSearchCaseSensitive->isChecked();
    search.FromCaret = cbSearchFromCursor->isChecked();
    search.SelectionOnly = cbSearchSelectedOnly->isChecked();
    search.WholeWords = cbSearchWholeWords->isChecked();
    search.Text = cbSearchText->currentText();
    search.TextHistory = SearchHistory::join(itemsOf(cbSearchText));
}

void SearchDialog::accept()
{
    for (QComboBox *box : std::as_const(historyBoxes)) {
        const QString text = box->currentText();
        if (text.isEmpty())
            continue;
        setItems(box, SearchHistory::addEntry(itemsOf(box), text), text);
    }
    QDialog::accept();
}
