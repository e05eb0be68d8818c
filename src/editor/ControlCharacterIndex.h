#pragma once
// The character index of an editor control's text, kept up to date from the control's
// notifications that come before each change (undo and redo send them too). The text to be
// removed is still there to be counted then; an insertion is counted once it is in, at the
// next notification or question, whichever comes first. (The notifications after a change
// are not asked for: the control answers them with work that grows with the document.)
//
// The control's own per-line character index is not used: it goes wrong when an edit joins
// a lone CR and a lone LF into one line break, which mixed line breaks kept as read allow.

#include "editor/CharacterIndex.h"

#include <QObject>

class QsciScintilla;

class ControlCharacterIndex : public QObject {
    Q_OBJECT
public:
    // The index of a control, made on first use (indexing the text it holds then) and owned
    // by the control.
    static const CharacterIndex &of(QsciScintilla *control);

    // Code that changes the text with the control's notifications off calls this first:
    // the bytes from start to end are about to be replaced by the replacement.
    static void beforeQuietReplace(QsciScintilla *control, qint64 start, qint64 end, QByteArrayView replacement);

private:
    explicit ControlCharacterIndex(QsciScintilla *control);
    static ControlCharacterIndex *existing(QsciScintilla *control);
    void textAboutToChange(int position, int modificationType, int length);
    void takeInPendingInsertion();
    const CharacterIndex &upToDate();

    QsciScintilla *m_control;
    CharacterIndex m_index;
    // An insertion announced but not yet counted: position and length, or -1.
    qint64 m_insertedAt = -1;
    qint64 m_insertedLength = 0;
};
