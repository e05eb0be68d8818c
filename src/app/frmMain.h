#pragma once
// The main window's base: the commands, menus, toolbars and status bar, and the opening of
// documents. The kind of document container is left to a derived window (CreateEditor).

#include "app/ActionList.h"
#include "app/MainMenuLayout.h"
#include "editor/uEditAppIntfs.h"

#include <QMainWindow>
#include <QSet>

#include <array>

class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class TVersionInfo;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const QStringList &parameters, QWidget *parent = nullptr);
    ~TMainForm() override;

    ActionList *actlStandard;
    QStatusBar *StatusBar;
    // The character-code field on the first toolbar: a character typed into Edit1 shows
    // its code in Panel1's caption.
    QLabel *Panel1;
    QLineEdit *Edit1;
    // The toolbars' right-click menu with the three toolbar switches.
    QMenu *ToolbarsPopup;
    // The recent-files menu items miFileMRU1..miFileMRU10 at indexes 1 to 10.
    std::array<QAction *, 11> MRUItems{};
    // The program's version (window caption, About box).
    TVersionInfo *VersionInfo1 = nullptr;

    // Opens a document (a new one for an empty name). False when the file could not be
    // read; the reason has been shown.
    bool OpenDocument(const QString &fileName);
    bool OpenCommandLineFiles(bool allowMany);
    // Project files (frmMainProject.cpp): the names of the open documents saved as a list,
    // and every document of a list opened. Both tell the user when they fail.
    bool SaveProject(const QString &fileName);
    bool LoadProject(const QString &fileName);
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

    // Settings: read once while the window is made, written once while it goes.
    void LoadSettings();
    // Returns false when the settings file could not be written (the user has been told).
    bool SaveSettings();
    // Gives the shared editor font (name and size) to every open document.
    void ApplyEditorFont();

    // The status bar's panels 0 to 3.
    QLabel *statusPanel(int index) const { return m_statusPanels.value(index); }
    // What the idle-time update of the status bar does (also run by tests).
    void actUpdateStatusBarPanelsUpdate();
    // No built-in menu of toolbars: the toolbars offer ToolbarsPopup.
    QMenu *createPopupMenu() override;

protected:
    // Lays out the menus and toolbars from the command names; called once all commands exist.
    void buildMenusAndToolbars();
    void closeEvent(QCloseEvent *event) override;
    // The first showing keeps the window's frame on the screen (frmMainSettings.cpp).
    void showEvent(QShowEvent *event) override;
    // Shows a document tab's image: 33 for a modified document, 32 for a saved one.
    virtual void SetActiveTabImage(bool modified);

private:
    void createFileActions();
    void createCodePageActions();
    void actCodePageExecute();
    void createHighlighterActions();
    void createHtmlActions(); // frmMainHtmlActions.cpp
    void createStatusBarActions();
    void createCharacterCodeField();
    void createRecentFilesItems();
    void createViewActions();
    void createIntegrationActions(); // frmMainIntegration.cpp
    void actSetAsDefaultExecute();
    void createProjectActions();
    void createHelpActions();
    // Once the menus and toolbars exist: the recent-files menu handlers, and the
    // right-click menu ToolbarsPopup of every toolbar.
    void connectRecentFilesMenu();
    void connectToolbarsPopup();
    void Edit1Change(const QString &text);
    void mFileClick();
    void mRecentFilesClick();
    void OnOpenMRUFile(QAction *sender);
    QMenu *buildMenu(const MenuEntry &entry, QWidget *parent);
    void fillToolbar(QToolBar *bar, const QList<MenuEntry> &entries);

    QStringList m_parameters;
    QHash<QString, QMenu *> m_menus;
    QList<QLabel *> m_statusPanels;
    bool m_frameKeptOnScreen = false;
    // The editor font family of the settings when the system does not know it (the editors
    // then draw with the system's fixed font); empty otherwise.
    QString m_missingEditorFont;
    // The projects opened by the load under way: each opens at most once, so projects
    // that name themselves or each other do not loop.
    QSet<QString> m_projectsLoading;
};
