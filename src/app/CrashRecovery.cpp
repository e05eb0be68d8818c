#include "app/CrashRecovery.h"

#include "dialogs/Prompts.h"
#include "app/MainWindow.h"
#include "document/DocumentList.h"
#include "editor/DocumentFileReading.h"
#include "editor/RecoveryCopy.h"
#include "editor/EditorWidget.h"
#include "document/DocumentView.h"
#include "encoding/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A copy holds a document's text as UTF-8, up to three bytes for each byte of its file.
constexpr qint64 LargestRecoveryCopy = 4 * LargestDocumentFile;

const QString UnprotectedText =
    QStringLiteral("Nie można zapisać kopii zapasowych – niezapisane zmiany nie są chronione");

qint64 steadyClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The worker yields to the user-interface thread (Linux gives every thread a nice value of
// its own).
void yieldToInterface()
{
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
}

// Runs in the worker.
bool writeCopyFile(const QString &path, const RecoveryCopy &copy)
{
    yieldToInterface();
    QSaveFile file(path);
    // Unbuffered, every write checked: a copy cut off by a full disk never replaces a whole one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray header = recoveryCopyHeader(copy);
    if (file.write(header) != header.size() || file.write(copy.utf8) != copy.utf8.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString offerText(const QList<RecoveryCopy> &copies)
{
    QStringList lines;
    for (const RecoveryCopy &copy : copies)
        lines << (copy.fileName.isEmpty()
                      ? QStringLiteral("• %1").arg(copy.title)
                      : QStringLiteral("• %1 – %2").arg(copy.title, QDir::toNativeSeparators(copy.fileName)));
    return QStringLiteral("Poprzednia praca z programem Vyn zakończyła się nieoczekiwanie. "
                          "Zachowały się kopie dokumentów z niezapisanymi zmianami:\r\n\r\n")
        + lines.join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n\r\nTak – przywróć je: otworzą się jako zmienione dokumenty, a pliki na dysku "
                         "pozostaną nietknięte, dopóki ich nie zapiszesz.\r\n"
                         "Nie – usuń kopie.\r\n"
                         "Anuluj – zdecyduj przy następnym uruchomieniu.");
}

DocumentView *openDocumentNamed(MainWindow *window, const QString &fileName)
{
    if (!fileName.isEmpty()) {
        for (int i = 0; i < window->documents().count(); ++i) {
            const auto document = window->documents().at(i);
            if (document && document->hasView() && document->fileName() == fileName)
                return document->view();
        }
    }
    return window->createDocument()->view();
}

// Opens the copy as a modified document carrying its original name; nothing is written
// until the user saves. A document of that file open already takes the text as one step
// that can be undone.
void restore(MainWindow *window, RecoveryCopy copy)
{
    DocumentView *form = openDocumentNamed(window, copy.fileName);
    if (!form || !form->document())
        return;
    const bool fresh = form->document()->fileName().isEmpty() && form->text().byteLength() == 0;
    form->document()->setFileName(copy.fileName);
    form->pickHighlighter();
    const QFont font = window->commands().editorFont();
    form->document()->setEditorFont(font.family(), font.pointSize());
    form->replaceDocument({{std::move(copy.utf8), copy.layout}, copy.codePage}, !fresh);
    // The file as it was when the copy was taken: a save over a later change asks first.
    form->setDiskStamp(copy.fileName, copy.disk);
    form->text().setModifiedUntilSaved();
    form->refreshCaption();
}

} // namespace

CrashRecovery::CrashRecovery(MainWindow *window, const QString &folder, const RecoveryTiming &timing, Clock clock)
    : QObject(window), m_window(window), m_session(folder), m_schedule(timing),
      m_clock(clock ? std::move(clock) : Clock(steadyClock))
{
    m_worker.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CrashRecovery::keepSchedule);
    DocumentList &documents = window->documents();
    connect(&documents, &DocumentList::viewCreated, this, &CrashRecovery::track);
    for (int i = 0; i < documents.count(); ++i)
        if (const auto document = documents.at(i); document && document->hasView())
            track(document->view());
}

