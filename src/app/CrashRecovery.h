#pragma once
// Crash recovery: while a document has unsaved changes, a copy of its text is written to
// the recovery folder a moment after typing pauses, and every few seconds while typing goes
// on (copied on this thread, written by a worker, atomically). Saving the document, undoing
// back to its saved state or closing it removes the copy; a clean exit leaves none. Copies
// that cannot be written (a full or closed folder) are tried again, and the status bar
// says that the changes are not protected until a copy is written again. At start, the
// copies of runs that ended abnormally are offered back in one question.

#include "app/RecoveryCopySchedule.h"
#include "app/RecoveryFolder.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

class QLabel;
class MainWindow;
class DocumentView;

class CrashRecovery : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    // Lives as long as the window (its child). Tests give short times or a clock of their own.
    explicit CrashRecovery(MainWindow *window, const QString &folder = recoveryFolderPath(),
                           const RecoveryTiming &timing = {}, Clock clock = {});
    ~CrashRecovery() override;

    // Offers the copies left by runs that ended abnormally; returns how many documents
    // were restored.
    int offerLeftCopies();
    // Takes the copies of the documents changed since their last copy now, without waiting.
    void writeDueCopies();
    // Takes the copies when the clock says they are due (what the timer does).
    void keepSchedule();
    // Waits until the worker has written and removed everything it was given, and takes
    // note of the copies that failed.
    void waitForWorker();

private:
    struct Tracked {
        int id = 0;
        bool due = false;     // changed since its copy was taken
        bool hasCopy = false;
        int writes = 0;       // copies given to the worker; the last one's result counts
    };
    void track(DocumentView *form);
    void noteChange(DocumentView *form);
    void noteWritten(int id, int write, bool written);
    void removeCopy(int id);
    void scheduleNext();
    bool hasUnsavedChanges() const;
    void prepareSpare(qint64 size);
    void keepSpare(QByteArray text);
    void showUnprotected(bool unprotected);

    MainWindow *m_window;
    RecoverySession m_session;
    RecoveryCopySchedule m_schedule;
    Clock m_clock;
    QThreadPool m_worker; // one thread: copies are written and removed in the order given
    QTimer m_timer;
    QLabel *m_unprotected = nullptr; // the status bar's warning, made when first needed
    // Memory for the next copy, kept while changes go on: one copy's worth of the largest
    // changed document.
    QByteArray m_spare;
    bool m_preparing = false; // the worker makes m_spare
    int m_writing = 0;        // copies given to the worker and not yet back
    QHash<DocumentView *, Tracked> m_forms;
    int m_nextId = 1;
};
