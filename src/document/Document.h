#pragma once
// One open document: what the program's commands act on. The document's widget, its
// DocumentView, holds the text; the document lives while anything holds it (its list, its
// view), so a command that closes it does not pull it from under itself.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class DocumentShell;
class DocumentView;

class Document final : public std::enable_shared_from_this<Document> {
public:
    Document(DocumentView *view, DocumentShell &shell);
    ~Document();

    DocumentView *view() const;
    bool hasView() const { return !m_view.isNull(); }
    // The view closed: the document stays until the last holder lets go.
    void detachView();

    // The file, the title and the state that the window shows.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    // The file's last path component; "bez_nazwyN" for a document without a file; with the
    // code page it is written in.
    QString title();
    // The number in "bez_nazwyN"; -1 until the title was first asked for, or once named.
    int untitledNumber() const { return m_untitledNumber; }
    bool isModified() const;
    qint64 textSize() const;
    // (column, line), both from 1; (-1, -1) without a view.
    QPoint caretPosition() const;
    // "Wstawianie", "Zastępowanie" or "Tylko do odczytu".
    QString modeText() const;

    // Opening, saving, printing and closing.
    // Loads a file; false (with the reason in *error) when an existing file cannot be read.
    bool openFile(const QString &fileName, QString *error = nullptr);
    bool canSave() const;
    // Saves under its name, or asks for one when it has none.
    void save();
    void saveAs();
    void print();
    // Asks about unsaved changes; false when the user cancels.
    bool confirmClose();
    void closeDocument();
    void activateDocument();

    // The clipboard and undo.
    bool canCopy() const;
    bool canCut() const;
    bool canDelete() const;
    bool canPaste() const;
    bool canRedo() const;
    bool canUndo() const;
    void copy();
    void cut();
    void deleteSelection();
    void paste();
    void redo();
    void selectAll();
    void undo();

    // Search and replace (DocumentSearch.cpp).
    bool canFind() const;
    bool canFindNext() const;
    bool canFindPrevious() const;
    bool canReplace() const;
    void find();
    void findNext();
    void findPrevious();
    void replace();

    // Code pages (DocumentCodePageCommands.cpp): the byte recodings, the code-page change of
    // the code-page command, the code page the text declares and the one it is written in.
    void convertIsoToWin();
    void convertUtf8ToWin();
    void convertWinToIso();
    void convertWinToUtf8();
    void changeCodePage(int source, int destination, bool changeCharset);
    int declaredCodePage() const;
    int codePage() const;

    // The HTML authoring commands (DocumentHtml.cpp).
    // Wraps the selection in the tag; caretBack -1 puts the caret before the closing tag,
    // another value that many characters before the end of the inserted text.
    void insertTag(const QString &tag, const QString &attributes, bool withClosingTag, int caretBack);
    void insertAnchor();
    void insertText(const QString &text);
    void insertPageSkeleton();
    void insertStyleSheetLink();
    void insertEntity(const QString &name);
    void tagSelectedLines(const QString &outerTag, const QString &itemTag, bool closeItems);
    void insertDateTime();
    void selectionToUpperCase();
    void selectionToLowerCase();
    void goToLine(int line);
    // Puts the caret on a line (from 1) at a column as the editor shows it (from 1, tabs
    // expanded), both brought into range, shows the place and gives the editor the focus.
    void goToLineAndColumn(int line, int column);
    void cleanWordTable();
    void removeTags();
    void reformatCode(int indentWidth);
    void removeDoubleSpaces();
    void deleteEmptyLines();
    void wrapToLineLength(int length);
    void setTagCase(bool upper);
    void shiftIndent(int amount);
    void sortLines(bool ascending);
    // The image, link and table dialogs (DocumentDialogs.cpp).
    void insertImage();
    void insertLink();
    void insertTable();

    // The document's file as saved: in the preview tab, and in the desktop's program for it
    // (DocumentPreview.cpp).
    void showPreview();
    void openInBrowser();

    // How it is shown.
    void setEditorFont(const QString &name, int size);
    // Shows spaces, tabs and line ends exactly when "Pokazuj znaki specjalne" is on.
    void applySpecialChars();
    // Gives the editor the typing aids switched on; folds or unfolds the block at the caret,
    // or every block (DocumentDisplay.cpp).
    void applyEditingAids();
    void toggleFoldAtCaret();
    void foldAll();
    void unfoldAll();
    // The caret and the first line in view (0-based, a line of the text, folded or not).
    qint64 caretOffset() const;
    int firstVisibleLine() const;
    // Puts the caret at the offset (kept within the text) and the line at the top of the view.
    void restoreView(qint64 caretOffset, int firstVisibleLine);
    // kind: 0 HTML, 1 CSS, 2 PHP, 3 JavaScript, 4 XML, -1 none.
    void selectHighlighter(int kind);

private:
    QPointer<DocumentView> m_view;
    DocumentShell &m_shell;
    QString m_fileName;
    int m_untitledNumber = -1;
};