CrashRecovery::~CrashRecovery()
{
    // A clean exit leaves no copies behind.
    m_timer.stop();
    for (const Tracked &tracked : std::as_const(m_forms))
        removeCopy(tracked.id);
    m_worker.waitForDone();
}

void CrashRecovery::waitForWorker()
{
    m_worker.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); // the worker's results
}

void CrashRecovery::track(DocumentView *form)
{
    if (m_forms.contains(form))
        return;
    const int id = m_nextId++;
    m_forms.insert(form, Tracked{id});
    EditorWidget *control = form->editorWidget();
    connect(control, &EditorWidget::contentChanged, this, [this, form]() { noteChange(form); });
    connect(control, &QsciScintilla::modificationChanged, this, [this, form](bool modified) {
        if (modified) {
            noteChange(form);
            return;
        }
        // Saved, or back at the saved state: the file holds the text.
        Tracked &tracked = m_forms[form];
        tracked.due = false;
        if (std::exchange(tracked.hasCopy, false))
            removeCopy(tracked.id);
        if (!hasUnsavedChanges())
            m_spare = QByteArray();
    });
    connect(form, &QObject::destroyed, this, [this, form, id]() {
        if (m_forms.take(form).hasCopy)
            removeCopy(id);
        if (!hasUnsavedChanges())
            m_spare = QByteArray();
    });
}

void CrashRecovery::noteChange(DocumentView *form)
{
    // Text as read from its file (a document just opened or reloaded) needs no copy, nor
    // the memory for one; while it is being read (with undo collection off) the control
    // already counts it as changed.
    EditorWidget *editor = form->editorWidget();
    if (!editor->isModified() || !editor->SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION))
        return;
    m_forms[form].due = true;
    m_schedule.changed(m_clock());
    scheduleNext();
    prepareSpare(form->text().byteLength());
}

void CrashRecovery::prepareSpare(qint64 size)
{
    // The worker makes the memory for the copy ready beforehand: new memory costs a large
    // text more than the copying, and typing must not wait for it. A copy being written
    // brings its memory back.
    if (m_spare.capacity() >= size || m_preparing || m_writing > 0)
        return;
    m_preparing = true;
    m_worker.start([this, size = size + size / 8 + 4096]() {
        yieldToInterface();
        QByteArray memory(size, '\0'); // touched, so the system has given every page already
        QMetaObject::invokeMethod(
            this,
            [this, memory = std::move(memory)]() mutable {
                m_preparing = false;
                keepSpare(std::move(memory));
            },
            Qt::QueuedConnection);
    });
}

void CrashRecovery::scheduleNext()
{
    const std::optional<qint64> due = m_schedule.dueAt();
    if (!due) {
        m_timer.stop();
        return;
    }
    m_timer.start(int(std::clamp<qint64>(*due - m_clock(), 0, std::numeric_limits<int>::max())));
}

void CrashRecovery::keepSchedule()
{
    if (m_schedule.isDue(m_clock()))
        writeDueCopies();
    else
        scheduleNext();
}

