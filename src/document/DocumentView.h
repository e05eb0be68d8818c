#pragma once
// The widget of one open document: its editor control, how its text is written back to its
// file (layout, code page), its file's state on disk, and its search and replace.

#include "editor/DiskFileStamp.h"
#include "editor/DocumentCodePage.h"
#include "editor/DocumentFile.h"
#include "editor/SciText.h"
#include "editor/SearchEngine.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class QTabWidget;
class Document;
class DocumentList;
class EditorWidget;
class ReplaceQuestion;
class SpellingMarks;
struct HighlighterInfo;

// Hosts a document's editor control in its tab.
class DocumentView : public QWidget {
    Q_OBJECT
public:
    DocumentView(QWidget *parent, DocumentList &documents);
    ~DocumentView() override;

    EditorWidget *editorWidget() const { return m_editor; }
    // The misspelt words of the lines in view.
    SpellingMarks *spellingMarks() const { return m_spellingMarks; }
    DocumentList &documents() const { return m_documents; }
    const std::shared_ptr<Document> &document() const { return m_document; }
    // Set once, right after the view is made.
    void setDocument(const std::shared_ptr<Document> &document) { m_document = document; }
    // Whether the text holds nothing but line breaks (kept up to date as it changes).
    bool isEmpty() const { return m_empty; }

    // The document's text; every command reads and writes it through this adapter.
    SciText text() const;

    void showEditor();
    bool querySaveChanges();
    void setActive(bool active);
    bool saveOrSaveAs();
    bool writeFile();
    bool saveUnderNewName();
    void refreshCaption();
    void pickHighlighter();
    void setHighlighter(const HighlighterInfo *highlighter);
    const HighlighterInfo *highlighter() const { return m_highlighter; }

    // Loads file bytes into the control (or empties it for a missing file).
    bool loadFile(const QString &fileName, QString *error);
    // The code page the document is written in: the one its text declares (0, 1 or 2), or
    // else its own, which opening, the code-page command or a new document set.
    int codePage() const;
    int ownCodePage() const;
    void setCodePage(int codePage); // its own
    const TextLayout &textLayout() const { return m_layout; }
    void setTextLayout(const TextLayout &layout) { m_layout = layout; }
    // Change how the text is written back (the layout, the code page) as part of the current
    // undo step, so that undo and redo bring it back together with the text.
    void changeTextLayoutUndoably(const TextLayout &layout);
    void changeCodePageUndoably(int codePage); // its own

    // The document's file on disk (DocumentDisk.cpp): as last loaded or saved, which the
    // save compares with before it overwrites, and as last seen by the change check, which
    // asks once about each version of the file.
    struct DiskState {
        QString path;
        DiskFileStamp loaded;
        DiskFileStamp seen;
    };
    const DiskState &diskState() const { return m_disk; }
    void setDiskStamp(const QString &path, const DiskFileStamp &stamp);
    void setSeenDiskStamp(const DiskFileStamp &stamp) { m_disk.seen = stamp; }
    // False when the file changed on disk since it was loaded or saved and the user would
    // rather not overwrite it.
    bool confirmOverwriteIfChangedOnDisk(const QString &fileName);
    // Loads the file's version again as one undoable step; the caret keeps its line.
    bool reloadFromDisk(QString *error);
    // Puts a whole decoded document in place of the text, as one undoable step or (for a
    // document just made) without undo history.
    void replaceDocument(DecodedDocument document, bool undoable);

    // Search and replace (DocumentSearch.cpp). While false, the next search in this
    // document covers its whole scope; once anything was searched here, searches go on
    // from the caret.
    void setSearchContinuesFromCaret(bool fromCaret) { m_continueFromCaret = fromCaret; }
    void runSearchDialog(bool replace);
    void searchOrReplace(bool replace, bool backwards);
    // The question asked for an occurrence during a replace run.
    ReplaceAnswer askReplace(const QString &searchText, const QString &replacement, int line,
                                           int column);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void prepareFirstShow();
    void showContextMenu(const QPoint &at);
    // The context menu's entries for the misspelt word at the position (DocumentSpelling.cpp):
    // the dictionary's suggestions, "Dodaj do słownika" and "Ignoruj", before the others.
    void addSpellingEntries(qint64 position);
    void onTextChanged();
    void onFocusEntered();
    void onFocusLeft();
    void releaseDocument();
    QTabWidget *hostingTabs() const;
    // Writes the document to fileName (asking first about characters that its code page
    // cannot hold); on success the document counts as saved.
    bool writeTo(const QString &fileName);

    // How the text is written back to its file.
    struct WriteBack {
        TextLayout layout;
        int codePage = 0;
    };
    void changeWriteBackUndoably(const WriteBack &writeBack);
    void restoreWriteBack(const WriteBack &writeBack);

    DocumentList &m_documents;
    EditorWidget *m_editor;
    QMenu *m_contextMenu;
    QList<QAction *> m_spellingEntries;
    SpellingMarks *m_spellingMarks;
    std::shared_ptr<Document> m_document;
    bool m_empty = true;
    int m_ownCodePage = 0; // 0, 1, 2 or 255
    bool m_continueFromCaret = false;
    // The question of the replace run in progress: made at its first occurrence, reused for
    // the others, gone when the run ends.
    QPointer<ReplaceQuestion> m_replaceQuestion;
    const HighlighterInfo *m_highlighter = nullptr;
    TextLayout m_layout;
    DiskState m_disk;
    // Before and after each undoable change of the layout or the code page; the undo step's
    // token is the index plus one.
    QList<std::pair<WriteBack, WriteBack>> m_writeBackChanges;
    bool m_shownOnce = false;
    int m_captionCodePage = -1; // as the title shows it
};

// Puts text in at the caret, or in place of the selection. A caret past the end of its line
// first gets the gap filled with spaces, in the same undoable step, so that the text lands
// where the caret shows, as typed text does.
void replaceSelectionAtCaret(DocumentView &view, QString replacement);
