// The settings of the main window (read while it is made, written while it goes), the
// recent-files menu, and the shared editor font handed to the documents.

#include "app/frmMain.h"

#include "app/Icons.h"
#include "app/ListedFont.h"
#include "app/Prompts.h"
#include "app/SettingsFile.h"
#include "app/SharedState.h"
#include "app/WindowPlacement.h"
#include "app/dmCommands.h"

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

void TMainForm::LoadSettings()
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
    StatusBar->setVisible(s.showStatusbar);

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
    QFont font = sharedEditorFont();
    font.setFamily(editorFont.font.family());
    font.setPointSize(s.fontSize);
    setSharedEditorFont(font);

    // 6. Working folder.
    WorkPath = s.workPath;
    if (CommandsDataModule)
        CommandsDataModule->openFolder = WorkPath;

    // 7. Recent files, oldest first, so that MRUFile1 ends on top.
    if (CommandsDataModule)
        for (int position = StoredRecentFileCount; position >= 1; --position)
            if (!s.recentFiles[position - 1].isEmpty())
                CommandsDataModule->AddRecentFile(s.recentFiles[position - 1]);

    // 8.
    for (const char *name : ToolbarActions)
        if (QAction *toolbarSwitch = action(QString::fromLatin1(name)))
            toolbarSwitch->trigger();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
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

bool TMainForm::SaveSettings()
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
    s.showStatusbar = !StatusBar->isHidden();
    s.workPath = WorkPath;
    s.showEditToolBar = action(QStringLiteral("vwToolbar1"))->isChecked();
    s.showFormatToolBar = action(QStringLiteral("vwToolbar2"))->isChecked();
    s.showHTMLToolBar = action(QStringLiteral("vwToolbar3"))->isChecked();
    const QFont font = sharedEditorFont();
    s.fontName = m_missingEditorFont.isEmpty() ? font.family() : m_missingEditorFont;
    s.fontSize = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    if (CommandsDataModule)
        for (int i = 0; i < StoredRecentFileCount; ++i)
            s.recentFiles[i] = CommandsDataModule->RecentFileAt(i);

    if (const auto error = writeSettings(programSettingsFilePath(), s)) {
        // The window is going away: the message stands on its own.
        prompts().tell(nullptr, QStringLiteral("Vyn"), *error, QMessageBox::Critical);
        return false;
    }
    return true;
}

void TMainForm::ApplyEditorFont()
{
    if (!EditorFactory)
        return;
    const QFont font = sharedEditorFont();
    for (int i = 0; i < EditorFactory->EditorCount(); ++i)
        if (const auto editor = EditorFactory->EditorAt(i))
            editor->SetEditorFont(font.family(), font.pointSize());
}

void TMainForm::createRecentFilesItems()
{
    for (int i = 1; i <= StoredRecentFileCount; ++i) {
        auto *item = new QAction(QStringLiteral("[MRU%1]").arg(i), this);
        item->setObjectName(QStringLiteral("miFileMRU%1").arg(i));
        item->setIcon(vynIcon(QStringLiteral("text-html")));
        connect(item, &QAction::triggered, this, [this, item]() { OnOpenMRUFile(item); });
        MRUItems[i] = item;
    }
}

void TMainForm::mFileClick()
{
    if (QMenu *recent = menuNamed(QStringLiteral("mRecentFiles")))
        recent->menuAction()->setEnabled(CommandsDataModule && CommandsDataModule->RecentFileCount() > 0);
}

void TMainForm::mRecentFilesClick()
{
    for (int i = 1; i <= StoredRecentFileCount; ++i) {
        if (!MRUItems[i])
            continue;
        const QString name = CommandsDataModule ? CommandsDataModule->RecentFileAt(i - 1) : QString();
        MRUItems[i]->setVisible(!name.isEmpty());
        MRUItems[i]->setText(menuCaption(name));
    }
}

void TMainForm::OnOpenMRUFile(QAction *sender)
{
    for (int i = 1; i <= StoredRecentFileCount; ++i) {
        if (MRUItems[i] != sender)
            continue;
        const QString name = CommandsDataModule ? CommandsDataModule->RecentFileAt(i - 1) : QString();
        if (!name.isEmpty())
            OpenDocument(name);
        return;
    }
}

void TMainForm::connectRecentFilesMenu()
{
    if (QMenu *file = menuNamed(QStringLiteral("mFile")))
        connect(file, &QMenu::aboutToShow, this, &TMainForm::mFileClick);
    if (QMenu *recent = menuNamed(QStringLiteral("mRecentFiles")))
        connect(recent, &QMenu::aboutToShow, this, &TMainForm::mRecentFilesClick);
}
