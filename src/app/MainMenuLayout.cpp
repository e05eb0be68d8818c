/*
 * Describes the menu bar and the toolbars as plain data: trees of MenuEntry values holding names
 * and captions, without any action or widget. Small helpers make single entries and runs of them,
 * and the two public functions assemble these anew on each call, sharing no state. The order of
 * the entries is the order on screen. MainWindow turns the data into real menus and bars by
 * looking up the names, menus first, because some toolbar buttons refer to a menu by its name.
 */
#include "app/MainMenuLayout.h"

namespace {
// The caption stays empty: MainWindow adds the action found under this name, which brings its own
// text, icon and shortcut.
MenuEntry act(const char *name)
{
    MenuEntry e;
    e.kind = MenuEntry::Action;
    e.name = QString::fromLatin1(name);
    return e;
}

MenuEntry sep()
{
    MenuEntry e;
    e.kind = MenuEntry::Separator;
    return e;
}

// Takes the children by value, so they must be complete when sub is called; changing the caller's
// list afterwards does not reach the menu. Without an icon or a hint buildMenu sets none. An "&"
// in the caption marks the letter used with Alt.
MenuEntry sub(const char *name, const QString &caption, QList<MenuEntry> children,
              const QString &icon = {}, const QString &hint = {})
{
    MenuEntry e;
    e.kind = MenuEntry::Submenu;
    e.name = QString::fromLatin1(name);
    e.caption = caption;
    e.icon = icon;
    e.hint = hint;
    e.children = std::move(children);
    return e;
}

// A null pointer stands for a separator, so a whole group fits in one list: {"actSortAsc",
// nullptr, "actSortDesc"} gives three entries, the middle one a separator.
QList<MenuEntry> actions(std::initializer_list<const char *> names)
{
    QList<MenuEntry> list;
    for (const char *name : names)
        list << (name ? act(name) : sep());
    return list;
}

// The HTML toolbar opens this same menu through its name, so "mSymbols" here and in toolbarLayouts
// must change together.
MenuEntry symbolMenu()
{
    return sub("mSymbols", QStringLiteral("Wstaw &symbol"),
               actions({"htmNBSP", "htmLT", "htmGT", "htmAmp", "htmCopy", "htmReg", "htmEuro", "htmPlusMinus",
                        "htmSect", "htmMicro", "htmShy", nullptr, "htmSup2", "htmSup3", "htmFrac12", "htmFrac14",
                        "htmFrac34", "htmTrade", "htmPermil"}),
               QStringLiteral("insert-symbol"), QStringLiteral("Wstaw symbol"));
}

// Gives recentFile1 to recentFile10, with the kind left at its default, Action. A number for which
// MainWindow finds no action is dropped from the menu.
QList<MenuEntry> mruItems()
{
    QList<MenuEntry> list;
    for (int i = 1; i <= 10; ++i) {
        MenuEntry e;
        e.name = QStringLiteral("recentFile%1").arg(i);
        list << e;
    }
    return list;
}
} // namespace

