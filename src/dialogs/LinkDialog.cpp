/*
 * Builds the window for inserting a link and turns its fields into one link element. On each
 * opening the base class calls resetFields() through prepareFirstShow(); the browse button may
 * then replace the target with a file's name, and confirming calls buildFragment(). The entries of
 * the target list are never cleared, so targets gather there while the dialog object lives.
 */
#include "dialogs/LinkDialog.h"

#include "dialogs/HistoryBox.h"
#include "dialogs/Prompts.h"
#include "dialogs/DialogWindow.h"
#include "html/LinkElement.h"
#include "html/RelativeFileName.h"
#include "html/UrlPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

QComboBox *createEditableList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // This must come before the completer is touched below: a combo box has one only once it is
    // editable.
    box->setEditable(true);
    // The dialog keeps the list itself: Enter confirms the dialog and adds nothing.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completion from the list keeps the letter case the user typed.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->addItems(items);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

} // namespace

LinkDialog::LinkDialog(QWidget *parent) : InsertMarkupDialog(parent)
{
    setObjectName(QStringLiteral("linkDialog"));
    setWindowTitle(QStringLiteral("Wstaw odnośnik"));

    m_targetField = createEditableList(this, "targetField", html::InitialLinkTargets());
    m_browseButton = createBrowseButton(QStringLiteral("P&rzeglądaj..."));
    m_linkTextField = new QLineEdit(this);
    m_linkTextField->setObjectName(QStringLiteral("linkTextField"));
    // The selected text comes in whole, however long.
    m_linkTextField->setMaxLength(std::numeric_limits<int>::max());
    m_hintField = new QLineEdit(this);
    m_hintField->setObjectName(QStringLiteral("hintField"));
    m_windowField = createEditableList(this, "windowField", html::LinkWindows());
    m_slashesBox = new QCheckBox(QStringLiteral("&Zamieniaj w nazwie elementu docelowego znaki \\ na /"), this);
    m_slashesBox->setObjectName(QStringLiteral("slashesBox"));
    // Not touched by resetFields(), so the user's choice carries over to the next opening.
    m_slashesBox->setChecked(true);

    auto *grid = new QGridLayout;
    const auto addRow = [this, grid](int row, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    // The target list and the browse button are wrapped in one widget so that they fill a single
    // grid cell. The label's buddy is then this wrapper, and the focus proxy below hands the
    // accelerator's focus on to the list.
    auto *targetRow = new QWidget(this);
    auto *targetLayout = new QHBoxLayout(targetRow);
    // Without this the wrapper's own margins would set the target field in from the fields of the
    // other rows.
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->addWidget(m_targetField, 1);
    targetLayout->addWidget(m_browseButton);
    targetRow->setFocusProxy(m_targetField);
    addRow(0, QStringLiteral("&Element docelowy"), targetRow);
    addRow(1, QStringLiteral("&Treść odnośnika"), m_linkTextField);
    addRow(2, QStringLiteral("&Podpowiedź"), m_hintField);
    addRow(3, QStringLiteral("&Okno docelowe"), m_windowField);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_slashesBox);
    layout->addStretch(1);
    layout->addLayout(createButtonRow());
    // A fixed-size window, larger only when the fonts need more room.
    setFixedSize(QSize(335, 229).expandedTo(minimumSizeHint()));
    setFixedSizeDialogFrame(*this);

    connect(m_browseButton, &QPushButton::clicked, this, &LinkDialog::chooseTargetFile);
}

void LinkDialog::resetFields()
{
    m_linkTextField->setText(fragment());
    // The edit text is set without adding an entry; the list grows only when the dialog is
    // confirmed.
    m_targetField->setEditText(html::ProposedLinkTarget(fragment()));
    m_hintField->clear();
    // An editable list can show typed text that matches no entry, so both the selection and the
    // text are cleared.
    m_windowField->setCurrentIndex(-1);
    m_windowField->clearEditText();
    // With the proposed target selected, typing replaces it at once.
    m_targetField->lineEdit()->selectAll();
    m_targetField->setFocus();
}

void LinkDialog::chooseTargetFile()
{
    OpenDialogRequest request;
    request.folder = browseFolder();
    request.filter = QStringLiteral("Wszystkie pliki (*.*)|*.*|");
    const std::optional<QString> chosen = prompts().openFileName(this, request);
    if (!chosen)
        return;
    rememberChosenFile(*chosen);
    // A file that does not exist (yet) keeps its full name.
    const QString name = QFileInfo::exists(*chosen) ? html::RelativeFileName(documentFileName(), *chosen) : *chosen;
    // Either form of the name, relative or full, is converted to a URL path before it is shown.
    m_targetField->setEditText(html::fileNameAsUrlPath(name));
}

QString LinkDialog::buildFragment()
{
    // The values are matched to the structure's members by position, so this order must follow
    // their declaration: target, hint, window, link text, slash option.
    const html::LinkElementFields fields{m_targetField->currentText(), m_hintField->text(), m_windowField->currentText(),
                                         m_linkTextField->text(), m_slashesBox->isChecked()};
    const QString target = html::LinkTarget(fields);
    const QStringList targets = html::AddLinkTarget(historyItems(m_targetField), target);
    // Only entries beyond the present count are appended, which leaves the existing items and
    // their order alone. With 5 items listed and 6 returned, just index 5 is added; with 5
    // returned, nothing is. This relies on a new target coming at the end of the returned list.
    for (qsizetype i = m_targetField->count(); i < targets.size(); ++i)
        m_targetField->addItem(targets.at(i));
    return html::BuildLinkElement(fields);
}
