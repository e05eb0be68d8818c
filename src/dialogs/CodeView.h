#pragma once
// A read-and-edit view of generated HTML code: the editor control with HTML colouring, a
// fixed font, CR LF line breaks, no wrapping, both scroll bars; Tab types a tab. It takes
// hundreds of thousands of lines in one step, which a plain text field cannot.

#include <QString>
#include <Qsci/qsciscintilla.h>

class CodeView : public QsciScintilla {
    Q_OBJECT
public:
    explicit CodeView(QWidget *parent = nullptr);

    // Replaces the whole text (lines joined by CR LF) without undo history.
    void setCode(const QString &code);
    // The whole text, CR LF line breaks included.
    QString code() const;
};
