#pragma once
// The image dialog's preview: the picture drawn at its natural size from the top-left
// corner, cut off at the preview's edges.

#include <QFrame>
#include <QImage>

class PicturePreview : public QFrame {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget *parent = nullptr);

    // Loads the picture; on failure the preview is empty and false is returned.
    bool loadFromFile(const QString &fileName);
    void clear();
    // The picture's size in pixels; 0 by 0 when the preview holds none.
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
