// View options: the three toolbar switches with their right-click menu, special
// characters in the editors, and the editor font.

#include "app/MainWindow.h"

#include "dialogs/ListedFont.h"
#include "dialogs/Prompts.h"

#include <QMenu>
#include <QToolBar>

namespace {

// Each switch and the toolbar it shows. The second switch shows the third toolbar from
// the top (formatToolBar), and the third one the second (htmlToolBar).
struct ToolbarSwitch {
    const char *action;
    const char *caption;
    const char *toolbar;
};
constexpr ToolbarSwitch ToolbarSwitches[] = {
    {"vwToolbar1", "Edycja ogólna", "editToolBar"},
    {"vwToolbar2", "Format i formularze", "formatToolBar"},
    {"vwToolbar3", "Znaczniki HTML", "htmlToolBar"},
};

} // namespace

void MainWindow::createViewActions()
{
    const QString kView = QStringLiteral("View");
    for (const ToolbarSwitch &entry : ToolbarSwitches) {
        const QString toolbarName = QString::fromLatin1(entry.toolbar);
        const QString actionName = QString::fromLatin1(entry.action);
        QAction *toolbarSwitch = m_windowActions->defineAction(
            {actionName, QString::fromUtf8(entry.caption), "", {}, "", kView, true},
            [this, actionName, toolbarName]() {
                QToolBar *bar = toolBar(toolbarName);
                if (!bar)
                    return;
                // A toolbar none of whose commands exist takes no room even when switched on.
                bar->setVisible(action(actionName)->isChecked() && !bar->actions().isEmpty());
            });
        toolbarSwitch->setChecked(true);
    }

    QAction *specialChars = m_windowActions->defineAction({"vwSpecialChars", "Pokazuj znaki &specjalne", "Pokazuj znaki specjalne", {},
                                "special-chars", kView, true},
                               [this]() {
                                   if (const auto editor = m_commands->activeDocument())
                                       editor->applySpecialChars();
                               },
                               [this]() { return hasActiveDocument(); });
    connect(specialChars, &QAction::toggled, m_commands, &Commands::setSpecialCharactersShown);

    m_windowActions->defineAction({"vwFont", "Ustaw czcionkę...", "Ustaw czcionkę pola edycyjnego", {},
                                "preferences-desktop-font", kView},
                               [this]() {
                                   const QFont shown = m_commands->editorFont();
                                   const auto chosen = prompts().font(
                                       this, shown, editorFontCaption({shown, m_missingEditorFont}));
                                   if (!chosen)
                                       return;
                                   m_missingEditorFont.clear();
                                   // The store keeps the whole font; the editors take its name
                                   // and size.
                                   m_commands->setEditorFont(*chosen);
                                   applyEditorFont();
                               });

    m_toolbarsMenu = new QMenu(this);
    m_toolbarsMenu->setObjectName(QStringLiteral("toolbarsMenu"));
    for (const ToolbarSwitch &entry : ToolbarSwitches)
        m_toolbarsMenu->addAction(action(QString::fromLatin1(entry.action)));
}

void MainWindow::connectToolbarsPopup()
{
    for (const ToolbarSwitch &entry : ToolbarSwitches) {
        QToolBar *bar = toolBar(QString::fromLatin1(entry.toolbar));
        if (!bar)
            continue;
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint &at) { m_toolbarsMenu->popup(bar->mapToGlobal(at)); });
    }
}

QMenu *MainWindow::createPopupMenu()
{
    return nullptr;
}
