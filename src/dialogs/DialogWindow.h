#pragma once
// The window of the program's dialogs: how it is framed and how wide its title needs it.

#include <QString>

class QDialog;

// Frames a dialog whose size is fixed: a title bar with the close button only (no minimize
// or maximize button, no context help) and no sizing border, whatever the window system's
// defaults for dialogs are. The window type (dialog or tool window) and staying on top are
// kept.
void setFixedSizeDialogFrame(QDialog &dialog);

// The width a window needs for the whole title to show in its title bar, with the window
// system's icon and buttons beside it.
int titleBarWidth(const QString &title);
