#include "integration/FileDrops.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

QStringList droppedLocalFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString file = url.toLocalFile();
        if (!QFileInfo(file).isDir())
            files << file;
    }
    return files;
}

FileDropHandler::FileDropHandler(QWidget *window, std::function<void(const QStringList &)> open)
    : QObject(window), m_window(window), m_open(std::move(open))
{
    // The window takes drops anywhere; its children get them first, hence the filter on the
    // application, which sees them before any child does.
    m_window->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

bool FileDropHandler::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != m_window && !m_window->isAncestorOf(widget)))
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList files = droppedLocalFiles(drop->mimeData());
    if (files.isEmpty())
        return false; // text and remote addresses go where they would have gone
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Opened once the drop is over: a message about a file must not hold up the file
        // manager's drag.
        QMetaObject::invokeMethod(this, [this, files]() { m_open(files); }, Qt::QueuedConnection);
    }
    return true;
}
