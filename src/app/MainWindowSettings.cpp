// The settings of the main window (read while it is made, written while it goes), the
// recent-files menu, and the shared editor font handed to the documents.

#include "app/MainWindow.h"

#include "dialogs/Icons.h"
#include "dialogs/ListedFont.h"
#include "dialogs/Prompts.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "app/Commands.h"
#include "app/SpellChecking.h"

#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <climits>

namespace {

const char *const ToolbarActions[3] = {"vwToolbar1", "vwToolbar2", "vwToolbar3"};

// A file name as a menu caption: "&" would otherwise mark an accelerator.
QString menuCaption(const QString &fileName)
{
    return QString(fileName).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The available area of the screen on which the rectangle's centre lies; the primary
// screen's when that centre is on none (the screens changed since the last run).
QRect screenAreaFor(int left, int top, int width, int height)
{
    const auto centre = [](qint64 start, qint64 extent) {
        return int(std::clamp<qint64>(start + extent / 2, INT_MIN, INT_MAX));
    };
    QScreen *screen = QGuiApplication::screenAt(QPoint(centre(left, width), centre(top, height)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame that the window system puts around the window: as the platform reports it, or,
// before the window manager has framed the window, a title bar and borders of the style's
// sizes.
QMargins windowFrameOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, titleBar + border, border, border);
}

} // namespace

void MainWindow::loadSettings()
{
    const StoredSettings s = readSettings(programSettingsFilePath(), QDir::currentPath());

    // 1-2. Placement: the stored normal rectangle, kept within the screen, then the
    // maximized state over it.
    if (const auto placed = fittedWindowRect(s.left, s.top, s.width, s.height,
                                             screenAreaFor(s.left, s.top, s.width, s.height), windowFrameOf(this)))
        setGeometry(*placed);
    if (s.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);

    // 3. Status bar.
    statusBar()->setVisible(s.showStatusbar);

    // 4. Toolbars: each switch is set to the opposite of its stored state here and run at
    // the end, which flips it back and shows or hides its toolbar.
    const bool shown[3] = {s.showEditToolBar, s.showFormatToolBar, s.showHTMLToolBar};
    for (int i = 0; i < 3; ++i)
        if (QAction *toolbarSwitch = action(QString::fromLatin1(ToolbarActions[i])))
            toolbarSwitch->setChecked(!shown[i]);

    // 5. Editor font: name and size. A family the system does not know is drawn with its
    // fixed font; the stored name is kept until another font is chosen.
    const EditorFont editorFont = editorFontFor(s.fontName, s.fontSize);
    m_missingEditorFont = editorFont.missingFamily;
    QFont font = m_commands->editorFont();
    font.setFamily(editorFont.font.family());
    font.setPointSize(s.fontSize);
    m_commands->setEditorFont(font);

    // 6. Working folder.
    m_commands->setWorkFolder(s.workPath);

    // Spell checking and the language of pages that declare none.
    m_commands->spellChecking().setDefaultLanguage(s.spellLanguage);
    m_commands->spellChecking().setEnabled(s.spellCheck);
    action(QStringLiteral("vwSpellCheck"))->setChecked(s.spellCheck);

    // 7. Recent files, oldest first, so that MRUFile1 ends on top.
    for (int position = StoredRecentFileCount; position >= 1; --position)
        if (!s.recentFiles[position - 1].isEmpty())
            m_commands->addRecentFile(s.recentFiles[position - 1]);

    // 8. The typing aids' switches and the last session.
    const bool aids[] = {s.completion, s.closingTags, s.foldMargin, s.reopenLastSession};
    const char *const aidSwitches[] = {"vwCompletion", "vwCloseTags", "vwFoldMargin", "vwLastSession"};
    for (size_t i = 0; i < std::size(aids); ++i)
        if (QAction *aidSwitch = action(QString::fromLatin1(aidSwitches[i])))
            aidSwitch->setChecked(aids[i]);
    applyEditingAidSwitches();
    m_storedSession = s.lastSession;

    // 9.
    for (const char *name : ToolbarActions)
        if (QAction *toolbarSwitch = action(QString::fromLatin1(name)))
            toolbarSwitch->trigger();
}

void MainWindow::keepFrameOnScreen()
{
    if (m_frameKeptOnScreen)
        return;
    m_frameKeptOnScreen = true;
    // Once the window is shown its frame may be known: the title bar and the borders go on
    // the screen as well. A maximized window is placed by the system.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect shown = geometry();
    const auto placed = fittedWindowRect(shown.x(), shown.y(), shown.width(), shown.height(),
                                         screenAreaFor(shown.x(), shown.y(), shown.width(), shown.height()),
                                         windowFrameOf(this));
    if (placed && *placed != shown)
        setGeometry(*placed);
}

bool MainWindow::saveSettings()
{
    StoredSettings s;
    // The normal rectangle, which is the restored one also while maximized.
    QRect normal = normalGeometry();
    if (normal.isEmpty())
        normal = geometry();
    s.left = normal.x();
    s.top = normal.y();
    s.width = normal.width();
    s.height = normal.height();
    // A window minimized at exit counts as not maximized.
    s.maximized = windowState().testFlag(Qt::WindowMaximized) && !windowState().testFlag(Qt::WindowMinimized);
    s.showStatusbar = !statusBar()->isHidden();
    s.workPath = m_commands->workFolder();
    s.showEditToolBar = action(QStringLiteral("vwToolbar1"))->isChecked();
    s.showFormatToolBar = action(QStringLiteral("vwToolbar2"))->isChecked();
    s.showHTMLToolBar = action(QStringLiteral("vwToolbar3"))->isChecked();
    const QFont font = m_commands->editorFont();
    s.fontName = m_missingEditorFont.isEmpty() ? font.family() : m_missingEditorFont;
    s.fontSize = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    s.spellCheck = m_commands->spellChecking().isEnabled();
    s.spellLanguage = m_commands->spellChecking().defaultLanguage();
    for (int i = 0; i < StoredRecentFileCount; ++i)
        s.recentFiles[i] = m_commands->recentFileAt(i);
    s.completion = action(QStringLiteral("vwCompletion"))->isChecked();
    s.closingTags = action(QStringLiteral("vwCloseTags"))->isChecked();
    s.foldMargin = action(QStringLiteral("vwFoldMargin"))->isChecked();
    s.reopenLastSession = action(QStringLiteral("vwLastSession"))->isChecked();
    s.lastSession = m_sessionAtExit;

    if (const auto error = writeSettings(programSettingsFilePath(), s)) {
        // The window is going away: the message stands on its own.
        prompts().tell(nullptr, QStringLiteral("Vyn"), *error, QMessageBox::Critical);
        return false;
    }
    return true;
}

void MainWindow::applyEditorFont()
{
    const QFont font = m_commands->editorFont();
    for (int i = 0; i < documents().count(); ++i)
        if (const auto editor = documents().at(i))
            editor->setEditorFont(font.family(), font.pointSize());
}

void MainWindow::createRecentFilesItems()
{
    for (int i = 1; i <= StoredRecentFileCount; ++i) {
        auto *item = new QAction(QStringLiteral("[MRU%1]").arg(i), this);
        item->setObjectName(QStringLiteral("recentFile%1").arg(i));
        item->setIcon(vynIcon(QStringLiteral("text-html")));
        connect(item, &QAction::triggered, this, [this, item]() { openRecentFile(item); });
        m_recentFileActions[i] = item;
    }
}

void MainWindow::updateFileMenu()
{
    if (QMenu *recent = menuNamed(QStringLiteral("mRecentFiles")))
        recent->menuAction()->setEnabled(m_commands->recentFileCount() > 0);
}

void MainWindow::updateRecentFilesMenu()
{
    for (int i = 1; i <= StoredRecentFileCount; ++i) {
        if (!m_recentFileActions[i])
            continue;
        const QString name = m_commands->recentFileAt(i - 1);
        m_recentFileActions[i]->setVisible(!name.isEmpty());
        m_recentFileActions[i]->setText(menuCaption(name));
    }
}

void MainWindow::openRecentFile(QAction *sender)
{
    for (int i = 1; i <= StoredRecentFileCount; ++i) {
        if (m_recentFileActions[i] != sender)
            continue;
        const QString name = m_commands->recentFileAt(i - 1);
        if (!name.isEmpty())
            openDocument(name);
        return;
    }
}

void MainWindow::connectRecentFilesMenu()
{
    if (QMenu *file = menuNamed(QStringLiteral("mFile")))
        connect(file, &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);
    if (QMenu *recent = menuNamed(QStringLiteral("mRecentFiles")))
        connect(recent, &QMenu::aboutToShow, this, &MainWindow::updateRecentFilesMenu);
}
