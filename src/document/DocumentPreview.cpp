// A document seen as a page: in the preview tab and in the desktop's program for its file.
// Both show the file as it is on disk; neither saves the document.

#include "document/Document.h"

#include "document/DocumentView.h"

#include "dialogs/Prompts.h"
#include "document/DocumentShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTabWidget>
#include <QFileInfo>
#include <QUrl>

void Document::showPreview()
{
    m_shell.showPreview(m_fileName);
}

void Document::openInBrowser()
{
    if (!m_fileName.isEmpty() && QFileInfo(m_fileName).isFile()) {
        // What the desktop's program makes of the file is its own business.
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_fileName));
        return;
    }
    prompts().tell(m_view ? m_view->window() : QApplication::activeWindow(), QStringLiteral("Uwaga!"),
                   QStringLiteral("Najpierw musisz zapisać dokument na dysku!"), QMessageBox::Warning);
}
