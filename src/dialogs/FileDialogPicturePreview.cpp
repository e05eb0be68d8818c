/*
 * Adds a picture label and a size label to a Qt file dialog and refreshes both whenever the
 * highlighted entry changes.
 */
#include "dialogs/FileDialogPicturePreview.h"

#include "dialogs/PictureFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr int PreviewEdge = 180;
}

void addPicturePreview(QFileDialog &dialog)
{
    // The pane relies on the grid layout of Qt's own dialog; a dialog without one is left as it
    // was.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    auto *picture = new QLabel(&dialog);
    picture->setObjectName(QStringLiteral("picturePreview"));
    // The label is 184 pixels square, leaving room for its frame around a 180 pixel thumbnail. The
    // fixed size keeps the dialog from jumping between pictures.
    picture->setFixedSize(PreviewEdge + 4, PreviewEdge + 4);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    auto *size = new QLabel(&dialog);
    size->setObjectName(QStringLiteral("picturePreviewSize"));
    size->setAlignment(Qt::AlignCenter);

    auto *pane = new QVBoxLayout;
    pane->addWidget(picture);
    pane->addWidget(size);
    pane->addStretch(1);
    // Beside the file list, which fills the grid's second row.
    grid->addLayout(pane, 1, grid->columnCount());

    QObject::connect(&dialog, &QFileDialog::currentChanged, picture, [picture, size](const QString &path) {
        // A folder or an unreadable picture yields a null image, which clears both labels. The
        // text shows the picture's own size, not that of the scaled thumbnail.
        const PictureThumbnail thumbnail =
            QFileInfo(path).isFile() ? readPictureThumbnail(path, PreviewEdge) : PictureThumbnail();
        picture->setPixmap(QPixmap::fromImage(thumbnail.image));
        const QSize natural = thumbnail.pictureSize;
        size->setText(thumbnail.image.isNull() ? QString()
                                               : QStringLiteral("%1 × %2").arg(natural.width()).arg(natural.height()));
    });
}
