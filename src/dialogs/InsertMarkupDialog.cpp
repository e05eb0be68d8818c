#include "dialogs/InsertMarkupDialog.h"

#include "dialogs/Prompts.h"
#include "dialogs/OkCancelButtons.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

InsertMarkupDialog::InsertMarkupDialog(QWidget *parent) : QDialog(parent)
{
    setModal(true);
    const OkCancelButtons buttons = makeOkCancelButtons(this);
    Button1 = buttons.ok;
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(QStringLiteral("&Wstaw"));
    Button2 = buttons.cancel;
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(QStringLiteral("&Anuluj"));
}

std::optional<QString> InsertMarkupDialog::Execute(const QString &selection, const QString &documentFileName)
{
    DocumentFileName = documentFileName;
    Fragment = selection;
    for (QComboBox *list : findChildren<QComboBox *>())
        list->installEventFilter(this);
    prepareFirstShow();
    if (prompts().runDialog(*this) != QDialog::Accepted)
        return std::nullopt;
    return Fragment;
}

void InsertMarkupDialog::accept()
{
    Fragment = buildFragment();
    QDialog::accept();
}

bool InsertMarkupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An editable list's inline completion would take Enter for itself and put back a
    // completion from before the field was filled; Enter confirms what the fields show.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier)
            || (key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
        if (enter) {
            Button1->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QHBoxLayout *InsertMarkupDialog::createButtonRow()
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Button1);
    row->addWidget(Button2);
    return row;
}

QPushButton *InsertMarkupDialog::createBrowseButton(const QString &caption)
{
    auto *button = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")), caption, this);
    button->setObjectName(QStringLiteral("WinButton1"));
    button->setAutoDefault(false);
    return button;
}

QString InsertMarkupDialog::browseFolder() const
{
    return DocumentFileName.isEmpty() ? m_lastChosenFolder : QFileInfo(DocumentFileName).absolutePath();
}

void InsertMarkupDialog::rememberChosenFile(const QString &fileName)
{
    m_lastChosenFolder = QFileInfo(fileName).absolutePath();
}
