#pragma once
// The HTML commands that put a fixed tag or entity into the text, with the arguments each
// passes to the editor. Shared by the main window's actions and their tests.

#include <QString>
#include <QStringView>
#include <span>

namespace html {

struct TagCommand {
    QStringView action;     // the action's name
    QStringView tag;
    QStringView attributes; // empty for none
    bool withClosingTag;
    int caretBack;          // CaretBeforeClosingTag or characters back from the end
};

struct EntityCommand {
    QStringView action;
    QStringView name;       // without "&" and ";"
};

struct LineTagCommand {
    QStringView action;
    QStringView outerTag;   // empty for none
    QStringView itemTag;
    bool closeItems;
};

std::span<const TagCommand> TagCommands();
std::span<const EntityCommand> EntityCommands();
std::span<const LineTagCommand> LineTagCommands();

} // namespace html
