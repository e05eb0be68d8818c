// A document seen as a page: in the preview tab and in the desktop's program for its file.
// Both show the file as it is on disk; neither saves the document.

#include "editor/frmEditor.h"

#include "app/Prompts.h"
#include "integration/PreviewBrowser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTabWidget>
#include <QFileInfo>
#include <QUrl>

void TEditor::ShowPreview()
{
    if (PreviewBrowser *browser = PreviewBrowser::mainBrowser())
        browser->showFile(FileName);
}

void TEditor::OpenInBrowser()
{
    if (!FileName.isEmpty() && QFileInfo(FileName).isFile()) {
        // What the desktop's program makes of the file is its own business.
        QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
        return;
    }
    prompts().tell(Form ? Form->window() : QApplication::activeWindow(), QStringLiteral("Uwaga!"),
                   QStringLiteral("Najpierw musisz zapisać dokument na dysku!"), QMessageBox::Warning);
}
