/*
 * Checks whether the window can take the files now before touching anything, so a refused or
 * postponed hand-over opens none of them.
 */
#include "app/HandOverToWindow.h"

#include "app/MainWindow.h"

#include <QApplication>

SingleInstance::Answer openHandedOverFiles(MainWindow &window, const QStringList &files)
{
    if (!window.isVisible())
        return SingleInstance::Answer::Refused; // closed, or closing: the new program opens them
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return SingleInstance::Answer::Later;
    for (const QString &file : files)
        window.openDocument(file);
    // Only the minimized flag is removed, so a maximized window comes back maximized.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
    return SingleInstance::Answer::Opened;
}
