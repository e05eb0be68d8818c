#include "dialogs/PictureFile.h"

#include "dialogs/MetafilePicture.h"
#include "encoding/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// Reads a picture file; a metafile through its SVG form.
class PictureReader {
public:
    explicit PictureReader(const QString &fileName)
    {
        if (std::optional<QByteArray> svg = metafileAsSvg(fileName)) {
            m_svg.setData(*svg);
            m_svg.open(QIODevice::ReadOnly);
            m_reader.setDevice(&m_svg);
            m_reader.setFormat("svg");
        } else if (openRegularFile(fileName, m_file).isEmpty()) {
            m_reader.setDevice(&m_file);
            // A file whose name says one format and whose bytes another is still read.
            m_reader.setDecideFormatFromContent(true);
        }
        m_reader.setAutoTransform(true);
    }
    QImageReader &reader() { return m_reader; }

private:
    QBuffer m_svg;
    QFile m_file; // only a regular file: a FIFO or a device is never read
    QImageReader m_reader;
};

} // namespace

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
