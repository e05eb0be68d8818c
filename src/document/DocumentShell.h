#pragma once
// What a document needs from the program around it: names for files, highlighters, numbers
// for untitled documents, the recent-files list, the shared font and view options, the
// printer, the preview, the commands of its context menu and the spelling dictionaries. The
// application provides it;
// documents reach it through their DocumentList.

#include "editor/EditingAids.h"

#include <QFont>
#include <QString>

class QAction;
class QKeySequence;
class QsciScintillaBase;
class QWidget;
class Spelling;
struct HighlighterInfo;

class DocumentShell {
public:
    virtual ~DocumentShell() = default;

    virtual const HighlighterInfo *highlighterForFile(const QString &fileName) const = 0;
    virtual const HighlighterInfo *highlighterForKind(int kind) const = 0;
    // Runs the save dialog for a document named name with the given highlighter; false when
    // the user cancelled.
    virtual bool askSaveFileName(QString &name, const HighlighterInfo *highlighter, QWidget *parent) = 0;

    virtual int allocateUntitledNumber() = 0;
    virtual void releaseUntitledNumber(int number) = 0;
    virtual void addRecentFile(const QString &fileName) = 0;
    // A document was read from or written to fileName: the folder that the next file dialog
    // starts in.
    virtual void noteFileUsed(const QString &fileName) = 0;
    virtual QString workFolder() const = 0;

    virtual QFont editorFont() const = 0;
    // Whether "Pokazuj znaki specjalne" is on.
    virtual bool specialCharactersShown() const = 0;
    // The typing aids switched on in "Widok".
    virtual EditingAids editingAids() const = 0;

    // Asks for the printer's settings and prints the control's text under the file's name.
    virtual void print(QsciScintillaBase &control, const QString &fileName, QWidget *parent) = 0;
    // Shows the saved file in the preview tab.
    virtual void showPreview(const QString &fileName) = 0;

    // A command of the program by name (the editor's context menu offers some), and the
    // refresh of every command's enabled state before a menu opens.
    virtual QAction *action(const QString &name) const = 0;
    // Whether the key belongs to a command of the program: the editor control then leaves it
    // to the command.
    virtual bool isCommandKey(const QKeySequence &key) const = 0;
    virtual void updateActions() = 0;

    // The spelling dictionary for a page's language (its lang attribute; empty when the
    // page declares none); nullptr while spell checking is off or no dictionary serves it.
    virtual Spelling *spelling(const QString &language) = 0;
    // A word was added to a dictionary or passed over: every document marks its words anew.
    virtual void spellingChanged() = 0;
};
