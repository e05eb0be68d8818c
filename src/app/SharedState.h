#pragma once
// Small values the whole program shares: the working folder, the editor font and the
// code-page names, and the view switch for special characters.

#include <QFont>
#include <QString>
#include <QStringList>

class QListWidget;

// The folder of the last document opened or saved, with its trailing separator.
extern QString WorkPath;

// The shared editor font lives in the main window's hidden code-page list; until that list
// exists (and in tests without a main window) a default is used.
void registerCodePageList(QListWidget *list);
QFont sharedEditorFont();
void setSharedEditorFont(const QFont &font);
// The code-page names by index: "Windows-1250", "ISO-8859-2", "UTF-8".
QStringList codePageNames();
QString codePageName(int codePage); // empty for 255 and unknown values
// Whether the command "Pokazuj znaki specjalne" is on.
bool specialCharsEnabled();
// The folder part of a file name with its trailing separator.
QString folderWithSeparator(const QString &fileName);
