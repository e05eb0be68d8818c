#pragma once
// Pictures read for the image dialog's previews: every format Qt's image plug-ins read
// (JPEG, PNG, GIF, BMP, ICO, SVG at its default size, WebP, ...) and Windows metafiles
// (EMF, WMF, through their SVG form); the first frame of an animation, turned upright as
// a photo's orientation mark says (as browsers show it).

#include <QImage>
#include <QSize>
#include <QString>

// The picture at its natural size; a null image when the file cannot be read as one.
QImage readPicture(const QString &fileName);

struct PictureThumbnail {
    QImage image;      // null when the file cannot be read as a picture
    QSize pictureSize; // the picture's natural size
};

// The picture scaled down, keeping its proportions, to fit into a square of edge pixels;
// never scaled up. Large pictures are decoded at the smaller size where the format can.
PictureThumbnail readPictureThumbnail(const QString &fileName, int edge);
