#pragma once
// Crash recovery: while a document has unsaved changes, a copy of its text is written to
// the recovery folder a moment after typing pauses (copied on this thread, written by a
// worker, atomically). Saving the document, undoing back to its saved state or closing it
// removes the copy; a clean exit leaves none. At start, the copies of runs that ended
// abnormally are offered back in one question.

#include "app/RecoveryFolder.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

class TMainForm;
class TEditorForm;

class CrashRecovery : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window (its child); pauseMs: how long typing must rest before a
    // copy is taken.
    explicit CrashRecovery(TMainForm *window, const QString &folder = recoveryFolderPath(), int pauseMs = 2000);
    ~CrashRecovery() override;

    // Offers the copies left by runs that ended abnormally; returns how many documents
    // were restored.
    int offerLeftCopies();
    // Takes the copies that are due now (what the pause does), without waiting.
    void writeDueCopies();
    // Waits until the worker has written and removed everything it was given.
    void waitForWorker();

private:
    struct Tracked {
        int id = 0;
        bool due = false;     // changed since its copy was taken
        bool hasCopy = false;
    };
    void track(TEditorForm *form);
    void noteChange(TEditorForm *form);
    void removeCopy(int id);

    TMainForm *m_window;
    RecoverySession m_session;
    QThreadPool m_worker; // one thread: copies are written and removed in the order given
    QTimer m_pause;
    QHash<TEditorForm *, Tracked> m_forms;
    int m_nextId = 1;
};
