#include "dialogs/DialogWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>

void setFixedSizeDialogFrame(QDialog &dialog)
{
    const Qt::WindowFlags kept = dialog.windowFlags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint);
    const Qt::WindowFlags wanted = kept | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (dialog.windowFlags() != wanted)
        dialog.setWindowFlags(wanted);
    dialog.setSizeGripEnabled(false);
}

int titleBarWidth(const QString &title)
{
    // Window managers draw titles in a bold face of the system's title font; beside the
    // title go the window icon, up to three buttons and the margins between them, each
    // about as large as the title's line.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int text = metrics.horizontalAdvance(title);
    return text + 8 * metrics.height();
}
