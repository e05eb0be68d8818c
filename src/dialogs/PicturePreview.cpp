/*
 * Keeps one QImage that loading replaces and clearing drops, each followed by update(), and paints
 * it unscaled inside the frame.
 */
#include "dialogs/PicturePreview.h"

#include "dialogs/PictureFile.h"

#include <QPainter>

PicturePreview::PicturePreview(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

bool PicturePreview::loadFromFile(const QString &fileName)
{
    // The old picture is given up even when the new one cannot be read.
    m_picture = readPicture(fileName);
    update();
    return !m_picture.isNull();
}

void PicturePreview::clear()
{
    m_picture = QImage();
    update();
}

QSize PicturePreview::pictureSize() const
{
    return m_picture.isNull() ? QSize(0, 0) : m_picture.size();
}

void PicturePreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    // Without the clip a large picture would paint over the frame's border.
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), m_picture);
}
