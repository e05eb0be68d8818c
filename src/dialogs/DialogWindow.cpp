#include "dialogs/DialogWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>

void setFixedSizeDialogFrame(QDialog &dialog)
{
    const Qt::WindowFlags type = dialog.windowFlags() & Qt::WindowType_Mask;
    const Qt::WindowFlags wanted = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (dialog.windowFlags() != wanted)
        dialog.setWindowFlags(wanted);
    dialog.setSizeGripEnabled(false);
}

int titleBarWidth(const QWidget &window, const QString &title)
{
    // Window managers draw titles in a bold face of about the application's font; beside
    // the title go the window icon, up to three buttons and the margins between them.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int text = QFontMetrics(titleFont).horizontalAdvance(title);
    const int besideTitle = qRound(140 * window.logicalDpiX() / 96.0);
    return text + besideTitle;
}
