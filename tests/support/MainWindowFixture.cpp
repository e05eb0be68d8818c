/*
 * Builds a real main window on a chosen settings file, drives it by action name and tab index, and
 * tears it down again. Lookups by index go through form(), which finds the view inside a tab's
 * page, and document() and control() pass its null on. Commands go through isEnabled(), which
 * brings the actions up to date first. What changes the window ends in settle(), so that a test
 * sees the finished state. After closeWindow() only the file helpers and settle() may still be
 * called, as the others use the window.
 */
#include "MainWindowFixture.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "app/SettingsFile.h"
#include "editor/EditorWidget.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>

MainWindowFixture::MainWindowFixture(const QStringList &parameters, const QString &settingsFile)
{
    // Must come before the window is made, since the window takes its settings from this path.
    overrideProgramSettingsFilePath(settingsFile.isEmpty() ? folder.filePath(QStringLiteral("vyn.ini")) : settingsFile);
    m_window = std::make_unique<MainWindow>(parameters);
    m_window->show();
    // As start-up does once the window is shown.
    m_window->openCommandLineFiles(true);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    (void)QTest::qWaitForWindowExposed(m_window.get());
    settle();
    // With no tab open the current index is -1 and there is no editor to focus.
    if (documentCount() > 0)
        focusDocument(currentTab());
}

MainWindowFixture::~MainWindowFixture()
{
    // Questions at shutdown are answered by the script or refused; the window goes anyway.
    closeWindow();
}

// A second call finds the pointer empty and only settles, so a test may close the window itself
// before the destructor does.
void MainWindowFixture::closeWindow()
{
    m_window.reset();
    settle();
}

QString MainWindowFixture::path(const QString &name) const
{
    return folder.filePath(name);
}

// An existing file is replaced. The path is returned even when the file could not be opened, and
// missing subfolders are not created.
QString MainWindowFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString file = path(name);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return file;
}

// The marker text keeps a file that cannot be opened apart from an empty one when a test compares
// bytes.
QByteArray MainWindowFixture::readFile(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

bool MainWindowFixture::isEnabled(const QString &actionName)
{
    IdleUpdates::runNow();
    QAction *action = m_window->action(actionName);
    return action && action->isEnabled();
}

bool MainWindowFixture::trigger(const QString &actionName)
{
    if (!isEnabled(actionName))
        return false;
    // Needs no null check: isEnabled() has already returned false for a name without an action.
    m_window->action(actionName)->trigger();
    settle();
    return true;
}

void MainWindowFixture::settle()
{
    // Several rounds, because handling one event may post others. Deferred deletes are sent
    // explicitly, as processEvents() alone can leave them waiting for the outer event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int MainWindowFixture::documentCount() const
{
    return m_window->documentTabs()->count();
}

DocumentView *MainWindowFixture::form(int index) const
{
    QWidget *page = m_window->documentTabs()->widget(index);
    return page ? page->findChild<DocumentView *>() : nullptr;
}

Document *MainWindowFixture::document(int index) const
{
    DocumentView *f = form(index);
    return f ? f->document().get() : nullptr;
}

EditorWidget *MainWindowFixture::control(int index) const
{
    DocumentView *f = form(index);
    return f ? f->editorWidget() : nullptr;
}

QString MainWindowFixture::tabTitle(int index) const
{
    return m_window->documentTabs()->tabText(index);
}

int MainWindowFixture::currentTab() const
{
    return m_window->documentTabs()->currentIndex();
}

void MainWindowFixture::focusDocument(int index)
{
    // The tab is switched first, since an editor on a hidden page cannot take the focus.
    m_window->documentTabs()->setCurrentIndex(index);
    if (EditorWidget *c = control(index)) {
        c->setFocus(Qt::OtherFocusReason);
        // Offscreen windows do not always deliver focus events; the editor's enter
        // notification is what makes the document active.
        if (!m_window->documents().active() || m_window->documents().active().get() != static_cast<Document *>(document(index))) {
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(c, &in);
        }
    }
    settle();
}
