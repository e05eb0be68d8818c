#include "app/CrashRecovery.h"

#include "app/Prompts.h"
#include "app/SharedState.h"
#include "app/frmMain.h"
#include "editor/DocumentEvents.h"
#include "editor/DocumentFileReading.h"
#include "editor/RecoveryCopy.h"
#include "editor/SynEdit.h"
#include "editor/frmEditor.h"
#include "encoding/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTabWidget> // frmEditor.h needs the complete type
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A copy holds a document's text as UTF-8, up to three bytes for each byte of its file.
constexpr qint64 LargestRecoveryCopy = 4 * LargestDocumentFile;

// Runs in the worker, which yields to the user-interface thread (Linux gives every thread
// a nice value of its own).
void writeCopyFile(const QString &path, const RecoveryCopy &copy)
{
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
    QSaveFile file(path);
    // Unbuffered, every write checked: a copy cut off by a full disk never replaces a whole one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray header = recoveryCopyHeader(copy);
    if (file.write(header) != header.size() || file.write(copy.utf8) != copy.utf8.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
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

TEditorForm *openDocumentNamed(TMainForm *window, const QString &fileName)
{
    if (!fileName.isEmpty() && EditorFactory) {
        for (int i = 0; i < EditorFactory->EditorCount(); ++i) {
            auto *editor = dynamic_cast<TEditor *>(EditorFactory->EditorAt(i).get());
            if (editor && editor->Form && editor->FileName == fileName)
                return editor->Form;
        }
    }
    auto *editor = dynamic_cast<TEditor *>(window->CreateEditor(fileName).get());
    return editor ? editor->Form.data() : nullptr;
}

// Opens the copy as a modified document carrying its original name; nothing is written
// until the user saves. A document of that file open already takes the text as one step
// that can be undone.
void restore(TMainForm *window, RecoveryCopy copy)
{
    TEditorForm *form = openDocumentNamed(window, copy.fileName);
    if (!form || !form->Editor)
        return;
    const bool fresh = form->Editor->FileName.isEmpty() && form->text().byteLength() == 0;
    form->Editor->SetFileName(copy.fileName);
    form->PickHighlighter();
    const QFont font = sharedEditorFont();
    form->Editor->SetEditorFont(font.family(), font.pointSize());
    form->replaceDocument({{std::move(copy.utf8), copy.layout}, copy.codePage}, !fresh);
    // The file as it was when the copy was taken: a save over a later change asks first.
    form->setDiskStamp(copy.fileName, copy.disk);
    form->text().setModifiedUntilSaved();
    form->RefreshCaption();
}

} // namespace

CrashRecovery::CrashRecovery(TMainForm *window, const QString &folder, int pauseMs)
    : QObject(window), m_window(window), m_session(folder)
{
    m_worker.setMaxThreadCount(1);
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &CrashRecovery::writeDueCopies);
    connect(&DocumentEvents::instance(), &DocumentEvents::formCreated, this, &CrashRecovery::track);
    if (EditorFactory)
        for (int i = 0; i < EditorFactory->EditorCount(); ++i)
            if (auto *editor = dynamic_cast<TEditor *>(EditorFactory->EditorAt(i).get()); editor && editor->Form)
                track(editor->Form);
}

CrashRecovery::~CrashRecovery()
{
    // A clean exit leaves no copies behind.
    m_pause.stop();
    for (const Tracked &tracked : std::as_const(m_forms))
        removeCopy(tracked.id);
    m_worker.waitForDone();
}

void CrashRecovery::waitForWorker()
{
    m_worker.waitForDone();
}

void CrashRecovery::track(TEditorForm *form)
{
    if (!m_session.isValid() || m_forms.contains(form))
        return;
    const int id = m_nextId++;
    m_forms.insert(form, Tracked{id});
    TSynEdit *control = form->SynEditor;
    connect(control, &TSynEdit::contentChanged, this, [this, form]() { noteChange(form); });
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
    });
    connect(form, &QObject::destroyed, this, [this, form, id]() {
        if (m_forms.take(form).hasCopy)
            removeCopy(id);
    });
}

void CrashRecovery::noteChange(TEditorForm *form)
{
    m_forms[form].due = true;
    // Restarted by every change: the copy waits for a pause in typing.
    m_pause.start();
}

void CrashRecovery::writeDueCopies()
{
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        Tracked &tracked = it.value();
        if (!std::exchange(tracked.due, false))
            continue;
        TEditorForm *form = it.key();
        if (!form->Editor || !form->SynEditor->isModified()) {
            if (std::exchange(tracked.hasCopy, false))
                removeCopy(tracked.id);
            continue;
        }
        // Only the copy of the text is taken here; the worker builds and writes the file.
        RecoveryCopy copy{form->Editor->FileName, form->Editor->GetTitle(), form->codePage(),
                          form->textLayout(),     form->diskState().loaded, form->text().utf8()};
        if (copy.fileName != form->diskState().path)
            copy.disk = {};
        tracked.hasCopy = true;
        m_worker.start([path = m_session.copyPath(tracked.id), copy = std::move(copy)]() { writeCopyFile(path, copy); });
    }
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
