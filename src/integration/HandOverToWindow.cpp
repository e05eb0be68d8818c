/*
 * Opens files handed over by another start of the program in the running window, unless that
 * window is hidden or a dialog or menu is up.
 */
#include "integration/HandOverToWindow.h"

#include "app/frmMain.h"

#include <QApplication>

SingleInstance::Answer openHandedOverFiles(TMainForm &window, const QStringList &files)
{
    if (!window.isVisible())
        return SingleInstance::Answer::Refused; // closed, or closing: the new program opens them
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return SingleInstance::Answer::Later;
    for (const QString &file : files)
        window.OpenDocument(file);
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
    return SingleInstance::Answer::Opened;
}
