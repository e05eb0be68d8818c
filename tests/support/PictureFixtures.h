#pragma once
// Small picture files made by the tests themselves, all of them red or with one rectangle.

#include <QByteArray>
#include <QImage>
#include <QString>

// A GIF whose codes are all literals of one byte each, written without a compressor.
QByteArray RedGif(int width, int height);
// A placeable Windows metafile of width by height pixels with one rectangle.
QByteArray RectangleWmf(int width, int height);
// An enhanced metafile whose bounds are width by height pixels, with one rectangle.
QByteArray RectangleEmf(int width, int height);
QImage RedPicture(int width, int height);

// Writes a picture of the given size in a format: "png", "jpeg", "bmp", "webp" (through
// Qt), "gif", "svg", "wmf", "emf", or "broken emf" (a metafile header and nonsense);
// creates the folder. False when it could not.
bool WritePicture(const QString &path, const QByteArray &format, int width, int height);
