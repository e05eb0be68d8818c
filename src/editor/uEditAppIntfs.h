#pragma once
// The interfaces through which the program reaches documents, and the process-wide
// references to the editor factory and the active document.
//
// An editor object lives while any reference to it does: the factory's list, the document
// form and the four active references each hold one (std::shared_ptr).

#include <QPoint>
#include <QString>
#include <memory>

class QTabWidget;
class QWidget;

// How a document form is hosted.
enum TEditorKind { ekEmbedded = 0, ekTabSheet = 1, ekMDIChild = 2 };

// Highlighter kinds: 0 HTML, 1 CSS, 2 PHP, 3 JavaScript, 4 XML, -1 none; any other value HTML.
constexpr int hkNone = -1;

class IEditor {
public:
    virtual ~IEditor() = default;
    virtual void SetEditorFont(const QString &name, int size) = 0;        // 1
    virtual void ActivateDocument() = 0;                                  // 2
    virtual bool ConfirmClose() = 0;                                      // 3
    virtual bool HasEditorForm() const = 0;                               // 4
    virtual void CloseDocument() = 0;                                     // 5
    virtual QPoint GetCaretPosition() const = 0;                          // 6 (column, line)
    virtual QString GetModeText() const = 0;                              // 7
    virtual QString GetFileName() const = 0;                              // 8
    virtual QString GetTitle() = 0;                                       // 9
    virtual bool IsModified() const = 0;                                  // 10
    virtual qint64 GetTextSize() const = 0;                               // 11
    // Loads a file; false (with the reason in *error) when an existing file cannot be read.
    virtual bool OpenFile(const QString &fileName, QString *error = nullptr) = 0; // 12
    // The byte recodings of a document (Convert...), the code-page change of the code-page
    // command, and the code page its text declares.
    virtual void ConvertIsoToWin() = 0;                                   // 13
    virtual void ConvertUtf8ToWin() = 0;                                  // 14
    virtual void ConvertWinToIso() = 0;                                   // 15
    virtual void ConvertWinToUtf8() = 0;                                  // 16
    virtual void ChangeCodePage(int source, int destination, bool changeCharset) = 0; // 17
    virtual int DetectCodePage() const = 0;                               // 18
    virtual int GetCodePage() const = 0;                                  // 19
    // Wraps the selection in the tag; caretBack -1 puts the caret before the closing tag,
    // another value that many characters before the end of the inserted text.
    virtual void InsertTag(const QString &tag, const QString &attributes, bool withClosingTag,
                           int caretBack) = 0;                            // 20
    virtual void InsertAnchor() = 0;                                      // 21
    virtual void InsertText(const QString &text) = 0;                     // 22
    virtual void InsertImage() = 0;                                       // 23
    virtual void InsertLink() = 0;                                        // 24
    virtual void InsertTable() = 0;                                       // 25
    virtual void InsertPageSkeleton() = 0;                                // 26
    virtual void InsertStyleSheetLink() = 0;                              // 27
    virtual void InsertEntity(const QString &name) = 0;                   // 28
    virtual void TagSelectedLines(const QString &outerTag, const QString &itemTag,
                                  bool closeItems) = 0;                   // 29
    virtual void InsertDateTime() = 0;                                    // 30
    virtual void SelectionToUpperCase() = 0;                              // 31
    virtual void SelectionToLowerCase() = 0;                              // 32
    virtual void GoToLine(int line) = 0;                                  // 33
    virtual void CleanWordTable() = 0;                                    // 34
    virtual void RemoveTags() = 0;                                        // 35
    virtual void ReformatCode(int indentWidth) = 0;                       // 36
    virtual void RemoveDoubleSpaces() = 0;                                // 37
    virtual void DeleteEmptyLines() = 0;                                  // 38
    // The document's file as saved: in the preview tab, and in the desktop's program for it.
    virtual void ShowPreview() = 0;                                       // 39
    virtual void OpenInBrowser() = 0;                                     // 40
    virtual void WrapToLineLength(int length) = 0;                        // 41
    virtual void SetTagCase(bool upper) = 0;                              // 42
    // Shows spaces, tabs and line ends exactly when "Pokazuj znaki specjalne" is on.
    virtual void ApplySpecialChars() = 0;                                 // 43
    virtual void ShiftIndent(int amount) = 0;                             // 44
    virtual void SaveDocument() = 0;                                      // 45
    virtual void SelectHighlighter(int kind) = 0;                         // 46
};

class IEditActions {
public:
    virtual ~IEditActions() = default;
    virtual bool CanEditCopy() const = 0;
    virtual bool CanEditCut() const = 0;
    virtual bool CanEditDelete() const = 0;
    virtual bool CanEditPaste() const = 0;
    virtual bool CanEditRedo() const = 0;
    virtual bool CanEditSelectAll() const = 0;
    virtual bool CanEditUndo() const = 0;
    virtual void EditCopy() = 0;
    virtual void EditCut() = 0;
    virtual void EditDelete() = 0;
    virtual void EditPaste() = 0;
    virtual void EditRedo() = 0;
    virtual void EditSelectAll() = 0;
    virtual void EditUndo() = 0;
    virtual void SortLines(bool ascending) = 0;
};

class IFileActions {
public:
    virtual ~IFileActions() = default;
    virtual bool CanFileClose() const = 0;
    virtual bool CanFilePrint() const = 0;
    virtual bool CanFileSave() const = 0;
    virtual bool CanFileSaveAs() const = 0;
    virtual void FileClose() = 0;
    virtual void FilePrint() = 0;
    virtual void FileSave() = 0;
    virtual void FileSaveAs() = 0;
};

class ISearchActions {
public:
    virtual ~ISearchActions() = default;
    virtual bool CanSearchFind() const = 0;
    virtual bool CanSearchFindNext() const = 0;
    virtual bool CanSearchFindPrev() const = 0;
    virtual bool CanSearchReplace() const = 0;
    virtual void SearchFind() = 0;
    virtual void SearchFindNext() = 0;
    virtual void SearchFindPrev() = 0;
    virtual void SearchReplace() = 0;
};

class IEditorFactory {
public:
    virtual ~IEditorFactory() = default;
    virtual bool ConfirmCloseAll() = 0;
    virtual void CloseAllEditors() = 0;
    virtual bool CanSaveAll() const = 0;
    virtual void SaveAllEditors() = 0;
    virtual std::shared_ptr<IEditor> CreateEmbedded(QWidget *owner) = 0;
    virtual std::shared_ptr<IEditor> CreateChildWindow(QWidget *owner) = 0;
    virtual std::shared_ptr<IEditor> CreateTab(QTabWidget *pageControl) = 0;
    virtual int EditorCount() const = 0;
    virtual std::shared_ptr<IEditor> EditorAt(int index) const = 0;
    virtual void UnregisterEditor(const IEditor *editor) = 0;
};

extern std::shared_ptr<IEditorFactory> EditorFactory;
extern std::shared_ptr<IEditor> ActiveEditor;
extern std::shared_ptr<IEditActions> ActiveEditActions;
extern std::shared_ptr<IFileActions> ActiveFileActions;
extern std::shared_ptr<ISearchActions> ActiveSearchActions;
