#pragma once
// End tags while typing HTML: the ">" typed at the end of a start tag puts its end tag after
// the caret, and "</" typed is completed with the name of the innermost element still open.
// Each is an undoable step of its own. Only typed characters do this: commands, pasting and
// the program's own edits never do.
//
// An end tag put in after a start tag is remembered while the text around it stays; "</"
// typed right in front of it takes it to the caret. The name that completes "</" is the
// user's to overwrite: typed on, its own letters are taken as written, and other name
// characters replace the rest of it. So typing a whole element by hand still writes it once,
// and "</" followed by another name closes that one.

#include <QList>
#include <QObject>

class QsciScintilla;

class EndTagCompletion : public QObject {
    Q_OBJECT
public:
    explicit EndTagCompletion(QsciScintilla *control);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCharacterAdded(int character);
    void onTextAboutToChange(int type, long position, long length);
    void insertEndTag(const QByteArray &endTag);
    void completeEndTag(const QString &element, long caret);
    // A key typed right after a completed name: true when it was taken care of here.
    bool typeOnCompletedName(const QString &typed);
    // The end tag put in that starts at the position, if it is there unchanged; -1 otherwise.
    qsizetype insertedEndTagAt(long position, const QString &element) const;

    struct InsertedEndTag {
        long position;
        QByteArray text;
    };

    // The name (with its ">") that completed "</", while the caret stays after it, and how
    // much of it the user has typed on.
    struct CompletedName {
        long start = -1;
        QByteArray text;
        qsizetype typed = 0;
    };

    QsciScintilla *m_control;
    bool m_enabled = false;
    QList<InsertedEndTag> m_inserted;
    CompletedName m_completed;
};
