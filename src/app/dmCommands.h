#pragma once
// The shared command module: the file, edit and search commands that act on the active
// document, the file dialogs, the highlighters, the recent files and untitled numbers.

#include "app/ActionList.h"
#include "app/RecentFiles.h"
#include "app/UntitledNumbers.h"
#include "editor/uHighlighterProcs.h"

#include <QColor>
#include <QObject>
#include <memory>

class DocumentPrinter;

class TCommandsDataModule : public QObject {
    Q_OBJECT
public:
    explicit TCommandsDataModule(QObject *owner);
    ~TCommandsDataModule() override;

    ActionList *actlMain;

    // Recent files.
    void AddRecentFile(const QString &fileName) { m_recentFiles.AddRecentFile(fileName); }
    void RemoveRecentFile(const QString &fileName) { m_recentFiles.RemoveRecentFile(fileName); }
    int RecentFileCount() const { return m_recentFiles.RecentFileCount(); }
    QString RecentFileAt(int index) const { return m_recentFiles.RecentFileAt(index); }

    // Highlighters.
    const HighlighterInfo *HighlighterForKind(int kind) const;
    const HighlighterInfo *HighlighterForFile(const QString &fileName) const;
    const HighlighterList &highlighters() const { return m_highlighters; }

    // File dialogs. The open dialog's filter lists every supported type first.
    QString openFilter() const { return m_openFilter; }
    int openFilterIndex = 1;
    QString openFolder; // the open dialog's initial folder
    // Runs the open dialog; the chosen name, or empty when cancelled.
    QString ExecuteOpenDialog(QWidget *parent);
    // Runs the save dialog for a document named name with the given highlighter.
    bool ExecuteSaveDialog(QString &name, const HighlighterInfo *highlighter, QWidget *parent = nullptr);

    // The colour dialog starts from the colour chosen last time.
    QColor ColorDialogColor = Qt::white;

    // The printer of every document, made when first printing (asking for printers takes
    // time); it keeps the user's choice of printer for the run.
    DocumentPrinter &SynPrint();

    // Untitled numbers.
    int AllocUntitledNumber() { return m_untitled.AllocUntitledNumber(); }
    void ReleaseUntitledNumber(int number) { m_untitled.ReleaseUntitledNumber(number); }

private:
    void createActions();
    void createSortActions(); // dmCommandsSort.cpp

    HighlighterList m_highlighters;
    QString m_openFilter;
    RecentFileList m_recentFiles;
    UntitledNumberPool m_untitled;
    std::unique_ptr<DocumentPrinter> m_synPrint;
};

extern TCommandsDataModule *CommandsDataModule;
