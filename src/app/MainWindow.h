#pragma once
// The main window: the commands, menus, toolbars and status bar; the documents in tabs over
// the code tab, and the preview tab beside it at the bottom; the opening of documents.

#include "app/ActionList.h"
#include "app/Commands.h"
#include "app/LastSession.h"
#include "app/MainMenuLayout.h"
#include "document/Document.h"
#include "document/DocumentList.h"

#include <QMainWindow>
#include <QSet>

#include <array>
#include <functional>

class FindInFiles;
class PageCheckPanel;
class PreviewBrowser;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class VersionInfo;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const QStringList &parameters, QWidget *parent = nullptr);
    ~MainWindow() override;

    Commands &commands() const { return *m_commands; }
    DocumentList &documents() const { return m_commands->documents(); }
    // The documents' tabs (over the code tab) and the two tabs at the bottom, code and preview.
    QTabWidget *documentTabs() const { return m_documentTabs; }
    QTabWidget *mainTabs() const { return m_mainTabs; }
    QWidget *codeTab() const { return m_codeTab; }
    QWidget *previewTab() const { return m_previewTab; }
    QToolBar *previewToolBar() const { return m_previewToolBar; }
    PreviewBrowser *previewBrowser() const { return m_previewBrowser; }
    // The character-code field on the first toolbar: a character typed into it shows its
    // code in the label beside it.
    QLabel *characterCodeLabel() const { return m_characterCodeLabel; }
    QLineEdit *characterField() const { return m_characterField; }
    // The toolbars' right-click menu with the three toolbar switches.
    QMenu *toolbarsMenu() const { return m_toolbarsMenu; }
    // The recent-files menu items at indexes 1 to 10.
    const std::array<QAction *, 11> &recentFileActions() const { return m_recentFileActions; }
    // The program's version (window caption, About box).
    VersionInfo *versionInfo() const { return m_versionInfo; }
    ActionList *windowActions() const { return m_windowActions; }
    // Searching and replacing in the files of a folder, with its results panel.
    FindInFiles *findInFiles() const { return m_findInFiles; }
    // The dock panel with the result of "Sprawdź stronę".
    PageCheckPanel *pageCheckPanel() const { return m_pageCheckPanel; }

    // Opens a document (a new one for an empty name). False when the file could not be
    // read; the reason has been shown.
    bool openDocument(const QString &fileName);
    bool openCommandLineFiles(bool allowMany);
    // The documents of the last session, then the files named at start-up, open once the
    // window has been shown and painted: the window comes up at once, a large file fills it
    // a moment later.
    void openStartupFilesWhenShown();
    // Opens the documents of the last session again, when "Przywracaj ostatnią sesję" is on
    // (MainWindowSession.cpp). Start-up calls it after the offer of recovered documents and
    // before the files named on the command line are opened.
    void restoreLastSession();
    // Project files (MainWindowProject.cpp): the names of the open documents saved as a list,
    // and every document of a list opened. Both tell the user when they fail.
    bool saveProject(const QString &fileName);
    bool loadProject(const QString &fileName);
    std::shared_ptr<Document> createDocument();

    // Any command of the main window or of the document commands, by name.
    QAction *action(const QString &name) const;
    QMenu *menuNamed(const QString &name) const;
    QToolBar *toolBar(const QString &name) const;
    // The shared rule of most document commands: a document is active.
    bool hasActiveDocument() const { return bool(m_commands->activeDocument()); }
    // The rule of the commands that need a selection.
    bool hasActiveSelection() const;

    const QStringList &parameters() const { return m_parameters; }

    // Settings: read once while the window is made, written once while it goes.
    void loadSettings();
    // Returns false when the settings file could not be written (the user has been told).
    bool saveSettings();
    // Gives the shared editor font (name and size) to every open document.
    void applyEditorFont();

    // The status bar's panels: 0 caret, 1 modified, 2 mode, 3 size.
    QLabel *statusPanel(int index) const { return m_statusPanels.value(index); }
    // What the idle-time update of the status bar does (also run by tests).
    void updateStatusBar();
    // No built-in menu of toolbars: the toolbars offer m_toolbarsMenu.
    QMenu *createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lays out the menus and toolbars from the command names; called once all commands exist.
    void buildMenusAndToolbars();
    // The current tab's image: modified or saved.
    void showActiveTabModified(bool modified);
    // The first showing keeps the window's frame on the screen (MainWindowSettings.cpp).
    void keepFrameOnScreen();
    // The documents' tabs and the code and preview tabs (MainWindowTabs.cpp).
    void createTabs();
    void createPreviewActions();
    void createPreviewTab();
    // Clicking a bottom tab: leaving the code tab shows the preview of the active document,
    // leaving the preview shows the code.
    void switchMainTab(int index);
    void focusCurrentDocument();
    void showTabMenu(const QPoint &at);
    void showPreviewOf(const QString &fileName);
    void createFileActions();
    void createCodePageActions();
    void changeCodePageOfActiveDocument();
    void createHighlighterActions();
    void createHtmlActions(); // MainWindowHtmlActions.cpp
    void createStatusBarActions();
    void createCharacterCodeField();
    void createRecentFilesItems();
    void createViewActions();
    // The typing aids' switches and the folding commands (MainWindowEditingAids.cpp).
    void createEditingAidActions();
    void applyEditingAidSwitches();
    // The documents open now, as the last session stores them (MainWindowSession.cpp).
    LastSession currentSession() const;
    void createIntegrationActions(); // MainWindowIntegration.cpp
    void setAsDefaultEditor();
    void createProjectActions();
    void createHelpActions();
    void createFindInFilesActions();
    void createCheckActions(); // MainWindowChecks.cpp
    // Once the menus and toolbars exist: the recent-files menu handlers, and the
    // right-click menu m_toolbarsMenu of every toolbar.
    void connectRecentFilesMenu();
    void connectToolbarsPopup();
    void showCharacterCode(const QString &text);
    void updateFileMenu();
    void updateRecentFilesMenu();
    void openRecentFile(QAction *sender);
    QMenu *buildMenu(const MenuEntry &entry, QWidget *parent);
    void fillToolbar(QToolBar *bar, const QList<MenuEntry> &entries);

    Commands *m_commands;
    ActionList *m_windowActions;
    FindInFiles *m_findInFiles = nullptr;
    QTabWidget *m_mainTabs;
    QWidget *m_codeTab;
    QWidget *m_previewTab;
    QTabWidget *m_documentTabs;
    QMenu *m_tabMenu;
    QToolBar *m_previewToolBar;
    PreviewBrowser *m_previewBrowser;
    PageCheckPanel *m_pageCheckPanel;
    QLabel *m_characterCodeLabel;
    QLineEdit *m_characterField;
    QMenu *m_toolbarsMenu;
    std::array<QAction *, 11> m_recentFileActions{};
    VersionInfo *m_versionInfo = nullptr;
    QStringList m_parameters;
    // Set while the files named at start-up wait for the window's first expose.
    std::function<void()> m_startupFilesPending;
    QHash<QString, QMenu *> m_menus;
    QList<QLabel *> m_statusPanels;
    bool m_frameKeptOnScreen = false;
    // The editor font family of the settings when the system does not know it (the editors
    // then draw with the system's fixed font); empty otherwise.
    QString m_missingEditorFont;
    // The projects opened by the load under way: each opens at most once, so projects
    // that name themselves or each other do not loop.
    QSet<QString> m_projectsLoading;
    // The last session as the settings held it at start-up, and as it is when the window
    // goes (taken before its documents close).
    LastSession m_storedSession;
    LastSession m_sessionAtExit;
};
