#pragma once
// The main window's base: the commands, menus, toolbars and status bar, and the opening of
// documents. The kind of document container is left to a derived window (CreateEditor).

#include "app/ActionList.h"
#include "app/MainMenuLayout.h"
#include "editor/uEditAppIntfs.h"

#include <QMainWindow>

class QMenu;
class QStatusBar;
class QToolBar;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const QStringList &parameters, QWidget *parent = nullptr);
    ~TMainForm() override;

    ActionList *actlStandard;
    QStatusBar *StatusBar;

    // Opens a document (a new one for an empty name). False when the file could not be
    // read; the reason has been shown.
    bool OpenDocument(const QString &fileName);
    bool OpenCommandLineFiles(bool allowMany);
    virtual std::shared_ptr<IEditor> CreateEditor(const QString &fileName);

    // Any command of the main window or of the command module, by name.
    QAction *action(const QString &name) const;
    QMenu *menuNamed(const QString &name) const;
    QToolBar *toolBar(const QString &name) const;
    // The shared rule of most document commands: a document is active.
    bool htmBoldUpdate() const { return bool(ActiveEditor); }
    // The rule of the commands that need a selection.
    bool htmToCellsUpdate() const;

    const QStringList &parameters() const { return m_parameters; }

protected:
    // Lays out the menus and toolbars from the command names; called once all commands exist.
    void buildMenusAndToolbars();
    void closeEvent(QCloseEvent *event) override;

private:
    void createFileActions();
    void createCodePageActions();
    void actCodePageExecute();
    void createHighlighterActions();
    void createHtmlActions(); // frmMainHtmlActions.cpp
    QMenu *buildMenu(const MenuEntry &entry, QWidget *parent);
    void fillToolbar(QToolBar *bar, const QList<MenuEntry> &entries);

    QStringList m_parameters;
    QHash<QString, QMenu *> m_menus;
};
