#pragma once
// The commands that act on the active document (file, edit, search and sort), and what the
// documents get from the program around them: file dialogs, highlighters, recent files,
// untitled numbers, the shared editor font and view options, the printer and the preview.
// Owns the list of open documents.

#include "app/ActionList.h"
#include "app/RecentFiles.h"
#include "app/UntitledNumbers.h"
#include "document/DocumentShell.h"
#include "editor/HighlighterInfo.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <memory>

class Document;
class DocumentList;
class DocumentPrinter;
class SpellChecking;

class Commands : public QObject, public DocumentShell {
    Q_OBJECT
public:
    explicit Commands(QObject *parent);
    ~Commands() override;

    ActionList *actions() const { return m_actions; }
    DocumentList &documents() const { return *m_documents; }
    // The document the commands act on; nullptr when none is active.
    std::shared_ptr<Document> activeDocument() const;

    // Recent files.
    void addRecentFile(const QString &fileName) override { m_recentFiles.addRecentFile(fileName); }
    void removeRecentFile(const QString &fileName) { m_recentFiles.removeRecentFile(fileName); }
    int recentFileCount() const { return m_recentFiles.recentFileCount(); }
    QString recentFileAt(int index) const { return m_recentFiles.recentFileAt(index); }

    // Highlighters.
    const HighlighterInfo *highlighterForKind(int kind) const override;
    const HighlighterInfo *highlighterForFile(const QString &fileName) const override;
    const HighlighterList &highlighters() const { return m_highlighters; }

    // File dialogs. The open dialog's filter lists every supported type first; the dialog
    // starts in the folder of the last document opened or saved.
    QString openFilter() const { return m_openFilter; }
    QString workFolder() const override { return m_workFolder; }
    void setWorkFolder(const QString &folder) { m_workFolder = folder; }
    void noteFileUsed(const QString &fileName) override;
    // Runs the open dialog; the chosen name, or empty when cancelled.
    QString runOpenDialog(QWidget *parent);
    bool askSaveFileName(QString &name, const HighlighterInfo *highlighter, QWidget *parent) override;

    // The colour dialog starts from the colour chosen last time.
    QColor lastColour() const { return m_lastColour; }
    void setLastColour(const QColor &colour) { m_lastColour = colour; }

    // The printer of every document, made when first printing (asking for printers takes
    // time); it keeps the user's choice of printer for the run.
    DocumentPrinter &printer();
    void print(QsciScintillaBase &control, const QString &fileName, QWidget *parent) override;

    int allocateUntitledNumber() override { return m_untitled.allocateUntitledNumber(); }
    void releaseUntitledNumber(int number) override { m_untitled.releaseUntitledNumber(number); }

    // The editor font of every document, and "Pokazuj znaki specjalne".
    QFont editorFont() const override { return m_editorFont; }
    void setEditorFont(const QFont &font) { m_editorFont = font; }
    bool specialCharactersShown() const override { return m_specialCharactersShown; }
    void setSpecialCharactersShown(bool shown) { m_specialCharactersShown = shown; }
    // The typing aids of every document; setting them gives them to the open ones at once.
    EditingAids editingAids() const override { return m_editingAids; }
    void setEditingAids(const EditingAids &aids);

    void showPreview(const QString &fileName) override { emit previewRequested(fileName); }
    QAction *action(const QString &name) const override;
    bool isCommandKey(const QKeySequence &key) const override;
    void updateActions() override;

    // Spell checking: the switch, the languages and the dictionaries.
    SpellChecking &spellChecking() const { return *m_spellChecking; }
    Spelling *spelling(const QString &language) override;
    void spellingChanged() override;

signals:
    void previewRequested(const QString &fileName);

private:
    void createActions();
    void createSortActions(); // CommandsSort.cpp

    ActionList *m_actions;
    DocumentList *m_documents;
    HighlighterList m_highlighters;
    QString m_openFilter;
    QString m_workFolder;
    RecentFileList m_recentFiles;
    UntitledNumberPool m_untitled;
    QColor m_lastColour = Qt::white;
    QFont m_editorFont{QStringLiteral("Courier New"), 9};
    bool m_specialCharactersShown = false;
    EditingAids m_editingAids;
    std::unique_ptr<DocumentPrinter> m_printer;
    SpellChecking *m_spellChecking;
};

// The folder part of a file name with its trailing separator.
QString folderWithSeparator(const QString &fileName);
