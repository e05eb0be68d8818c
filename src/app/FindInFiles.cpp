/*
 * Searches the files of a folder and, for the replace command, changes what was found. The dialog
 * fills m_request, a worker thread searches the files in batches, and each result worth reporting
 * is posted to the interface thread. There m_found, m_tally and the panel are updated, which is
 * why they have no lock. When the thread ends, searchFinished() runs the continuation given to
 * startSearch(), and that is how replacing begins. Replacing takes its files from m_found but
 * looks for the occurrences in each of them again, so it works on the present text.
 */
#include "app/FindInFiles.h"

#include "app/FileIdentity.h"
#include "app/MainWindow.h"
#include "dialogs/LastSearch.h"
#include "dialogs/Prompts.h"
#include "dialogs/ReplaceQuestion.h"
#include "document/Document.h"
#include "document/DocumentList.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"
#include "editor/FolderFiles.h"
#include "editor/SciText.h"
#include "encoding/FileWriting.h"
#include "encoding/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

using Sci = QsciScintillaBase;

// How often a running search tells the panel how far it is.
constexpr qint64 ProgressEveryMs = 100;
// Files searched at once, spread over the cores; a stop ends a batch early.
constexpr int FilesPerBatch = 64;

QString listOf(const QStringList &lines)
{
    // join() puts a bullet only before the second and later lines, so the first gets its own: "a"
    // and "b" give "• a" and "• b" on two lines.
    return QStringLiteral("• ") + lines.join(QStringLiteral("\n• "));
}

} // namespace

// The panel is a child of the window, not of this object, so the window deletes it.
FindInFiles::FindInFiles(MainWindow *window) : QObject(window), m_window(window), m_panel(new FindResultsPanel(window))
{
    m_panel->hide();
    connect(m_panel, &FindResultsPanel::stopRequested, this, &FindInFiles::stop);
    connect(m_panel, &FindResultsPanel::matchActivated, this, &FindInFiles::openAt);
}

