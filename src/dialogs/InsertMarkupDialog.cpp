/*
 * Runs the shared course of a dialog that turns a selection into mark-up. askForMarkup() stores
 * its arguments, lets the derived class fill its fields and runs the dialog; accept() replaces the
 * stored selection with the built mark-up, which askForMarkup() then returns. Derived constructors
 * place the buttons made here through createButtonRow().
 */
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
    m_insertButton = buttons.ok;
    m_insertButton->setObjectName(QStringLiteral("insertButton"));
    m_insertButton->setText(QStringLiteral("&Wstaw"));
    m_cancelButton = buttons.cancel;
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setText(QStringLiteral("&Anuluj"));
}

std::optional<QString> InsertMarkupDialog::askForMarkup(const QString &selection, const QString &documentFileName)
{
    // Both values must be stored before prepareFirstShow(), which reads them through the
    // accessors.
    m_documentFileName = documentFileName;
    m_fragment = selection;
    // The lists belong to the derived class and do not exist yet in this class's constructor, so
    // the filter is installed here. Repeating it on each opening is harmless, as Qt does not
    // register the same filter twice.
    for (QComboBox *list : findChildren<QComboBox *>())
        list->installEventFilter(this);
    prepareFirstShow();
    if (prompts().runDialog(*this) != QDialog::Accepted)
        return std::nullopt;
    return m_fragment;
}

void InsertMarkupDialog::accept()
{
    m_fragment = buildFragment();
    QDialog::accept();
}

bool InsertMarkupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An editable list's inline completion would take Enter for itself and put back a
    // completion from before the field was filled; Enter confirms what the fields show.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's Enter carries the keypad modifier, which is masked out before the
        // comparison. With Shift, Ctrl or Alt held, neither key counts and the list handles it as
        // usual.
        const bool enter = (key->key() == Qt::Key_Return && key->modifiers() == Qt::NoModifier)
            || (key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
        if (enter) {
            m_insertButton->click();
            // Returning true keeps the key from the list, whose completion would otherwise still
            // act on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QHBoxLayout *InsertMarkupDialog::createButtonRow()
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_insertButton);
    row->addWidget(m_cancelButton);
    return row;
}

QPushButton *InsertMarkupDialog::createBrowseButton(const QString &caption)
{
    auto *button = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")), caption, this);
    button->setObjectName(QStringLiteral("browseButton"));
    button->setAutoDefault(false);
    return button;
}

QString InsertMarkupDialog::browseFolder() const
{
    return m_documentFileName.isEmpty() ? m_lastChosenFolder : QFileInfo(m_documentFileName).absolutePath();
}

void InsertMarkupDialog::rememberChosenFile(const QString &fileName)
{
    m_lastChosenFolder = QFileInfo(fileName).absolutePath();
}
