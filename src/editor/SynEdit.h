#pragma once
// The editor control of a document: QScintilla set up as the program's editors are.

#include <Qsci/qsciscintilla.h>

#include <functional>

class TSynEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit TSynEdit(QWidget *parent = nullptr);

    // The document's code page (0, 1, 2 or 255).
    int Tag = 0;

    void setEditorFont(const QString &name, int pointSize);
    void setShowSpecialChars(bool show);
    bool showSpecialChars() const { return m_showSpecialChars; }

    // Decides whether a key belongs to a command of the main window; such keys are never
    // taken by the control's own bindings.
    static void setCommandKeyFilter(std::function<bool(const QKeySequence &)> filter);

signals:
    void focusEntered();
    void focusLeft();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateMarginWidth();
    bool m_showSpecialChars = false;
    int m_marginLines = -1;
};
