#include "dialogs/PicturePreview.h"

#include "dialogs/PictureFile.h"

#include <QPainter>

TPicturePreview::TPicturePreview(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

bool TPicturePreview::loadFromFile(const QString &fileName)
{
    m_picture = ReadPicture(fileName);
    update();
    return !m_picture.isNull();
}

void TPicturePreview::clear()
{
    m_picture = QImage();
    update();
}

QSize TPicturePreview::pictureSize() const
{
    return m_picture.isNull() ? QSize(0, 0) : m_picture.size();
}

void TPicturePreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), m_picture);
}
