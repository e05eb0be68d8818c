#pragma once
// The caret's column in characters, kept cheap in very long lines.
//
// Counting the characters from the start of the line to the caret costs the length of
// the line; in a document of one 100 MB line that is far too slow for the refresh that
// runs after every key. The last answer is remembered, and the next one counts only the
// characters between the remembered position and the new one. An edit between the line's
// start and the remembered position moves the answer by what it inserted or removed; an
// edit before the line moves the positions; only an edit across the remembered position,
// or one the control did not report, makes the next answer count from the line's start.

#include <QObject>

class QsciScintilla;

class CaretColumnCache : public QObject {
    Q_OBJECT
public:
    // The cache of a control, made on first use and owned by the control.
    static CaretColumnCache *of(QsciScintilla *control);

    // Characters from lineStart up to position (byte positions of the control, both on
    // one line).
    long column(long lineStart, long position);

private:
    explicit CaretColumnCache(QsciScintilla *control);
    long countCharacters(long from, long to) const;
    void textModified(long position, int modificationType, long length);
    void countPendingInsertion();

    QsciScintilla *m_control;
    long m_lineStart = -1; // -1: nothing remembered
    long m_position = 0;
    long m_column = 0;
    // An insertion before the remembered position, reported before it was made.
    long m_pendingPosition = 0;
    long m_pendingLength = 0;
    // The control said the text changed, and no notification said where yet.
    bool m_unexplainedChange = false;
};
