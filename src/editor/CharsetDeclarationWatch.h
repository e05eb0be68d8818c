#pragma once
// The code page that a document's text declares, kept up to date as the text changes, at a
// cost that does not grow with the document.
//
// The first declaration line decides, and nothing from the end of its window on matters:
// an edit there changes nothing. An edit before it is looked at in the lines it touched
// (the declaration line among them, when it reached into it; the search then goes on until
// it finds a declaration line again). Without a declaration line, only the lines that edits
// touched are searched. A change that the control did not report makes the next answer
// search the whole text.

#include "encoding/CharsetDeclaration.h"

#include <QObject>

class QsciScintilla;

class CharsetDeclarationWatch : public QObject {
    Q_OBJECT
public:
    // The watch of a control, made on first use and owned by the control.
    static CharsetDeclarationWatch *of(QsciScintilla *control);

    // The code page the text declares now: 0, 1 or 2, or 255 when it declares none that is
    // known (see detectCodePageInUtf8).
    int declaredCodePage();
    // The whole text was just loaded from a file in which no line is a declaration line:
    // the watch knows the answer without searching it.
    void textLoadedWithoutDeclaration();

private:
    explicit CharsetDeclarationWatch(QsciScintilla *control);
    void textModified(long position, int modificationType, long length);
    void bringUpToDate();
    // The first declaration among the whole lines in [from, to), without moving the
    // control's text about.
    DeclaredCodePage search(long from, long to) const;

    QsciScintilla *m_control;
    bool m_known = false; // false: the next answer searches the whole text
    DeclaredCodePage m_found;
    // Edited since the last answer, in today's positions; -1: nothing.
    long m_editedFrom = -1;
    long m_editedTo = -1;
    // An edit reached into the declaration line (before the end of its window).
    bool m_declarationEdited = false;
    // The control said the text changed, and no notification said where.
    bool m_unexplainedChange = false;
};
