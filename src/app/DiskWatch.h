#pragma once
// Watches the files of the open documents for changes made by other programs: when a
// watcher reports one (a file that is missing is watched through its folder, so that one
// made again counts as changed), and whenever the main window is activated (watchers miss
// changes on network and removable disks). Changed files are offered to load again in one
// question, removed ones reported in one message.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

class DocumentList;
class QWidget;

class DiskWatch : public QObject {
    Q_OBJECT
public:
    // Watches while window lives; its activation starts a check.
    DiskWatch(QWidget *window, DocumentList &documents);

    // Compares every document with its file now, asking what the changes call for.
    void checkNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleCheck(int delayMs);
    // Keeps the watcher on the files of the open documents.
    void followDocuments(bool force);

    QWidget *m_window;
    DocumentList &m_documents;
    QFileSystemWatcher m_watcher;
    QTimer m_timer;
    QStringList m_followed;  // the document files as last followed
    QSet<QString> m_reported; // files the watcher reported since the last check
    bool m_checking = false;
    bool m_checkAgain = false;
};