void CrashRecovery::writeDueCopies()
{
    m_schedule.copiesTaken();
    bool needed = false;
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        Tracked &tracked = it.value();
        if (!tracked.due)
            continue;
        DocumentView *form = it.key();
        if (!form->document() || !form->editorWidget()->isModified()) {
            tracked.due = false;
            if (std::exchange(tracked.hasCopy, false))
                removeCopy(tracked.id);
            continue;
        }
        // A run that started with its folder full or closed takes its lock once it can.
        if (!m_session.open()) {
            m_schedule.copyFailed(m_clock());
            showUnprotected(true);
            scheduleNext();
            return;
        }
        needed = true;
        tracked.due = false;
        // Only the copy of the text is taken here, into the memory made ready for it; the
        // worker builds and writes the file.
        RecoveryCopy copy{form->document()->fileName(), form->document()->title(), form->codePage(),
                          form->textLayout(),     form->diskState().loaded, std::exchange(m_spare, {})};
        form->text().copyUtf8(copy.utf8);
        if (copy.fileName != form->diskState().path)
            copy.disk = {};
        tracked.hasCopy = true;
        ++m_writing;
        m_worker.start([this, path = m_session.copyPath(tracked.id), copy = std::move(copy), id = tracked.id,
                        write = ++tracked.writes]() mutable {
            const bool written = writeCopyFile(path, copy);
            QMetaObject::invokeMethod(
                this,
                [this, id, write, written, text = std::move(copy.utf8)]() mutable {
                    --m_writing;
                    noteWritten(id, write, written);
                    keepSpare(std::move(text));
                },
                Qt::QueuedConnection);
        });
    }
    // Nothing unsaved is left to protect.
    if (!needed)
        showUnprotected(false);
    scheduleNext();
}

void CrashRecovery::noteWritten(int id, int write, bool written)
{
    const auto it = std::find_if(m_forms.begin(), m_forms.end(), [id](const Tracked &tracked) { return tracked.id == id; });
    // A document closed since, or a copy that a later one replaces, no longer counts.
    if (it == m_forms.end() || it->writes != write)
        return;
    if (written) {
        m_schedule.copyWritten();
    } else {
        it->due = true;
        m_schedule.copyFailed(m_clock());
    }
    showUnprotected(!written);
    scheduleNext();
}

bool CrashRecovery::hasUnsavedChanges() const
{
    return std::any_of(m_forms.cbegin(), m_forms.cend(), [](const Tracked &tracked) { return tracked.due || tracked.hasCopy; });
}

void CrashRecovery::keepSpare(QByteArray text)
{
    // Kept only while copies will be taken again.
    if (hasUnsavedChanges() && text.capacity() > m_spare.capacity())
        m_spare = std::move(text);
}

void CrashRecovery::showUnprotected(bool unprotected)
{
    if (!m_unprotected) {
        if (!unprotected)
            return;
        m_unprotected = new QLabel(UnprotectedText, m_window->statusBar());
        m_unprotected->setObjectName(QStringLiteral("recoveryWarning"));
        m_unprotected->setToolTip(UnprotectedText);
        // Takes the room the panels leave, the size panel shrunk: the window keeps its width.
        m_unprotected->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_window->statusBar()->addPermanentWidget(m_unprotected, 20);
    }
    m_unprotected->setVisible(unprotected);
}

void CrashRecovery::removeCopy(int id)
{
    m_worker.start([path = m_session.copyPath(id)]() { QFile::remove(path); });
}

int CrashRecovery::offerLeftCopies()
{
    LeftCopies left = claimLeftCopies(m_session.folder(), m_session.id());
    if (left.files.isEmpty())
        return 0;
    QList<RecoveryCopy> copies;
    QStringList offered;
    for (const QString &path : std::as_const(left.files)) {
        // Only regular files: a FIFO put in the folder must not hold up the start.
        QByteArray bytes;
        if (readRegularFile(path, LargestRecoveryCopy, bytes).isEmpty()) {
            if (auto copy = parseRecoveryCopy(bytes)) {
                copies << *copy;
                offered << path;
            }
        }
    }
    // Copies that cannot be read are kept for a later look, not offered.
    if (copies.isEmpty())
        return 0;
    const auto answer = prompts().ask(m_window, QStringLiteral("Vyn"), offerText(copies), QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return 0;
    if (answer == QMessageBox::Yes) {
        for (RecoveryCopy &copy : copies)
            restore(m_window, std::move(copy));
        // The restored documents get copies of this run before the old ones go.
        writeDueCopies();
        waitForWorker();
    }
    for (const QString &path : std::as_const(offered))
        QFile::remove(path);
    return answer == QMessageBox::Yes ? int(copies.size()) : 0;
}