QList<MenuEntry> mainMenuLayout()
{
    QList<MenuEntry> menus;

    // Each top menu grows in this way: runs of commands are appended with <<, and a submenu stands
    // where its own << comes between them.
    QList<MenuEntry> file = actions({"actFileNew", "actFileOpen"});
    // The Open button of the toolbar looks up "mRecentFiles" to show this menu under its arrow, so
    // the name is used outside this list too.
    file << sub("mRecentFiles", QStringLiteral("Ostatnio otwie&rane"), mruItems(), QStringLiteral("document-open-recent"),
                QStringLiteral("Otwórz/Otwórz ostatnio otwierane"));
    // The leading null pointer separates this run from the submenu just added; without it the two
    // groups would run together.
    file << actions({nullptr, "actFileSave", "actFileSaveAs", "actFileSaveAll", "actProjectSave", nullptr,
                     "actFileClose", "actFileCloseAll", nullptr, "actCodePage"});
    file << sub("mHighlighters", QStringLiteral("Kolorowanie skła&dni"),
                actions({"hgHTML", "hgCSS", "hgJava", "hgPHP", "hgXML", "hgNone"}),
                QStringLiteral("format-text-color"));
    file << actions({"actFilePrint", "actSetAsDefault", nullptr, "actFileExit"});
    menus << sub("mFile", QStringLiteral("&Plik"), file);

    QList<MenuEntry> edit = actions({"actEditUndo", "actEditRedo", nullptr, "actEditCut", "actEditCopy",
                                     "actEditPaste", "actEditSelectAll"});
    edit << sub("mDelete", QStringLiteral("&Usuń"),
                actions({"actEditDelete", "htmDelEmpty", "edtDoubleSpaces", "edtClearMarks"}),
                QStringLiteral("edit-delete"));
    edit << actions({nullptr, "actSearchFind", "actSearchFindNext", "actSearchFindPrev", "actSearchReplace",
                     "actFindInFiles", "actReplaceInFiles", "edtGoToLine", nullptr, "edtWrapText"});
    edit << sub("mSortLines", QStringLiteral("&Sortuj zaznaczone linie"), actions({"actSortAsc", "actSortDesc"}),
                QStringLiteral("view-sort-ascending"));
    // Ends with a separator for the submenu appended next. Should that submenu be hidden for want
    // of commands, the separator is not drawn, because buildMenu makes separators collapsible.
    QList<MenuEntry> letterCase = actions({"edtToLower", "edtToUpper", nullptr});
    letterCase << sub("mTagCase", QStringLiteral("&Znaczniki"), actions({"edtMarksToLower", "edtMarksToUpper"}));
    edit << sub("mLetterCase", QStringLiteral("Zmień wielkość &liter"), letterCase,
                QStringLiteral("format-text-uppercase"));
    edit << sub("mIndents", QStringLiteral("Wc&ięcia"), actions({"edtAddIndent", "edtDelIndent"}),
                QStringLiteral("format-indent-more"));
    edit << act("edtInsertDateTime");
    menus << sub("mEdit", QStringLiteral("&Edycja"), edit);

    // The inner lists formatting and insertTag are filled before the HTML menu that holds them,
    // since sub needs finished children.
    QList<MenuEntry> formatting = actions({"htmToLeft", "htmToCenter", "htmToRight", "htmToJustify", nullptr,
                                           "htmBold", "htmItalic", "htmUnderline", "htmStrikeOut", nullptr,
                                           "htmSup", "htmSub", nullptr});
    formatting << sub("mHeadings", QStringLiteral("Poziomy nagłówków"),
                      actions({"htmHead1", "htmHead2", "htmHead3", "htmHead4", "htmHead5", "htmHead6"}));
    // Again a trailing separator, here between the single tags and the submenus for tables, lists
    // and frames.
    QList<MenuEntry> insertTag = actions({"htmParagraph", "htmLineFeed", "htmLine", "htmArchon", "htmLink",
                                          "htmImage", "htmColor", nullptr});
    insertTag << sub("mTable", QStringLiteral("Tabela"),
                     actions({"htmTable", "htmRow", "htmCell", nullptr, "htmImportTable"}),
                     QStringLiteral("insert-table"));
    insertTag << sub("mLists", QStringLiteral("Listy"), actions({"htmNumList", "htmNonNumList", "htmListItem"}),
                     QStringLiteral("format-list-unordered"));
    insertTag << sub("mFrames", QStringLiteral("Ramki"),
                     actions({"htmFrameSet", "htmFrame", "htmNoFrames", "htmIFrame"}));
    QList<MenuEntry> html;
    html << sub("mFormatting", QStringLiteral("&Formatowanie"), formatting, QStringLiteral("format-text-bold"));
    html << sub("mInsertTag", QStringLiteral("&Wstaw znacznik"), insertTag);
    html << symbolMenu();
    html << act("htmComment");
    html << sub("mForm", QStringLiteral("Formularz"),
                actions({"frmForm", "frmEditBox", "frmComboBox", "frmListBox", "frmOption", "frmCheckBox",
                         "frmRadio", "frmTextArea", nullptr, "frmButton", "frmSubmit", "frmReset"}));
    html << sep();
    html << sub("mLinesTo", QStringLiteral("&Zamień zaznaczone linie na"),
                actions({"htmToRows", "htmToCells", "htmToListItems", "htmToParagraphs", "frmToOptions"}));
    // Single entries are chained with explicit sep() calls here, with the same result as a null
    // pointer in actions().
    html << act("htmClearWordTable") << sep() << act("htmTemplate") << act("htmCSS");
    html << sep() << act("htmCheckPage");
    menus << sub("mHtml", QStringLiteral("&HTML"), html);

    QList<MenuEntry> view = actions({"actViewStatusbar"});
    view << sub("mToolbars", QStringLiteral("Paski narzędziowe"), actions({"vwToolbar1", "vwToolbar2", "vwToolbar3"}));
    view << actions({nullptr, "actShowInBrowser", "actSendToBrowser", nullptr, "vwSpecialChars", "vwSpellCheck", "vwFont",
                     nullptr, "vwCompletion", "vwCloseTags", "vwFoldMargin", "vwFoldBlock", "vwFoldAll", "vwUnfoldAll",
                     nullptr, "vwLastSession"});
    menus << sub("mView", QStringLiteral("&Widok"), view);

    menus << sub("mHelp", QStringLiteral("P&omoc"), actions({"actShowHelp", nullptr, "actAboutProgram"}));
    return menus;
}

