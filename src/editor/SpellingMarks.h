#pragma once
// The misspelt words of an HTML page's lines in view, marked with a squiggle under them.
// The lines in view are checked once the text or the view has rested for a moment, so that
// typing pays nothing for it; only element content and alt and title values are read.

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class EditorWidget;
class Spelling;

class SpellingMarks : public QObject {
    Q_OBJECT
public:
    // The dictionary for the language a page declares (empty: the page declares none);
    // nullptr while spell checking is off or no dictionary serves the language.
    using SpellingSource = std::function<Spelling *(const QString &language)>;

    SpellingMarks(EditorWidget *editor, SpellingSource source);

    // Forgets every mark and checks the lines in view again soon (the dictionary, its
    // words or the switch changed).
    void recheck();
    // Checks the lines in view now.
    void checkNow();

    // A marked word: where it lies (byte positions of the control) and its text.
    struct MarkedWord {
        qint64 start = 0;
        qint64 end = 0;
        QString text;
    };
    std::optional<MarkedWord> markedWordAt(qint64 position) const;
    // The dictionary of the last check; nullptr when it marked nothing.
    Spelling *spelling() const { return m_spelling; }
    int indicator() const { return m_indicator; }

    // How long the text or the view rests before the lines in view are checked.
    static constexpr int RestMilliseconds = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearMarks();
    EditorWidget *m_editor;
    QObject *m_viewport = nullptr; // the editor's viewport, whose size and showing are watched
    SpellingSource m_source;
    Spelling *m_spelling = nullptr;
    QTimer m_rest;
    int m_indicator;
    bool m_marked = false;
};
