#include "PictureFixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>

// A GIF whose codes are all literals of one byte each (a clear code before every 126),
// so that it can be written without a compressor. Colour 1 is red.
QByteArray RedGif(int width, int height)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) { gif.append(char(value & 0xFF)).append(char(value >> 8)); };
    word(width);
    word(height);
    gif.append(char(0x86)).append(char(0)).append(char(0)); // 128-entry global colour table
    for (int i = 0; i < 128; ++i)
        gif.append(i == 1 ? QByteArray("\xFF\x00\x00", 3) : QByteArray(3, '\0'));
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    gif.append(char(7)); // minimum code size: codes are 8 bits
    QByteArray codes;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 126 == 0)
            codes.append(char(0x80)); // clear
        codes.append(char(1));
    }
    codes.append(char(0x81)); // end of information
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0)).append(';');
    return gif;
}

// A placeable Windows metafile of width by height pixels (96 units an inch) with one
// rectangle in it.
QByteArray RectangleWmf(int width, int height)
{
    QByteArray placeable;
    QDataStream head(&placeable, QIODevice::WriteOnly);
    head.setByteOrder(QDataStream::LittleEndian);
    head << quint32(0x9AC6CDD7) << quint16(0) << qint16(0) << qint16(0) << qint16(width) << qint16(height)
         << quint16(96) << quint32(0);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + 2 * i);
    head << checksum;

    QByteArray records;
    QDataStream body(&records, QIODevice::WriteOnly);
    body.setByteOrder(QDataStream::LittleEndian);
    body << quint32(7) << quint16(0x041B) << qint16(height - 10) << qint16(width - 10) << qint16(10) << qint16(10);
    body << quint32(3) << quint16(0); // end of file
    QByteArray header;
    QDataStream metafile(&header, QIODevice::WriteOnly);
    metafile.setByteOrder(QDataStream::LittleEndian);
    metafile << quint16(1) << quint16(9) << quint16(0x0300) << quint32((18 + records.size()) / 2) << quint16(0)
             << quint32(7) << quint16(0);
    return placeable + header + records;
}

// An enhanced metafile whose bounds are width by height pixels, with one rectangle.
QByteArray RectangleEmf(int width, int height)
{
    QByteArray records;
    QDataStream body(&records, QIODevice::WriteOnly);
    body.setByteOrder(QDataStream::LittleEndian);
    body << quint32(43) << quint32(24) << qint32(10) << qint32(10) << qint32(width - 10) << qint32(height - 10);
    body << quint32(14) << quint32(20) << quint32(0) << quint32(16) << quint32(20); // end of file
    QByteArray header;
    QDataStream metafile(&header, QIODevice::WriteOnly);
    metafile.setByteOrder(QDataStream::LittleEndian);
    metafile << quint32(1) << quint32(88) << qint32(0) << qint32(0) << qint32(width) << qint32(height)
             << qint32(0) << qint32(0) << qint32(width * 2646 / 100) << qint32(height * 2646 / 100)
             << quint32(0x464D4520) << quint32(0x10000) << quint32(88 + records.size()) << quint32(3)
             << quint16(1) << quint16(0) << quint32(0) << quint32(0) << quint32(0) << qint32(1024) << qint32(768)
             << qint32(271) << qint32(203);
    return header + records;
}

QImage RedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// Writes a red picture of the given size in the given format; false when it could not.
bool WritePicture(const QString &path, const QByteArray &format, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (format == "gif")
        return file.open(QIODevice::WriteOnly) && file.write(RedGif(width, height)) > 0;
    if (format == "wmf")
        return file.open(QIODevice::WriteOnly) && file.write(RectangleWmf(width, height)) > 0;
    if (format == "emf")
        return file.open(QIODevice::WriteOnly) && file.write(RectangleEmf(width, height)) > 0;
    if (format == "broken emf")
        return file.open(QIODevice::WriteOnly) && file.write(RectangleEmf(width, height).left(60) + QByteArray(500, '\xff')) > 0;
    if (format == "svg") {
        const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                           "<rect width=\"%1\" height=\"%2\" fill=\"#ff0000\"/></svg>")
                                .arg(width)
                                .arg(height);
        return file.open(QIODevice::WriteOnly) && file.write(svg.toUtf8()) > 0;
    }
    QImageWriter writer(path, format);
    return writer.write(RedPicture(width, height));
}
