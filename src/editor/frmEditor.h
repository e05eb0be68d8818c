#pragma once
// One open document: the form that hosts its editor control, and the editor object that
// implements the document interfaces over that form.

#include "editor/DiskFileStamp.h"
#include "editor/DocumentCodePage.h"
#include "editor/DocumentFile.h"
#include "editor/SciText.h"
#include "editor/SearchEngine.h"
#include "editor/uEditAppIntfs.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class QTabWidget;
class TEditorForm;
class TSynEdit;
struct HighlighterInfo;

class TEditor final : public IEditor,
                      public IEditActions,
                      public IFileActions,
                      public ISearchActions,
                      public std::enable_shared_from_this<TEditor> {
public:
    explicit TEditor(TEditorForm *form);
    ~TEditor() override;

    QString FileName;
    QPointer<TEditorForm> Form;
    bool SelectionAvailable = false;
    bool DocumentEmpty = false;
    bool ReadOnly = false;
    bool Modified = false;
    int UntitledNumber = -1;

    void SetFileName(const QString &name);

    // IEditor
    void SetEditorFont(const QString &name, int size) override;
    void ActivateDocument() override;
    bool ConfirmClose() override;
    bool HasEditorForm() const override;
    void CloseDocument() override;
    QPoint GetCaretPosition() const override;
    QString GetModeText() const override;
    QString GetFileName() const override;
    QString GetTitle() override;
    bool IsModified() const override;
    qint64 GetTextSize() const override;
    bool OpenFile(const QString &fileName, QString *error = nullptr) override;
    void ConvertIsoToWin() override;
    void ConvertUtf8ToWin() override;
    void ConvertWinToIso() override;
    void ConvertWinToUtf8() override;
    void ChangeCodePage(int source, int destination, bool changeCharset) override;
    int DetectCodePage() const override;
    int GetCodePage() const override;
    // The HTML authoring operations (frmEditorHtml.cpp).
    void InsertTag(const QString &tag, const QString &attributes, bool withClosingTag, int caretBack) override;
    void InsertAnchor() override;
    void InsertText(const QString &text) override;
    // The image, link and table dialogs (frmEditorDialogs.cpp).
    void InsertImage() override;
    void InsertLink() override;
    void InsertTable() override;
    void InsertPageSkeleton() override;
    void InsertStyleSheetLink() override;
    void InsertEntity(const QString &name) override;
    void TagSelectedLines(const QString &outerTag, const QString &itemTag, bool closeItems) override;
    void InsertDateTime() override;
    void SelectionToUpperCase() override;
    void SelectionToLowerCase() override;
    void GoToLine(int line) override;
    void CleanWordTable() override;
    void RemoveTags() override;
    void ReformatCode(int indentWidth) override;
    void RemoveDoubleSpaces() override;
    void DeleteEmptyLines() override;
    void ShowPreview() override;   // frmEditorPreview.cpp
    void OpenInBrowser() override; // frmEditorPreview.cpp
    void WrapToLineLength(int length) override;
    void SetTagCase(bool upper) override;
    void ShiftIndent(int amount) override;
    void ApplySpecialChars() override;
    void SaveDocument() override;
    void SelectHighlighter(int kind) override;

    // IEditActions
    bool CanEditCopy() const override;
    bool CanEditCut() const override;
    bool CanEditDelete() const override;
    bool CanEditPaste() const override;
    bool CanEditRedo() const override;
    bool CanEditSelectAll() const override;
    bool CanEditUndo() const override;
    void EditCopy() override;
    void EditCut() override;
    void EditDelete() override;
    void EditPaste() override;
    void EditRedo() override;
    void EditSelectAll() override;
    void EditUndo() override;
    void SortLines(bool ascending) override;

    // IFileActions
    bool CanFileClose() const override;
    bool CanFilePrint() const override;
    bool CanFileSave() const override;
    bool CanFileSaveAs() const override;
    void FileClose() override;
    void FilePrint() override;
    void FileSave() override;
    void FileSaveAs() override;

    // ISearchActions
    bool CanSearchFind() const override;
    bool CanSearchFindNext() const override;
    bool CanSearchFindPrev() const override;
    bool CanSearchReplace() const override;
    void SearchFind() override;
    void SearchFindNext() override;
    void SearchFindPrev() override;
    void SearchReplace() override;
};

// Hosts a document's editor control in a tab sheet (or another container).
class TEditorForm : public QWidget {
    Q_OBJECT
public:
    explicit TEditorForm(QWidget *owner);
    ~TEditorForm() override;

    TSynEdit *SynEditor;
    QMenu *pmnuEditor;
    std::shared_ptr<TEditor> Editor;
    TEditorKind Kind = ekEmbedded;

    // The document's text; every command reads and writes it through this adapter.
    SciText text() const;

    void ShowEditor();
    bool QuerySaveChanges();
    void SetActive(bool active);
    bool SaveOrSaveAs();
    bool WriteFile();
    bool SaveUnderNewName();
    void RefreshCaption();
    void PickHighlighter();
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

    // The document's file on disk (frmEditorDisk.cpp): as last loaded or saved, which the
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

    // Search and replace (frmEditorSearch.cpp). While false, the next search in this
    // document covers its whole scope; once anything was searched here, searches go on
    // from the caret.
    bool ContinueFromCaret = false;
    void RunSearchDialog(bool replace);
    void SearchOrReplace(bool replace, bool backwards);
    // The question asked for an occurrence during a replace run.
    TSynReplaceAction SynEditorReplaceText(const QString &searchText, const QString &replacement, int line,
                                           int column);

    // While the program shuts down, documents close without questions.
    static void setShuttingDown(bool shuttingDown);
    static bool shuttingDown();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void SynEditorChange();
    void SynEditorStatusChange();
    void SynEditorEnter();
    void SynEditorExit();
    void FormDestroy();
    QTabWidget *hostingPageControl() const;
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
void ReplaceSelectionAtCaret(TEditorForm &form, QString replacement);

// The tab page that hosts one document; it frees itself (and the document form with it)
// after the form has closed.
class TEditorTabSheet : public QWidget {
    Q_OBJECT
public:
    TEditorTabSheet(QTabWidget *pageControl);
    QTabWidget *pageControl() const { return m_pageControl; }
    void releaseSheet(); // the queued release after the form closed

private:
    QPointer<QTabWidget> m_pageControl;
};
