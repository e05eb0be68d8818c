#pragma once
// The main menu and the toolbars as ordered lists of command names. Every command of the
// program has its place here; a name without a command (yet) is skipped, so each group of
// commands only defines its actions and they appear where they belong.

#include <QList>
#include <QString>

struct MenuEntry {
    enum Kind { Action, Separator, Submenu, Widget, OpenButton, MenuButton };
    Kind kind = Action;
    QString name;          // action or widget name; a submenu's objectName
    QString caption;       // submenus and menu buttons
    QString icon;          // submenus and menu buttons
    QString hint;          // submenus and menu buttons
    QList<MenuEntry> children;
    bool hidden = false;   // a toolbar button that exists but is not shown
};

struct ToolbarLayout {
    QString name;    // objectName: editToolBar, formatToolBar, htmlToolBar
    QString caption; // window title, shown in the toolbars' menu
    QList<MenuEntry> entries;
};

// The menu bar's menus, in order.
QList<MenuEntry> mainMenuLayout();
// The three toolbars, top to bottom.
QList<ToolbarLayout> toolbarLayouts();
