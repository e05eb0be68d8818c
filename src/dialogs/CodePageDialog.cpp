#include "dialogs/CodePageDialog.h"

#include "encoding/CodePageNames.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/OkCancelButtons.h"
#include "encoding/CodePageCommand.h"
#include "encoding/CodePages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


CodePageDialog::CodePageDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("codePageDialog"));
    setWindowTitle(QStringLiteral("Kodowanie"));

    auto *sourceLabel = new QLabel(QStringLiteral("Kodowanie źródłowe"), this);
    cbSource = new QComboBox(this);
    cbSource->setObjectName(QStringLiteral("cbSource"));
    cbSource->addItems(codePageNames());
    cbSource->addItem(QStringLiteral("niezdefiniowane"));
    sourceLabel->setBuddy(cbSource);

    auto *destinationLabel = new QLabel(QStringLiteral("Kodowanie docelowe"), this);
    cbDestination = new QComboBox(this);
    cbDestination->setObjectName(QStringLiteral("cbDestination"));
    cbDestination->addItems(codePageNames());
    destinationLabel->setBuddy(cbDestination);

    chbChangeCharset = new QCheckBox(QStringLiteral("Zmień definicję strony kodowej"), this);
    chbChangeCharset->setObjectName(QStringLiteral("chbChangeCharset"));
    chbChangeCharset->setChecked(true);

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    btnOK = okCancel.ok;
    btnCancel = okCancel.cancel;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(sourceLabel);
    layout->addWidget(cbSource);
    layout->addSpacing(6);
    layout->addWidget(destinationLabel);
    layout->addWidget(cbDestination);
    layout->addSpacing(8);
    layout->addWidget(chbChangeCharset);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // 222 x 188 on a 96 dpi screen (Qt's logical pixels follow the device pixel ratio);
    // larger only when the system font needs more room.
    setFixedSize(QSize(222, 188).expandedTo(sizeHint()));
    setFixedSizeDialogFrame(*this);

    preset(CodePage::Windows1250);
}

void CodePageDialog::preset(int codePage)
{
    const int sourceItem = sourceItemForCodePage(codePage);
    cbSource->setCurrentIndex(sourceItem);
    cbDestination->setCurrentIndex(destinationPresetForSourceItem(sourceItem));
    chbChangeCharset->setChecked(true);
}

int CodePageDialog::sourceCodePage() const
{
    return codePageForSourceItem(cbSource->currentIndex());
}

int CodePageDialog::destinationCodePage() const
{
    return cbDestination->currentIndex();
}

bool CodePageDialog::changeCharset() const
{
    return chbChangeCharset->isChecked();
}
