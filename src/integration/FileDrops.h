#pragma once
// Files dropped on the main window from a file manager open as documents, wherever they
// land (the editor's text included, which would otherwise take them as text).

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

// The local files a drag carries, in order; folders and remote addresses are left out.
QStringList droppedLocalFiles(const QMimeData *data);

class FileDropHandler : public QObject {
    Q_OBJECT
public:
    // Watches the drags over the window and its children; open gets the files of a drop,
    // after the drop has finished.
    FileDropHandler(QWidget *window, std::function<void(const QStringList &)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void(const QStringList &)> m_open;
};
