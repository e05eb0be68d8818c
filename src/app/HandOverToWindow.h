#pragma once
// The main window's side of a hand-over: files from a program started later open as
// documents and the window comes to the front.

#include "integration/SingleInstance.h"

class MainWindow;

// Opens handed-over files in the window; while a dialog of the window is open they wait for
// it to close, and a window that is closing refuses them.
SingleInstance::Answer openHandedOverFiles(MainWindow &window, const QStringList &files);
