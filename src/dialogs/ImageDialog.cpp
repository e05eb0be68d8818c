/*
 * Builds the window for inserting a picture and turns its fields into one image tag. The base
 * class drives it: askForMarkup() stores the selection and document name, prepareFirstShow()
 * resets the fields from them, and confirming calls buildFragment(). In between, the browse button
 * leads through choosePicture() to showPicture(), which fills in name and size from a file. The
 * widgets live as long as the dialog, so whatever prepareFirstShow() does not reset carries over
 * to the next opening.
 */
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

QLineEdit *createField(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A label whose accelerator focuses buddy.
QLabel *createBuddyLabel(const QString &text, QWidget *buddy)
{
    // The label gets the same parent as its field, so labels of the attribute fields belong to the
    // group box and the others to the dialog. The buddy must therefore have its parent before this
    // call.
    auto *label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace

ImageDialog::ImageDialog(QWidget *parent) : InsertMarkupDialog(parent)
{
    setObjectName(QStringLiteral("imageDialog"));
    setWindowTitle(QStringLiteral("Wstaw grafikę"));

    m_fileNameField = createField(this, "fileNameField");
    m_browseButton = createBrowseButton(QStringLiteral("&Przeglądaj..."));
    m_altField = createField(this, "altField");
    // The selected text comes in whole, however long.
    m_altField->setMaxLength(std::numeric_limits<int>::max());

    m_attributesGroup = new QGroupBox(QStringLiteral("Atrybuty pliku &graficznego"), this);
    m_attributesGroup->setObjectName(QStringLiteral("attributesGroup"));
    m_widthField = createField(m_attributesGroup, "widthField");
    m_heightField = createField(m_attributesGroup, "heightField");
    m_verticalSpaceField = createField(m_attributesGroup, "verticalSpaceField");
    m_horizontalSpaceField = createField(m_attributesGroup, "horizontalSpaceField");
    m_borderField = createField(m_attributesGroup, "borderField");
    m_alignmentBox = new QComboBox(m_attributesGroup);
    m_alignmentBox->setObjectName(QStringLiteral("alignmentBox"));
    m_alignmentBox->addItems(html::ImageAlignments());
    auto *attributes = new QGridLayout(m_attributesGroup);
    // The order here decides the place in the grid: neighbouring pairs share a row, so width
    // stands beside height and the two spacings beside each other.
    const QList<std::pair<QString, QWidget *>> fields = {
        {QStringLiteral("&Szerokość"), m_widthField},        {QStringLiteral("W&ysokość"), m_heightField},
        {QStringLiteral("O&dstęp w pionie"), m_verticalSpaceField},   {QStringLiteral("Ods&tęp w poziomie"), m_horizontalSpaceField},
        {QStringLiteral("&Ramka"), m_borderField},             {QStringLiteral("Wyrównani&e"), m_alignmentBox}};
    // Two columns of fields, each under its label.
    for (int i = 0; i < fields.size(); ++i) {
        // Each pair of fields takes two grid rows, labels above and fields below. Index 3, the
        // horizontal spacing, gives row 2 and column 1: its label goes to row 2 and its field to
        // row 3.
        const int row = (i / 2) * 2, column = i % 2;
        attributes->addWidget(createBuddyLabel(fields[i].first, fields[i].second), row, column);
        attributes->addWidget(fields[i].second, row + 1, column);
    }
    attributes->setHorizontalSpacing(12);
    // Focus given to the group as a whole is passed on to its first field.
    m_attributesGroup->setFocusProxy(m_widthField);

    m_slashesBox = new QCheckBox(QStringLiteral("Zamień w nazwie pliku znaki \\ na /"), this);
    m_slashesBox->setObjectName(QStringLiteral("slashesBox"));
    // Set only here and not in prepareFirstShow(), so the user's choice outlasts a single opening.
    m_slashesBox->setChecked(true);

    m_preview = new PicturePreview(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(233, 273);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileNameField, 1);
    fileRow->addWidget(m_browseButton);
    auto *left = new QVBoxLayout;
    left->addWidget(createBuddyLabel(QStringLiteral("&Nazwa pliku"), m_fileNameField));
    left->addLayout(fileRow);
    left->addWidget(createBuddyLabel(QStringLiteral("&Opis"), m_altField));
    left->addWidget(m_altField);
    left->addWidget(m_attributesGroup);
    left->addWidget(m_slashesBox);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_preview);
    right->addStretch(1);
    // The base class constructor has already created both buttons; this only places them.
    right->addLayout(createButtonRow());

    // The layout has to be complete before the size is fixed below, because minimumSizeHint() is
    // computed from its contents.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // A fixed-size window, larger only when the fonts need more room.
    setFixedSize(QSize(530, 344).expandedTo(minimumSizeHint()));
    setFixedSizeDialogFrame(*this);

    connect(m_browseButton, &QPushButton::clicked, this, &ImageDialog::choosePicture);
}

QString ImageDialog::pictureFilter()
{
    // Captions and pattern lists alternate, separated by bars. A picture format appears three
    // times over: in the caption and in the patterns of the first entry, and as an entry of its
    // own. A new format needs all of these to be offered consistently.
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
    // At this point fragment() is still the selection; the finished tag replaces it only on
    // confirming.
    m_altField->setText(fragment());
    for (QLineEdit *edit : {m_widthField, m_heightField, m_verticalSpaceField, m_horizontalSpaceField, m_fileNameField})
        edit->clear();
    // The border is the one attribute that starts with a value, so an untouched dialog passes 0 on
    // to the tag builder.
    m_borderField->setText(QStringLiteral("0"));
    // No entry is selected, so currentText() is empty and buildFragment() passes on an empty
    // alignment unless the user picks one.
    m_alignmentBox->setCurrentIndex(-1);
    // Nothing chosen yet: the preview shows no earlier picture either.
    m_preview->clear();
    m_fileNameField->selectAll();
    m_fileNameField->setFocus();
}

void ImageDialog::choosePicture()
{
    OpenDialogRequest request;
    request.folder = browseFolder();
    request.filter = pictureFilter();
    request.picturePreview = true;
    // Cancelling the file dialog yields no value and leaves the fields and the preview as they
    // were.
    if (const std::optional<QString> chosen = prompts().openFileName(this, request)) {
        // This folder becomes the starting point of the next file dialog only while the document
        // is untitled; otherwise the document's own folder is used.
        rememberChosenFile(*chosen);
        showPicture(*chosen);
    }
}

void ImageDialog::showPicture(const QString &fileName)
{
    // Loading comes first because the size below is read from the preview. The result affects only
    // width and height: the file name is filled in even when the picture cannot be read.
    const bool loaded = m_preview->loadFromFile(fileName);
    m_fileNameField->setText(html::fileNameAsUrlPath(html::RelativeFileName(documentFileName(), fileName)));
    // A picture that could not be read has no size to write.
    const QSize size = m_preview->pictureSize();
    // For an 800 by 600 picture the fields become 800 and 600. After a failed load both are
    // emptied, so the size of a picture chosen earlier does not stay beside the new name.
    m_widthField->setText(loaded ? QString::number(size.width()) : QString());
    m_heightField->setText(loaded ? QString::number(size.height()) : QString());
    // The description is the next thing to enter; with its text selected, typing replaces it.
    m_altField->selectAll();
    m_altField->setFocus();
}

// Passes the fields on as typed, without checking that sizes are numbers or that a file name is
// present. The slash option travels as a flag, so the file name field itself is not changed here.
QString ImageDialog::buildFragment()
{
    html::ImageTagFields fields;
    fields.source = m_fileNameField->text();
    fields.border = m_borderField->text();
    fields.width = m_widthField->text();
    fields.height = m_heightField->text();
    fields.verticalSpace = m_verticalSpaceField->text();
    fields.horizontalSpace = m_horizontalSpaceField->text();
    fields.alternativeText = m_altField->text();
    fields.alignment = m_alignmentBox->currentText();
    fields.slashes = m_slashesBox->isChecked();
    return html::BuildImageTag(fields);
}
