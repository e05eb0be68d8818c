#pragma once
// Every modal question the program asks goes through Prompts, so that tests can answer
// them with scripted replies and never wait on a real modal window.

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

struct SaveDialogRequest {
    QString folder;        // initial folder; empty lets the system choose
    QString fileName;      // initial file name (last path component)
    QString filter;        // dialog filter in the "Description|*.a;*.b|" form
    QString defaultSuffix; // appended when the typed name has no extension
    bool confirmOverwrite = false;
};

struct OpenDialogRequest {
    QString folder;
    QString filter;        // "Description|patterns|Description|patterns|..."
    int filterIndex = 1;   // 1-based, as the filter entries are counted
    bool picturePreview = false; // a picture must be chosen; shows the one under the cursor
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual QMessageBox::StandardButton ask(QWidget *parent, const QString &caption,
                                            const QString &text, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) = 0;
    // A message with only an OK button.
    virtual void tell(QWidget *parent, const QString &caption, const QString &text,
                      QMessageBox::Icon icon) = 0;
    virtual std::optional<QString> inputText(QWidget *parent, const QString &caption,
                                             const QString &prompt, const QString &initial) = 0;
    virtual std::optional<QString> openFileName(QWidget *parent, const OpenDialogRequest &request) = 0;
    virtual std::optional<QString> saveFileName(QWidget *parent, const SaveDialogRequest &request) = 0;
    // An existing folder, starting from `folder`.
    virtual std::optional<QString> folderName(QWidget *parent, const QString &caption, const QString &folder) = 0;
    virtual std::optional<QColor> color(QWidget *parent, const QColor &initial) = 0;
    // caption: the dialog's title; empty for the usual one.
    virtual std::optional<QFont> font(QWidget *parent, const QFont &initial, const QString &caption) = 0;
    virtual bool printSetup(QWidget *parent, QPrinter *printer) = 0;
    // Shows one of the program's own dialogs modally; returns its result code.
    virtual int runDialog(QDialog &dialog) = 0;
    virtual void beep() = 0;
};

// The process-wide prompts; real Qt dialogs unless a test installed its own.
Prompts &prompts();
// Installs replacement prompts (not owned); nullptr restores the real dialogs.
void setPrompts(Prompts *replacement);

// Converts a filter in the "Description|patterns|..." form into Qt's form, one entry per
// filter: the description, then the patterns blank-separated in parentheses, where Qt's
// dialog reads them (the program's dialogs show the description alone).
QStringList qtFilterList(const QString &filter);
