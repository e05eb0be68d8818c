#pragma once
// Searching and replacing in the files of a folder ("Znajdź w plikach...", "Zamień w
// plikach..."). The files are searched off the interface thread, and what is found goes to
// the results panel as it comes. Files open in tabs are searched and changed in their
// editors (one undoable step each), every other file on disk, in its own code page.

#include "app/FindResultsPanel.h"
#include "dialogs/FindInFilesDialog.h"
#include "editor/FileSearch.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

class Document;
class MainWindow;
class QThread;

class FindInFiles : public QObject {
    Q_OBJECT
public:
    explicit FindInFiles(MainWindow *window);
    ~FindInFiles() override;

    // The two commands: the dialog, then the search (and the replacing).
    void find();
    void replace();

    FindResultsPanel *panel() const { return m_panel; }
    bool isRunning() const { return m_thread != nullptr; }
    // "Przerwij": the search stops after the file it is in.
    void stop();
    // Waits until a search under way has ended and its results are in.
    void waitForSearch();

private:
    struct Request {
        QString needle;
        QString replacement;
        TextMatchOptions options;
        QString folder;
        QString patterns;
        bool subfolders = true;
    };
    struct FoundFile {
        QString path;
        QList<FileMatch> matches;
    };
    struct Tally {
        int files = 0;
        int binary = 0;
        int tooLarge = 0;
        QStringList unreadable;
    };
    enum class Answer { Replace, Skip, ReplaceRest, Cancel };

    int askRequest(FindInFilesDialog::Purpose purpose);
    void startSearch(std::function<void()> afterwards);
    void searchFinished(bool stopped);
    QString summary() const;
    void openAt(const QString &path, const FileMatch &match);
    // Replaces in every file found; `choose` decides each occurrence (all without it).
    void replaceFound(const std::function<Answer(const QString &path, const FileMatch &match, int index)> &choose);
    Answer askAbout(const QString &path, const FileMatch &match, int index);
    QHash<QString, std::shared_ptr<Document>> openDocuments() const;

    MainWindow *m_window;
    FindResultsPanel *m_panel;
    QPointer<FindInFilesDialog> m_findDialog;
    QPointer<FindInFilesDialog> m_replaceDialog;
    Request m_request;
    QString m_patterns = FindInFilesDialog::DefaultPatterns;
    bool m_subfolders = true;
    QList<FoundFile> m_found;
    Tally m_tally;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_stopped = false;
    std::function<void()> m_afterSearch;
};
