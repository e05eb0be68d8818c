#include "dialogs/ImageDialog.h"

#include "dialogs/Prompts.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/PicturePreview.h"
#include "html/ImageTag.h"
#include "html/RelativeFileName.h"
#include "html/UrlPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

QLineEdit *NamedEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A label whose accelerator focuses buddy.
QLabel *BuddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace

ImageDialog::ImageDialog(QWidget *parent) : InsertMarkupDialog(parent)
{
    setObjectName(QStringLiteral("AddGraphForm"));
    setWindowTitle(QStringLiteral("Wstaw grafikę"));

    Edit1 = NamedEdit(this, "Edit1");
    WinButton1 = createBrowseButton(QStringLiteral("&Przeglądaj..."));
    Edit2 = NamedEdit(this, "Edit2");
    // The selected text comes in whole, however long.
    Edit2->setMaxLength(std::numeric_limits<int>::max());

    GroupBox1 = new QGroupBox(QStringLiteral("Atrybuty pliku &graficznego"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Edit3 = NamedEdit(GroupBox1, "Edit3");
    Edit4 = NamedEdit(GroupBox1, "Edit4");
    Edit5 = NamedEdit(GroupBox1, "Edit5");
    Edit6 = NamedEdit(GroupBox1, "Edit6");
    Edit7 = NamedEdit(GroupBox1, "Edit7");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(html::ImageAlignments());
    auto *attributes = new QGridLayout(GroupBox1);
    const QList<std::pair<QString, QWidget *>> fields = {
        {QStringLiteral("&Szerokość"), Edit3},        {QStringLiteral("W&ysokość"), Edit4},
        {QStringLiteral("O&dstęp w pionie"), Edit5},   {QStringLiteral("Ods&tęp w poziomie"), Edit6},
        {QStringLiteral("&Ramka"), Edit7},             {QStringLiteral("Wyrównani&e"), ComboBox1}};
    // Two columns of fields, each under its label.
    for (int i = 0; i < fields.size(); ++i) {
        const int row = (i / 2) * 2, column = i % 2;
        attributes->addWidget(BuddyLabel(fields[i].first, fields[i].second), row, column);
        attributes->addWidget(fields[i].second, row + 1, column);
    }
    attributes->setHorizontalSpacing(12);
    GroupBox1->setFocusProxy(Edit3);

    CheckBox1 = new QCheckBox(QStringLiteral("Zamień w nazwie pliku znaki \\ na /"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);

    AdvPicture1 = new PicturePreview(this);
    AdvPicture1->setObjectName(QStringLiteral("AdvPicture1"));
    AdvPicture1->setFixedSize(233, 273);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(Edit1, 1);
    fileRow->addWidget(WinButton1);
    auto *left = new QVBoxLayout;
    left->addWidget(BuddyLabel(QStringLiteral("&Nazwa pliku"), Edit1));
    left->addLayout(fileRow);
    left->addWidget(BuddyLabel(QStringLiteral("&Opis"), Edit2));
    left->addWidget(Edit2);
    left->addWidget(GroupBox1);
    left->addWidget(CheckBox1);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(AdvPicture1);
    right->addStretch(1);
    right->addLayout(createButtonRow());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // A fixed-size window, larger only when the fonts need more room.
    setFixedSize(QSize(530, 344).expandedTo(minimumSizeHint()));
    setFixedSizeDialogFrame(*this);

    connect(WinButton1, &QPushButton::clicked, this, &ImageDialog::WinButton1Click);
}

ImageDialog &ImageDialog::instance(QWidget *mainWindow)
{
    static QPointer<ImageDialog> form;
    if (!form)
        form = new ImageDialog(mainWindow);
    return *form;
}

QString ImageDialog::pictureFilter()
{
    return QStringLiteral(
        "Wszystkie obrazy (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.gif;*.png;*.svg;*.webp)"
        "|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.gif;*.png;*.svg;*.webp|"
        "Obrazy JPEG (*.jpg)|*.jpg|"
        "Obrazy JPEG (*.jpeg)|*.jpeg|"
        "Bitmapy (*.bmp)|*.bmp|"
        "Icony (*.ico)|*.ico|"
        "Metapliki rozszerzone (*.emf)|*.emf|"
        "Metapliki (*.wmf)|*.wmf|"
        "Obrazy GIF (*.gif)|*.gif|"
        "Obrazy PNG (*.png)|*.png|"
        "Obrazy SVG (*.svg)|*.svg|"
        "Obrazy WebP (*.webp)|*.webp|"
        "Wszystkie pliki (*.*)|*.*|");
}

void ImageDialog::prepareFirstShow()
{
    Edit2->setText(Fragment);
    for (QLineEdit *edit : {Edit3, Edit4, Edit5, Edit6, Edit1})
        edit->clear();
    Edit7->setText(QStringLiteral("0"));
    ComboBox1->setCurrentIndex(-1);
    // Nothing chosen yet: the preview shows no earlier picture either.
    AdvPicture1->clear();
    Edit1->selectAll();
    Edit1->setFocus();
}

void ImageDialog::WinButton1Click()
{
    OpenDialogRequest request;
    request.folder = browseFolder();
    request.filter = pictureFilter();
    request.picturePreview = true;
    if (const std::optional<QString> chosen = prompts().openFileName(this, request)) {
        rememberChosenFile(*chosen);
        showPicture(*chosen);
    }
}

void ImageDialog::showPicture(const QString &fileName)
{
    const bool loaded = AdvPicture1->loadFromFile(fileName);
    Edit1->setText(html::fileNameAsUrlPath(html::RelativeFileName(DocumentFileName, fileName)));
    // A picture that could not be read has no size to write.
    const QSize size = AdvPicture1->pictureSize();
    Edit3->setText(loaded ? QString::number(size.width()) : QString());
    Edit4->setText(loaded ? QString::number(size.height()) : QString());
    Edit2->selectAll();
    Edit2->setFocus();
}

QString ImageDialog::buildFragment()
{
    html::ImageTagFields fields;
    fields.source = Edit1->text();
    fields.border = Edit7->text();
    fields.width = Edit3->text();
    fields.height = Edit4->text();
    fields.verticalSpace = Edit5->text();
    fields.horizontalSpace = Edit6->text();
    fields.alternativeText = Edit2->text();
    fields.alignment = ComboBox1->currentText();
    fields.slashes = CheckBox1->isChecked();
    return html::BuildImageTag(fields);
}
