#include "app/DiskWatch.h"

#include "dialogs/DiskChangeQuestion.h"
#include "dialogs/Prompts.h"
#include "document/Document.h"
#include "document/DocumentList.h"
#include "editor/EditorWidget.h"
#include "document/DocumentView.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

namespace {

// A change is looked at a moment after it is reported: programs write files in several
// steps, and some replace a file by removing it first.
constexpr int kSettleMs = 300;

QList<QPointer<DocumentView>> documentViews(const DocumentList &documents)
{
    QList<QPointer<DocumentView>> views;
    for (int i = 0; i < documents.count(); ++i)
        if (const auto document = documents.at(i); document && document->hasView())
            views << document->view();
    return views;
}

} // namespace

DiskWatch::DiskWatch(QWidget *window, DocumentList &documents) : QObject(window), m_window(window), m_documents(documents)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DiskWatch::checkNow);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        m_reported.insert(path);
        scheduleCheck(kSettleMs);
    });
    // Folders are watched only where a document's file is missing: one made there again is
    // looked at as a changed file is.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this]() { scheduleCheck(kSettleMs); });
    window->installEventFilter(this);
    // Documents name their files when they are read or written; the watch follows them
    // once the current work is done.
    connect(&documents, &DocumentList::fileRecorded, this,
            [this]() { followDocuments(false); }, Qt::QueuedConnection);
}

bool DiskWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        scheduleCheck(0);
    return QObject::eventFilter(watched, event);
}

void DiskWatch::scheduleCheck(int delayMs)
{
    if (!m_timer.isActive() || m_timer.remainingTime() > delayMs)
        m_timer.start(delayMs);
}

void DiskWatch::followDocuments(bool force)
{
    QStringList names;
    for (int i = 0; i < m_documents.count(); ++i)
        if (const auto document = m_documents.at(i); document && !document->fileName().isEmpty())
            names << document->fileName();
    if (!force && names == m_followed)
        return;
    m_followed = names;
    const QStringList watched = m_watcher.files();
    const QSet<QString> wanted(names.cbegin(), names.cend());
    for (const QString &path : watched)
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    QSet<QString> folders; // of the files that are missing
    for (const QString &path : wanted) {
        if (QFileInfo::exists(path)) {
            if (!watched.contains(path))
                m_watcher.addPath(path);
        } else {
            folders.insert(QFileInfo(path).absolutePath());
        }
    }
    const QStringList watchedFolders = m_watcher.directories();
    for (const QString &folder : watchedFolders)
        if (!folders.contains(folder))
            m_watcher.removePath(folder);
    for (const QString &folder : std::as_const(folders))
        if (!watchedFolders.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
}

void DiskWatch::checkNow()
{
    // The questions below run event loops, in which activation may ask for another check.
    if (m_checking) {
        m_checkAgain = true;
        return;
    }
    // Not over another modal window (a file dialog, a message): once it has closed.
    if (QApplication::activeModalWidget()) {
        scheduleCheck(kSettleMs);
        return;
    }
    m_checking = true;
    const QSet<QString> reported = std::exchange(m_reported, {});
    // A file replaced or removed is no longer watched: watch its name again.
    for (const QString &path : reported)
        m_watcher.removePath(path);

    struct Found {
        QPointer<DocumentView> form;
        DiskFileStamp current;
    };
    QList<Found> changed;
    QList<ChangedFile> changedFiles;
    QStringList removedNames;
    for (const QPointer<DocumentView> &form : documentViews(m_documents)) {
        const QString fileName = form->document() ? form->document()->fileName() : QString();
        const DocumentView::DiskState &disk = form->diskState();
        if (fileName.isEmpty() || fileName != disk.path)
            continue;
        const DiskCheck check = checkDiskFile(disk.seen, fileName, reported.contains(fileName));
        switch (check.change) {
        case DiskChange::None:
            form->setSeenDiskStamp(check.current);
            break;
        case DiskChange::Removed:
            // Said once: the document keeps its text, now unsaved.
            form->setSeenDiskStamp(check.current);
            form->text().setModifiedUntilSaved();
            removedNames << QDir::toNativeSeparators(fileName);
            break;
        case DiskChange::Changed:
            changed << Found{form, check.current};
            changedFiles << ChangedFile{QDir::toNativeSeparators(fileName), form->editorWidget()->isModified()};
            break;
        }
    }

    if (!removedNames.isEmpty())
        prompts().tell(m_window, QStringLiteral("Uwaga"), removedFilesMessage(removedNames), QMessageBox::Warning);
    if (!changed.isEmpty()) {
        if (changed.size() == 1)
            changed.constFirst().form->showEditor();
        const DiskQuestion question = diskChangeQuestion(changedFiles);
        const auto answer = prompts().ask(m_window, question.caption, question.text, QMessageBox::Question,
                                          question.buttons, question.defaultButton);
        const QList<bool> reload = filesToReload(changedFiles, answer);
        for (qsizetype i = 0; i < changed.size(); ++i) {
            DocumentView *form = changed.at(i).form;
            if (!form)
                continue; // closed meanwhile
            QString error;
            if (!reload.at(i)) {
                form->setSeenDiskStamp(changed.at(i).current);
            } else if (!form->reloadFromDisk(&error)) {
                form->setSeenDiskStamp(changed.at(i).current);
                prompts().tell(m_window, QStringLiteral("Błąd odczytu"),
                               QStringLiteral("Nie można wczytać pliku „%1”.\r\n\r\n%2")
                                   .arg(changedFiles.at(i).name, error),
                               QMessageBox::Critical);
            }
        }
    }
    followDocuments(true);
    m_checking = false;
    if (std::exchange(m_checkAgain, false))
        scheduleCheck(0);
}
