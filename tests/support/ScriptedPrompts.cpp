/*
 * Answers the program's prompts from queues that a test fills beforehand, with no real dialog of
 * its own. The constructor installs the object through setPrompts() and the destructor takes it
 * out again. Most questions are first recorded, then handed to popOr(), which takes the front
 * answer of the matching queue or falls back to a refusal.
 */
#include "ScriptedPrompts.h"

#include <QDialog>

namespace {
// With answers holding just Yes, the first ask() gives Yes; the second gives Cancel and adds its
// text to unexpected. T is deduced from both the queue and the fallback, so their types must match
// exactly.
template <typename T>
T popOr(std::deque<T> &queue, T fallback, QStringList &unexpected, const QString &what)
{
    if (queue.empty()) {
        unexpected << what;
        return fallback;
    }
    // Moved out first, because pop_front() destroys the element and returns nothing.
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

ScriptedPrompts::ScriptedPrompts() { setPrompts(this); }
// Installs null, not whatever was set before, so a nested object does not bring back the outer
// one.
ScriptedPrompts::~ScriptedPrompts() { setPrompts(nullptr); }

QMessageBox::StandardButton ScriptedPrompts::ask(QWidget *, const QString &caption, const QString &text,
                                                 QMessageBox::Icon, QMessageBox::StandardButtons,
                                                 QMessageBox::StandardButton defaultButton)
{
    // Recorded before the answer is sought, so a question without a script is listed too.
    askedTexts << caption + QLatin1Char('|') + text;
    askedDefaults << defaultButton;
    return popOr(answers, QMessageBox::Cancel, unexpected, QStringLiteral("ask: ") + text);
}

void ScriptedPrompts::tell(QWidget *, const QString &caption, const QString &text, QMessageBox::Icon)
{
    toldTexts << caption + QLatin1Char('|') + text;
}

std::optional<QString> ScriptedPrompts::inputText(QWidget *, const QString &caption, const QString &prompt,
                                                  const QString &initial)
{
    askedTexts << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + initial;
    // An empty optional put in the queue is a scripted cancel: the caller gets the same value as
    // from the fallback, but unexpected stays as it was.
    return popOr(inputs, std::optional<QString>(), unexpected, QStringLiteral("input: ") + prompt);
}

std::optional<QString> ScriptedPrompts::openFileName(QWidget *, const OpenDialogRequest &request)
{
    openRequests << request;
    return popOr(openNames, std::optional<QString>(), unexpected, QStringLiteral("open dialog"));
}

std::optional<QString> ScriptedPrompts::saveFileName(QWidget *, const SaveDialogRequest &request)
{
    saveRequests << request;
    return popOr(saveNames, std::optional<QString>(), unexpected, QStringLiteral("save dialog"));
}

std::optional<QString> ScriptedPrompts::folderName(QWidget *, const QString &caption, const QString &)
{
    // The caption is kept only when no answer was scripted.
    return popOr(folderNames, std::optional<QString>(), unexpected, QStringLiteral("folder dialog: ") + caption);
}

std::optional<QColor> ScriptedPrompts::color(QWidget *, const QColor &)
{
    return popOr(colors, std::optional<QColor>(), unexpected, QStringLiteral("colour dialog"));
}

std::optional<QFont> ScriptedPrompts::font(QWidget *, const QFont &, const QString &caption)
{
    fontCaptions << caption;
    return popOr(fonts, std::optional<QFont>(), unexpected, QStringLiteral("font dialog"));
}

bool ScriptedPrompts::printSetup(QWidget *, QPrinter *)
{
    // The printer is left untouched, even when the answer is true.
    return popOr(printAnswers, false, unexpected, QStringLiteral("print dialog"));
}

int ScriptedPrompts::runDialog(QDialog &dialog)
{
    // Spelled as std::function because a bare lambda would not match the queue's element type in
    // popOr().
    std::function<int(QDialog &)> fallback = [](QDialog &) { return int(QDialog::Rejected); };
    auto handler = popOr(dialogs, fallback, unexpected, QStringLiteral("dialog: ") + dialog.objectName());
    // The handler has already left the queue, so a dialog opened from within it takes the next
    // one.
    return handler(dialog);
}

void ScriptedPrompts::beep() { ++beeps; }
