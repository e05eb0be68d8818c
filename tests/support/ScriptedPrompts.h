#pragma once
// Prompts with scripted answers for tests: every question pops the next answer of its kind
// and records what was asked. A question without a scripted answer fails the test.

#include "dialogs/Prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

class ScriptedPrompts final : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    std::deque<QMessageBox::StandardButton> answers;       // for ask()
    std::deque<std::optional<QString>> inputs;             // for inputText()
    std::deque<std::optional<QString>> openNames;          // for openFileName()
    std::deque<std::optional<QString>> saveNames;          // for saveFileName()
    std::deque<std::optional<QString>> folderNames;        // for folderName()
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QFont>> fonts;
    std::deque<bool> printAnswers;
    // Fills and closes one of the program's own dialogs; returns its result code.
    std::deque<std::function<int(QDialog &)>> dialogs;

    // What was asked, in order: captions and texts of messages, prompts of inputs.
    QStringList askedTexts;
    QStringList toldTexts;
    QList<QMessageBox::StandardButton> askedDefaults;
    QList<SaveDialogRequest> saveRequests;
    QList<OpenDialogRequest> openRequests;
    QStringList fontCaptions;
    int beeps = 0;
    // Set when a question came without a scripted answer.
    QStringList unexpected;

    QMessageBox::StandardButton ask(QWidget *parent, const QString &caption, const QString &text,
                                    QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override;
    void tell(QWidget *parent, const QString &caption, const QString &text, QMessageBox::Icon icon) override;
    std::optional<QString> inputText(QWidget *parent, const QString &caption, const QString &prompt,
                                     const QString &initial) override;
    std::optional<QString> openFileName(QWidget *parent, const OpenDialogRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, const SaveDialogRequest &request) override;
    std::optional<QString> folderName(QWidget *parent, const QString &caption, const QString &folder) override;
    std::optional<QColor> color(QWidget *parent, const QColor &initial) override;
    std::optional<QFont> font(QWidget *parent, const QFont &initial, const QString &caption) override;
    bool printSetup(QWidget *parent, QPrinter *printer) override;
    int runDialog(QDialog &dialog) override;
    void beep() override;
};