FindInFiles::~FindInFiles()
{
    // The worker posts its results to this object, so it must have ended before the object goes.
    // It is deleted here because searchFinished(), which otherwise disposes of it, can no longer
    // run.
    if (m_thread) {
        *m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

void FindInFiles::find()
{
    if (askRequest(FindInFilesDialog::Purpose::Find) == FindInFilesDialog::Find)
        startSearch({});
}

void FindInFiles::replace()
{
    const int action = askRequest(FindInFilesDialog::Purpose::Replace);
    if (action == FindInFilesDialog::Cancelled)
        return;
    // Runs from searchFinished(), when all posted results are in m_found; stopping the search
    // drops it. The action is captured by value because replace() has returned by then.
    startSearch([this, action]() {
        int occurrences = 0;
        for (const FoundFile &found : std::as_const(m_found))
            occurrences += int(found.matches.size());
        if (occurrences == 0) {
            prompts().tell(m_window, QStringLiteral("Zamień w plikach"),
                           QStringLiteral("Nie znaleziono „%1”.").arg(m_request.needle), QMessageBox::Information);
            return;
        }
        if (action == FindInFilesDialog::ReplaceWithQuestions) {
            replaceFound([this](const QString &path, const FileMatch &match, int index) {
                return askAbout(path, match, index);
            });
            return;
        }
        const QString question = QStringLiteral("Zamienić „%1” na „%2”: wystąpienia: %3, pliki: %4?")
                                     .arg(m_request.needle, m_request.replacement)
                                     .arg(occurrences)
                                     .arg(m_found.size());
        // "No" is the default button, and replacing needs an explicit "Yes". The empty function
        // passed on means that no occurrence is asked about.
        if (prompts().ask(m_window, QStringLiteral("Zamień w plikach"), question, QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            replaceFound({});
    });
}

int FindInFiles::askRequest(FindInFilesDialog::Purpose purpose)
{
    // One search at a time: m_request, m_found and m_thread belong to the running one, and a
    // second startSearch() would overwrite them.
    if (isRunning())
        return FindInFilesDialog::Cancelled;
    // Each purpose keeps its own dialog, made on first use. QPointer turns null if the dialog is
    // deleted elsewhere, and then a new one is made.
    QPointer<FindInFilesDialog> &dialog = purpose == FindInFilesDialog::Purpose::Find ? m_findDialog : m_replaceDialog;
    if (!dialog)
        dialog = new FindInFilesDialog(purpose, m_window);
    LastSearch &search = m_window->documents().lastSearch();
    // The folder of the active document, else the folder last used.
    const auto active = m_window->documents().active();
    QString folder = active && !active->fileName().isEmpty() ? QFileInfo(active->fileName()).absolutePath()
                                                             : m_window->commands().workFolder();
    if (folder.isEmpty())
        folder = QDir::homePath();
    dialog->loadFrom(search);
    dialog->setFolder(folder);
    dialog->setPatterns(m_patterns);
    dialog->setSubfolders(m_subfolders);
    const int action = prompts().runDialog(*dialog);
    if (action == FindInFilesDialog::Cancelled)
        return action;
    // From here on the dialog was accepted. A cancelled one has returned above, leaving the last
    // search, the patterns and m_request as they were.
    dialog->storeInto(search);
    m_patterns = dialog->patterns();
    m_subfolders = dialog->subfolders();
    m_request = {search.text, search.replacement, {search.matchCase, search.wholeWords}, dialog->folder(),
                 m_patterns, m_subfolders};
    // The last search is shared with replacing and can hold a replacement text, which a plain
    // search has no use for.
    if (purpose == FindInFilesDialog::Purpose::Find)
        m_request.replacement.clear();
    return action;
}

QHash<QString, std::shared_ptr<Document>> FindInFiles::openDocuments() const
{
    QHash<QString, std::shared_ptr<Document>> open;
    const DocumentList &documents = m_window->documents();
    for (int i = 0; i < documents.count(); ++i) {
        const auto document = documents.at(i);
        // A document without a name has the empty identity, which names no file, and one without a
        // view has no editor to read or change. Of two documents with one identity the later stays
        // in the map.
        if (document && document->view() && !document->fileName().isEmpty())
            open.insert(fileIdentity(document->fileName()), document);
    }
    return open;
}

void FindInFiles::startSearch(std::function<void()> afterwards)
{
    m_found.clear();
    m_tally = {};
    m_stopped = false;
    m_afterSearch = std::move(afterwards);
    m_panel->start(QStringLiteral("Szukanie „%1” w %2…").arg(m_request.needle, QDir::toNativeSeparators(m_request.folder)));
    // Documents open in tabs are searched as their editors hold them.
    QHash<QString, QByteArray> openTexts;
    // The texts are collected here, on the interface thread, because the worker must not touch the
    // editors. Changes not yet saved are searched too.
    const auto open = openDocuments();
    for (auto it = open.cbegin(); it != open.cend(); ++it) {
        const QByteArray text = it.value()->view()->text().utf8();
        // Constructing from pointer and size copies the bytes, so the worker's text does not
        // depend on a buffer the editor may change during the search.
        openTexts.insert(it.key(), QByteArray(text.constData(), text.size()));
    }
    // Each search gets a new flag, shared by this object and the worker. A late stop() on a
    // finished search therefore cannot end the next one.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    // The worker has its own copies of the request and the texts; it uses "this" only as the
    // receiver of posted calls.
    m_thread = QThread::create([this, request = m_request, stop = m_stop, openTexts = std::move(openTexts)]() {
        const QStringList files = filesInFolder(request.folder, fileNamePatterns(request.patterns), request.subfolders);
        const int total = int(files.size());
        // Called on several pool threads at once, so it only reads what it shares with them. After
        // a stop it returns an empty result, which the loop below does not report.
        const auto searchOne = [&](const QString &path) {
            FileSearchResult result;
            if (*stop)
                return result;
            // fileIdentity() asks the file system, so it is skipped when no document is open.
            const auto openText = openTexts.isEmpty() ? openTexts.cend() : openTexts.constFind(fileIdentity(path));
            if (openText != openTexts.cend())
                result.matches = findFileMatches(*openText, request.needle, request.options);
            else
                result = searchFile(path, request.needle, request.options);
            return result;
        };
        // Files are searched on every core, a batch at a time, and reported in their order.
        QThreadPool pool;
        // A pool of its own can run at low priority without changing the application's shared
        // pool.
        pool.setThreadPriority(QThread::LowPriority);
        QElapsedTimer sinceProgress;
        sinceProgress.start();
        // With 150 files the batches start at 0, 64 and 128, and mid() cuts the last one to the 22
        // files left.
        for (int first = 0; first < total && !*stop; first += FilesPerBatch) {
            const QStringList batch = files.mid(first, FilesPerBatch);
            QList<FileSearchResult> results = QtConcurrent::blockingMapped<QList<FileSearchResult>>(&pool, batch, searchOne);
            for (int inBatch = 0; inBatch < results.size() && !*stop; ++inBatch) {
                FileSearchResult &result = results[inBatch];
                const int done = first + inBatch + 1;
                // Matches and skipped files must each reach the interface thread, or they would be
                // missing from the list and the summary. Files merely without a match are reported
                // when the interval has passed or when they are the last. This is worked out
                // before the result is moved away below.
                const bool notable = result.outcome != FileSearchResult::Outcome::Searched || !result.matches.isEmpty();
                if (!notable && done != total && sinceProgress.elapsed() < ProgressEveryMs)
                    continue;
                sinceProgress.restart();
                // Queued calls run in the order they were posted, so the panel lists files in
                // folder order, and all of them run before the queued finished() signal that leads
                // to searchFinished().
                QMetaObject::invokeMethod(
                    this,
                    [this, path = batch.at(inBatch), result = std::move(result), done, total]() {
                        // Set rather than counted up, because files without a match may go
                        // unreported: after a report for file 10 the next may be for file 40, and
                        // 40 is then the number done.
                        m_tally.files = done;
                        switch (result.outcome) {
                        case FileSearchResult::Outcome::Binary: ++m_tally.binary; break;
                        case FileSearchResult::Outcome::TooLarge: ++m_tally.tooLarge; break;
                        case FileSearchResult::Outcome::Unreadable:
                            m_tally.unreadable << QStringLiteral("%1 – %2").arg(QDir::toNativeSeparators(path), result.reason);
                            break;
                        case FileSearchResult::Outcome::Searched:
                            if (!result.matches.isEmpty()) {
                                m_found.append({path, result.matches});
                                m_panel->addFile(path, result.matches);
                            }
                            break;
                        }
                        m_panel->setProgress(done, total);
                    },
                    Qt::QueuedConnection);
            }
        }
    });
    // Emitted on the worker thread and delivered on this object's thread, behind the results. The
    // flag is read on delivery, so a stop that comes after the last file still counts.
    connect(m_thread, &QThread::finished, this, [this]() { searchFinished(*m_stop); });
    m_thread->start(QThread::LowPriority);
}

void FindInFiles::stop()
{
    // There is no flag before the first search. The worker looks at it before each file and each
    // batch, so a file already being searched is finished first.
    if (m_stop)
        *m_stop = true;
}

void FindInFiles::waitForSearch()
{
    if (!m_thread)
        return;
    // wait() handles no events, so the results and the finished() signal are still queued when it
    // returns. Sending the events posted to this object delivers them, and so also runs
    // searchFinished() and its continuation before this method returns.
    m_thread->wait();
    QCoreApplication::sendPostedEvents(this);
}

void FindInFiles::searchFinished(bool stopped)
{
    if (!m_thread)
        return;
    m_thread->deleteLater();
    // Cleared before the continuation runs, so that isRunning() is already false for whatever it
    // calls.
    m_thread = nullptr;
    m_stopped = stopped;
    m_panel->finish(summary());
    // What was to follow the search (the replacing) is dropped when it was stopped.
    const auto afterwards = std::exchange(m_afterSearch, {});
    // The continuation was moved out of m_afterSearch first, so it runs once, and a search started
    // meanwhile cannot overwrite it while it runs.
    if (!stopped && afterwards)
        afterwards();
}

QString FindInFiles::summary() const
{
    int occurrences = 0;
    for (const FoundFile &found : m_found)
        occurrences += int(found.matches.size());
    QString text = QStringLiteral("„%1”: wystąpienia: %2, pliki z wystąpieniami: %3, przeszukane pliki: %4")
                       .arg(m_request.needle)
                       .arg(occurrences)
                       .arg(m_found.size())
                       .arg(m_tally.files);
    // Only kinds of skipped files that occurred are named; with none the whole part is left out.
    QStringList skipped;
    if (m_tally.binary > 0)
        skipped << QStringLiteral("binarne: %1").arg(m_tally.binary);
    if (m_tally.tooLarge > 0)
        skipped << QStringLiteral("za duże: %1").arg(m_tally.tooLarge);
    if (!m_tally.unreadable.isEmpty())
        skipped << QStringLiteral("nieczytelne: %1").arg(m_tally.unreadable.size());
    if (!skipped.isEmpty())
        text += QStringLiteral("; pominięte pliki – ") + skipped.join(QStringLiteral(", "));
    if (m_stopped)
        text += QStringLiteral(" (przerwano)");
    return text;
}

void FindInFiles::openAt(const QString &path, const FileMatch &match)
{
    if (!m_window->openDocument(path))
        return;
    const auto document = m_window->documents().active();
    if (!document || !document->view())
        return;
    EditorWidget *editor = document->view()->editorWidget();
    const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
    // The text may have become shorter since the search, so both ends are limited to its length:
    // with 80 bytes left, a match at 90 to 95 puts the caret at 80 and selects nothing.
    editor->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(qMin<qint64>(match.range.start, length)),
                          long(qMin<qint64>(match.range.end, length)));
    editor->SendScintilla(Sci::SCI_SCROLLCARET);
    editor->setFocus();
}

FindInFiles::Answer FindInFiles::askAbout(const QString &path, const FileMatch &match, int index)
{
    m_panel->showMatch(path, index);
    // Only a file that is already open is shown in its editor; for others the row selected in the
    // panel has to do, so that asking opens no new tabs.
    if (openDocuments().contains(fileIdentity(path)))
        openAt(path, match);
    ReplaceQuestion question(m_window);
    question.askAboutFile(m_request.needle, path, match.line);
    question.focusReplaceButton();
    switch (prompts().runDialog(question)) {
    case ReplaceQuestion::Yes:
        return Answer::Replace;
    case ReplaceQuestion::No:
        return Answer::Skip;
    case ReplaceQuestion::YesToAll:
        return Answer::ReplaceRest;
    // Closing the question without an answer ends the replacing as well.
    default:
        return Answer::Cancel;
    }
}

void FindInFiles::replaceFound(const std::function<Answer(const QString &, const FileMatch &, int)> &choose)
{
    const auto open = openDocuments();
    const QByteArray substitute = m_request.replacement.toUtf8();
    // Declared outside the loop over files, so "yes to all" given in one file holds for all later
    // ones. Without a choose function it is true from the start.
    bool replaceRest = !choose;
    bool cancelled = false;
    int replaced = 0;
    int changedFiles = 0;
    QStringList failures;
    for (const FoundFile &found : std::as_const(m_found)) {
        if (cancelled)
            break;
        int index = 0;
        // Called for the occurrences of a file in order; index is the row that askAbout() selects
        // in the panel. After a cancel it refuses the rest, but those accepted before stay
        // accepted: yes, no, cancel still replaces the first, and the loop ends before the next
        // file.
        const auto decide = [&](const FileMatch &match) {
            const int at = index++;
            if (cancelled)
                return false;
            if (replaceRest)
                return true;
            switch (choose(found.path, match, at)) {
            case Answer::Replace: return true;
            case Answer::Skip: return false;
            case Answer::ReplaceRest: replaceRest = true; return true;
            case Answer::Cancel: cancelled = true; return false;
            }
            return false;
        };
        int inFile = 0;
        if (const auto document = open.value(fileIdentity(found.path))) {
            // In the editor, as one undoable step; the file on disk is left to the user.
            EditorWidget *editor = document->view()->editorWidget();
            // Scintilla positions count bytes, so the search runs over the UTF-8 text and its
            // ranges serve directly as targets.
            const QByteArray text = document->view()->text().utf8();
            QList<FileMatch> chosen;
            for (const FileMatch &match : findFileMatches(QByteArray(text.constData(), text.size()), m_request.needle,
                                                          m_request.options))
                if (decide(match))
                    chosen.append(match);
            editor->SendScintilla(Sci::SCI_BEGINUNDOACTION);
            // From the last to the first, because a replacement of another length shifts all that
            // follows. With "ab" at 0–2 and 5–7 becoming "abcd", starting at the front would move
            // the second to 7–9.
            for (auto it = chosen.crbegin(); it != chosen.crend(); ++it) {
                editor->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(it->range.start), long(it->range.end));
                editor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(substitute.size()),
                                      substitute.constData());
            }
            editor->SendScintilla(Sci::SCI_ENDUNDOACTION);
            inFile = int(chosen.size());
        } else {
            QByteArray bytes;
            // An empty reason means success. Reading, replacing and writing each go ahead only if
            // the step before left it empty.
            QString reason = readRegularFile(found.path, LargestSearchedFile, bytes);
            if (reason.isEmpty()) {
                const FileReplacement replacement =
                    replaceInFileBytes(bytes, m_request.needle, m_request.replacement, m_request.options, decide);
                reason = replacement.reason;
                // A file in which no occurrence was accepted is not written at all. inFile is set
                // only after a successful write, so a failed one is reported but not counted.
                if (reason.isEmpty() && replacement.replaced > 0) {
                    if (const auto failure = writeWholeFile(found.path, replacement.bytes))
                        reason = *failure;
                    else
                        inFile = replacement.replaced;
                }
            }
            if (!reason.isEmpty())
                failures << QStringLiteral("%1 – %2").arg(QDir::toNativeSeparators(found.path), reason);
        }
        replaced += inFile;
        changedFiles += inFile > 0 ? 1 : 0;
    }
    QString report = QStringLiteral("Zamienione wystąpienia: %1, zmienione pliki: %2.").arg(replaced).arg(changedFiles);
    if (cancelled)
        report += QStringLiteral(" Zamianę przerwano.");
    if (!failures.isEmpty())
        report += QStringLiteral("\n\nNie zmieniono plików:\n") + listOf(failures);
    // The panel's heading gets just the first line of the report; the list of failures appears in
    // the message alone.
    m_panel->finish(report.section(QLatin1Char('\n'), 0, 0));
    prompts().tell(m_window, QStringLiteral("Zamień w plikach"), report,
                   failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
}
