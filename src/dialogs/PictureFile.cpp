/*
 * Decodes a picture through PictureReader, either whole or as a thumbnail that also reports the
 * natural size.
 */
#include "dialogs/PictureFile.h"

#include "dialogs/PictureReader.h"

QImage readPicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    PictureReader picture(fileName);
    return picture.reader().read();
}

PictureThumbnail readPictureThumbnail(const QString &fileName, int edge)
{
    if (fileName.isEmpty())
        return {};
    PictureReader picture(fileName);
    QImageReader &reader = picture.reader();
    // The square box fits a turned picture as well as an upright one.
    QSize size = reader.size();
    // With edge 200, 4000x3000 becomes 200x150; 4000x10 would become 200x0, so expandedTo makes it
    // 200x1.
    if (size.isValid() && (size.width() > edge || size.height() > edge))
        reader.setScaledSize(size.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    PictureThumbnail thumbnail{reader.read(), {}};
    if (thumbnail.image.isNull())
        return {};
    // The reader's size is taken before the turn, so it is transposed; a decoded image is already
    // turned.
    if (!size.isValid())
        size = thumbnail.image.size();
    else if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    thumbnail.pictureSize = size;
    return thumbnail;
}
