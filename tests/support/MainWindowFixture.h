#pragma once
// Starts the real main window (offscreen) for integration tests, with scripted prompts,
// and helps to drive it: commands by name, documents by index, files in a temporary folder.

#include "ScriptedPrompts.h"
#include "app/MainWindow.h"
#include "document/DocumentView.h"

#include <QTemporaryDir>
#include <memory>

class EditorWidget;

class MainWindowFixture {
public:
    // The window reads and writes its settings in settingsFile; by default a file in the
    // fixture's own temporary folder, so every window starts from the defaults.
    explicit MainWindowFixture(const QStringList &parameters = {}, const QString &settingsFile = {});
    ~MainWindowFixture();

    MainWindow &window() { return *m_window; }
    ScriptedPrompts prompts;
    QTemporaryDir folder;

    // A path in the temporary folder, and a file written there with the given bytes.
    QString path(const QString &name) const;
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    static QByteArray readFile(const QString &path);

    // Runs the idle-time updates, then the command if it is enabled; false when disabled.
    bool trigger(const QString &actionName);
    bool isEnabled(const QString &actionName);
    // Lets queued work run (posted releases of closed tabs, focus changes).
    static void settle();
    // Destroys the window as the program's end does (settings written); idempotent.
    void closeWindow();

    int documentCount() const;
    Document *document(int index) const;
    DocumentView *form(int index) const;
    EditorWidget *control(int index) const;
    QString tabTitle(int index) const;
    int currentTab() const;
    // Puts the keyboard focus into a document's editor, making it the active one.
    void focusDocument(int index);

private:
    std::unique_ptr<MainWindow> m_window;
};
