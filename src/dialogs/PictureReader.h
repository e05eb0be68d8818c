#pragma once
// Reads a picture file; a metafile through its SVG form. Only a regular file is read: a
// FIFO or a device never is.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QString>

class PictureReader {
public:
    explicit PictureReader(const QString &fileName);
    QImageReader &reader() { return m_reader; }

private:
    QBuffer m_svg;
    QFile m_file;
    QImageReader m_reader;
};
