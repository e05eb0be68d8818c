#pragma once
// Receives, while it lives, the file:// addresses that the program hands to the desktop's
// "open" (QDesktopServices::openUrl), so that tests start no real program.

#include <QList>
#include <QObject>
#include <QUrl>

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};
