#include "dialogs/LinkDialog.h"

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

QComboBox *EditableList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // The dialog keeps the list itself: Enter confirms the dialog and adds nothing.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completion from the list keeps the letter case the user typed.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->addItems(items);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

LinkDialog::LinkDialog(QWidget *parent) : InsertMarkupDialog(parent)
{
    setObjectName(QStringLiteral("AddLinkForm"));
    setWindowTitle(QStringLiteral("Wstaw odnośnik"));

    ComboBox1 = EditableList(this, "ComboBox1", html::InitialLinkTargets());
    WinButton1 = createBrowseButton(QStringLiteral("P&rzeglądaj..."));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The selected text comes in whole, however long.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    ComboBox2 = EditableList(this, "ComboBox2", html::LinkWindows());
    CheckBox1 = new QCheckBox(QStringLiteral("&Zamieniaj w nazwie elementu docelowego znaki \\ na /"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);

    auto *grid = new QGridLayout;
    const auto addRow = [this, grid](int row, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    auto *targetRow = new QWidget(this);
    auto *targetLayout = new QHBoxLayout(targetRow);
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->addWidget(ComboBox1, 1);
    targetLayout->addWidget(WinButton1);
    targetRow->setFocusProxy(ComboBox1);
    addRow(0, QStringLiteral("&Element docelowy"), targetRow);
    addRow(1, QStringLiteral("&Treść odnośnika"), Edit1);
    addRow(2, QStringLiteral("&Podpowiedź"), Edit2);
    addRow(3, QStringLiteral("&Okno docelowe"), ComboBox2);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(CheckBox1);
    layout->addStretch(1);
    layout->addLayout(createButtonRow());
    // A fixed-size window, larger only when the fonts need more room.
    setFixedSize(QSize(335, 229).expandedTo(minimumSizeHint()));
    setFixedSizeDialogFrame(*this);

    connect(WinButton1, &QPushButton::clicked, this, &LinkDialog::WinButton1Click);
}

LinkDialog &LinkDialog::instance(QWidget *mainWindow)
{
    static QPointer<LinkDialog> form;
    if (!form)
        form = new LinkDialog(mainWindow);
    return *form;
}

void LinkDialog::resetFields()
{
    Edit1->setText(Fragment);
    ComboBox1->setEditText(html::ProposedLinkTarget(Fragment));
    Edit2->clear();
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->clearEditText();
    ComboBox1->lineEdit()->selectAll();
    ComboBox1->setFocus();
}

void LinkDialog::WinButton1Click()
{
    OpenDialogRequest request;
    request.folder = browseFolder();
    request.filter = QStringLiteral("Wszystkie pliki (*.*)|*.*|");
    const std::optional<QString> chosen = prompts().openFileName(this, request);
    if (!chosen)
        return;
    rememberChosenFile(*chosen);
    // A file that does not exist (yet) keeps its full name.
    const QString name = QFileInfo::exists(*chosen) ? html::RelativeFileName(DocumentFileName, *chosen) : *chosen;
    ComboBox1->setEditText(html::fileNameAsUrlPath(name));
}

QString LinkDialog::buildFragment()
{
    const html::LinkElementFields fields{ComboBox1->currentText(), Edit2->text(), ComboBox2->currentText(),
                                         Edit1->text(), CheckBox1->isChecked()};
    const QString target = html::LinkTarget(fields);
    const QStringList targets = html::AddLinkTarget(itemsOf(ComboBox1), target);
    for (qsizetype i = ComboBox1->count(); i < targets.size(); ++i)
        ComboBox1->addItem(targets.at(i));
    return html::BuildLinkElement(fields);
}
