#include "MainWindowFixture.h"

#include "app/ActionList.h"
#include "editor/SynEdit.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>

MainWindowFixture::MainWindowFixture(const QStringList &parameters)
{
    m_window = std::make_unique<TWorkbookMainForm>(parameters);
    m_window->show();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    (void)QTest::qWaitForWindowExposed(m_window.get());
    settle();
    if (documentCount() > 0)
        focusDocument(currentTab());
}

MainWindowFixture::~MainWindowFixture()
{
    // Questions at shutdown are answered by the script or refused; the window goes anyway.
    m_window.reset();
    settle();
}

QString MainWindowFixture::path(const QString &name) const
{
    return folder.filePath(name);
}

QString MainWindowFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString file = path(name);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return file;
}

QByteArray MainWindowFixture::readFile(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

bool MainWindowFixture::isEnabled(const QString &actionName)
{
    IdleHooks::runNow();
    QAction *action = m_window->action(actionName);
    return action && action->isEnabled();
}

bool MainWindowFixture::trigger(const QString &actionName)
{
    if (!isEnabled(actionName))
        return false;
    m_window->action(actionName)->trigger();
    settle();
    return true;
}

void MainWindowFixture::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int MainWindowFixture::documentCount() const
{
    return m_window->pctrlMain->count();
}

TEditorForm *MainWindowFixture::form(int index) const
{
    QWidget *page = m_window->pctrlMain->widget(index);
    return page ? page->findChild<TEditorForm *>() : nullptr;
}

TEditor *MainWindowFixture::document(int index) const
{
    TEditorForm *f = form(index);
    return f ? f->Editor.get() : nullptr;
}

TSynEdit *MainWindowFixture::control(int index) const
{
    TEditorForm *f = form(index);
    return f ? f->SynEditor : nullptr;
}

QString MainWindowFixture::tabTitle(int index) const
{
    return m_window->pctrlMain->tabText(index);
}

int MainWindowFixture::currentTab() const
{
    return m_window->pctrlMain->currentIndex();
}

void MainWindowFixture::focusDocument(int index)
{
    m_window->pctrlMain->setCurrentIndex(index);
    if (TSynEdit *c = control(index)) {
        c->setFocus(Qt::OtherFocusReason);
        // Offscreen windows do not always deliver focus events; the editor's enter
        // notification is what makes the document active.
        if (!ActiveEditor || ActiveEditor.get() != static_cast<IEditor *>(document(index))) {
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(c, &in);
        }
    }
    settle();
}
