#include "dialogs/PictureFile.h"

#include <QImageReader>

namespace {

void Prepare(QImageReader &reader)
{
    reader.setAutoTransform(true);
    // A file whose name says one format and whose bytes another is still read.
    reader.setDecideFormatFromContent(true);
}

} // namespace

QImage ReadPicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    QImageReader reader(fileName);
    Prepare(reader);
    return reader.read();
}

PictureThumbnail ReadPictureThumbnail(const QString &fileName, int edge)
{
    if (fileName.isEmpty())
        return {};
    QImageReader reader(fileName);
    Prepare(reader);
    // The square box fits a turned picture as well as an upright one.
    QSize size = reader.size();
    if (size.isValid() && (size.width() > edge || size.height() > edge))
        reader.setScaledSize(size.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    PictureThumbnail thumbnail{reader.read(), {}};
    if (thumbnail.image.isNull())
        return {};
    if (!size.isValid())
        size = thumbnail.image.size();
    else if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    thumbnail.pictureSize = size;
    return thumbnail;
}