QList<ToolbarLayout> toolbarLayouts()
{
    QList<ToolbarLayout> bars;

    // The braces fill name, caption and entries in that order. MainWindow compares the name
    // "editToolBar" to leave this bar in the first row and start a new row for each other bar.
    ToolbarLayout edit{QStringLiteral("editToolBar"), QStringLiteral("Edycja ogólna"), {}};
    // The name only becomes the button's object name. Which command it runs is fixed in
    // fillToolbar, which looks up actFileOpen itself.
    MenuEntry open;
    open.kind = MenuEntry::OpenButton;
    open.name = QStringLiteral("openButton");
    edit.entries << act("actFileNew") << open
                 << actions({"actFileSave", "actFileSaveAll", nullptr, "actFilePrint", nullptr, "actEditUndo",
                             "actEditRedo", nullptr, "edtGoToLine", "actEditCut", "actEditCopy", "actEditPaste",
                             nullptr, "actCodePage", "edtWrapText", "edtInsertDateTime", "edtAddIndent",
                             "edtDelIndent", nullptr, "actSortAsc", "actSortDesc", nullptr});
    // A widget entry makes nothing: a widget with this object name must exist below the main
    // window when the bars are filled. If it does not, the entry is skipped and the separators on
    // both sides of it merge into one.
    MenuEntry panel;
    panel.kind = MenuEntry::Widget;
    panel.name = QStringLiteral("characterCodeLabel");
    edit.entries << panel
                 << actions({nullptr, "actShowInBrowser", "actSendToBrowser", nullptr, "actShowHelp",
                             "actAboutProgram"});
    bars << edit;

    // No separator stands before frmForm's neighbours but the null pointers in this list; the bar
    // holds plain commands only, so no entry needs a kind of its own.
    ToolbarLayout format{QStringLiteral("formatToolBar"), QStringLiteral("Format i formularze"), {}};
    format.entries << actions({"htmToLeft", "htmToCenter", "htmToRight", "htmToJustify", nullptr, "htmBold",
                               "htmItalic", "htmUnderline", "htmStrikeOut", nullptr, "frmForm", "frmEditBox",
                               "frmComboBox", "frmListBox", "frmOption", "frmCheckBox", "frmRadio",
                               "frmTextArea", "frmButton"});
    bars << format;

    ToolbarLayout html{QStringLiteral("htmlToolBar"), QStringLiteral("Znaczniki HTML"), {}};
    // Refers to the menu built by symbolMenu and shares it, so the symbols are listed once. The
    // button is left out when that menu is absent or holds no commands. fillToolbar strips the "&"
    // from the caption.
    MenuEntry symbols;
    symbols.kind = MenuEntry::MenuButton;
    symbols.name = QStringLiteral("mSymbols");
    symbols.caption = QStringLiteral("Wstaw &symbol");
    symbols.icon = QStringLiteral("insert-symbol");
    symbols.hint = QStringLiteral("Wstaw symbol");
    html.entries << actions({"htmArchon", "htmLink", "htmImage", "htmColor", nullptr}) << symbols
                 << actions({nullptr, "htmHead1", "htmHead2", "htmHead3", "htmHead4", "htmHead5", "htmHead6",
                             nullptr, "htmLine", "htmLineFeed", "htmParagraph", "htmComment", nullptr,
                             "htmImportTable", "htmTable", "htmRow", "htmCell", nullptr, "htmNumList",
                             "htmNonNumList", "htmListItem"});
    // fillToolbar gives a hidden entry to the window and not to the bar, so its place in the list
    // does not matter and it causes no separator.
    MenuEntry clearCode = act("edtClearCode");
    clearCode.hidden = true;
    html.entries << clearCode;
    bars << html;
    return bars;
}
