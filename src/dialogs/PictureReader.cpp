#include "dialogs/PictureReader.h"

#include "dialogs/MetafilePicture.h"
#include "encoding/RegularFile.h"

PictureReader::PictureReader(const QString &fileName)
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
