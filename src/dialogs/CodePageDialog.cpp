/*
 * Builds a small fixed-size window with a source list, a destination list and a check box, and
 * translates between list rows and code page numbers. The constructor fills the lists and then
 * calls preset() so that the dialog starts in a valid state; a caller can preset it again for its
 * document, show it, and read the three getters afterwards. The row order of the lists carries
 * meaning, so entries can't be sorted or inserted freely.
 */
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
    m_sourceBox = new QComboBox(this);
    m_sourceBox->setObjectName(QStringLiteral("sourceBox"));
    m_sourceBox->addItems(codePageNames());
    // Only the source can be undefined. This entry follows the shared names as row 3, the row that
    // sourceCodePage() reports as 255.
    m_sourceBox->addItem(QStringLiteral("niezdefiniowane"));
    sourceLabel->setBuddy(m_sourceBox);

    auto *destinationLabel = new QLabel(QStringLiteral("Kodowanie docelowe"), this);
    m_destinationBox = new QComboBox(this);
    m_destinationBox->setObjectName(QStringLiteral("destinationBox"));
    m_destinationBox->addItems(codePageNames());
    destinationLabel->setBuddy(m_destinationBox);

    m_changeCharsetBox = new QCheckBox(QStringLiteral("Zmień definicję strony kodowej"), this);
    m_changeCharsetBox->setObjectName(QStringLiteral("changeCharsetBox"));
    m_changeCharsetBox->setChecked(true);

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    m_okButton = okCancel.ok;
    m_cancelButton = okCancel.cancel;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(sourceLabel);
    layout->addWidget(m_sourceBox);
    layout->addSpacing(6);
    layout->addWidget(destinationLabel);
    layout->addWidget(m_destinationBox);
    layout->addSpacing(8);
    layout->addWidget(m_changeCharsetBox);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);

    // 222 x 188 on a 96 dpi screen (Qt's logical pixels follow the device pixel ratio);
    // larger only when the system font needs more room.
    setFixedSize(QSize(222, 188).expandedTo(sizeHint()));
    // Changing window flags hides a widget that is already visible, so the frame is set here,
    // before the dialog is first shown.
    setFixedSizeDialogFrame(*this);

    preset(CodePage::Windows1250);
}

// Works in two steps: the code page gives the source row, and that row gives the suggested
// destination. The check box is ticked again even if the user cleared it the last time.
void CodePageDialog::preset(int codePage)
{
    const int sourceItem = sourceItemForCodePage(codePage);
    m_sourceBox->setCurrentIndex(sourceItem);
    m_destinationBox->setCurrentIndex(destinationPresetForSourceItem(sourceItem));
    m_changeCharsetBox->setChecked(true);
}

int CodePageDialog::sourceCodePage() const
{
    return codePageForSourceItem(m_sourceBox->currentIndex());
}

// The row itself is the result, with no translation as for the source, so the order of
// codePageNames() has to match the code page numbers.
int CodePageDialog::destinationCodePage() const
{
    return m_destinationBox->currentIndex();
}

bool CodePageDialog::changeCharset() const
{
    return m_changeCharsetBox->isChecked();
}
