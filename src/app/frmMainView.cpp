// View options: the three toolbar switches with their right-click menu, special
// characters in the editors, and the editor font.

#include "app/frmMain.h"

#include "app/ListedFont.h"
#include "app/Prompts.h"
#include "app/SharedState.h"

#include <QMenu>
#include <QToolBar>

namespace {

// Each switch and the toolbar it shows. The second switch shows the third toolbar from
// the top, ToolBar4, and the third one ToolBar2.
struct ToolbarSwitch {
    const char *action;
    const char *caption;
    const char *toolbar;
};
constexpr ToolbarSwitch ToolbarSwitches[] = {
    {"vwToolbar1", "Edycja ogólna", "ToolBar1"},
    {"vwToolbar2", "Format i formularze", "ToolBar4"},
    {"vwToolbar3", "Znaczniki HTML", "ToolBar2"},
};

} // namespace

void TMainForm::createViewActions()
{
    const QString kView = QStringLiteral("View");
    for (const ToolbarSwitch &entry : ToolbarSwitches) {
        const QString toolbarName = QString::fromLatin1(entry.toolbar);
        const QString actionName = QString::fromLatin1(entry.action);
        QAction *toolbarSwitch = actlStandard->defineAction(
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

    actlStandard->defineAction({"vwSpecialChars", "Pokazuj znaki &specjalne", "Pokazuj znaki specjalne", {},
                                "special-chars", kView, true},
                               []() {
                                   if (const auto editor = ActiveEditor)
                                       editor->ApplySpecialChars();
                               },
                               [this]() { return htmBoldUpdate(); });

    actlStandard->defineAction({"vwFont", "Ustaw czcionkę...", "Ustaw czcionkę pola edycyjnego", {},
                                "preferences-desktop-font", kView},
                               [this]() {
                                   const QFont shown = sharedEditorFont();
                                   const auto chosen = prompts().font(
                                       this, shown, editorFontCaption({shown, m_missingEditorFont}));
                                   if (!chosen)
                                       return;
                                   m_missingEditorFont.clear();
                                   // The store keeps the whole font; the editors take its name
                                   // and size.
                                   setSharedEditorFont(*chosen);
                                   ApplyEditorFont();
                               });

    ToolbarsPopup = new QMenu(this);
    ToolbarsPopup->setObjectName(QStringLiteral("ToolbarsPopup"));
    for (const ToolbarSwitch &entry : ToolbarSwitches)
        ToolbarsPopup->addAction(action(QString::fromLatin1(entry.action)));
}

void TMainForm::connectToolbarsPopup()
{
    for (const ToolbarSwitch &entry : ToolbarSwitches) {
        QToolBar *bar = toolBar(QString::fromLatin1(entry.toolbar));
        if (!bar)
            continue;
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint &at) { ToolbarsPopup->popup(bar->mapToGlobal(at)); });
    }
}

QMenu *TMainForm::createPopupMenu()
{
    return nullptr;
}
