// Project files: saving the names of the open documents as a list, and opening every
// document of a list.

#include "app/MainWindow.h"

#include "dialogs/Prompts.h"
#include "encoding/RegularFile.h"
#include "integration/ProjectFile.h"

#include <QFileInfo>

void MainWindow::createProjectActions()
{
    m_windowActions->defineAction({"actProjectSave", "Zapisz otwarte jako projekt...", "", {}, "", QStringLiteral("File")},
                               [this]() {
                                   SaveDialogRequest dlgProjectSave;
                                   dlgProjectSave.filter = QStringLiteral("Pliki projektu Vyn (*.vyn)|*.vyn|");
                                   dlgProjectSave.defaultSuffix = QStringLiteral("vyn");
                                   dlgProjectSave.confirmOverwrite = true;
                                   const auto chosen = prompts().saveFileName(this, dlgProjectSave);
                                   if (!chosen || chosen->isEmpty())
                                       return;
                                   QString name = QFileInfo(*chosen).absoluteFilePath();
                                   if (QFileInfo(name).suffix().isEmpty())
                                       name += QStringLiteral(".vyn");
                                   saveProject(name);
                               },
                               [this]() { return documents().count() > 0; });
}

bool MainWindow::saveProject(const QString &fileName)
{
    QStringList names;
    for (int i = 0; i < documents().count(); ++i) {
        const auto editor = documents().at(i);
        const QString name = editor ? editor->fileName() : QString();
        // Untitled documents and files that are gone are left out; so is a name with a line
        // break, which would read back as other names.
        if (!name.isEmpty() && QFileInfo(name).isFile() && fitsProjectLine(name))
            names << name;
    }
    if (writeProjectFile(fileName, names)) {
        prompts().tell(this, QStringLiteral("Błąd zapisu"), QStringLiteral("Nie udało się poprawnie zapisać projektu!"),
                       QMessageBox::Critical);
        return false;
    }
    return true;
}

bool MainWindow::loadProject(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return false;
    const QString key = info.canonicalFilePath();
    if (m_projectsLoading.contains(key))
        return true;
    const bool outermost = m_projectsLoading.isEmpty();
    m_projectsLoading.insert(key);

    QByteArray bytes;
    bool loaded = readRegularFile(fileName, LargestProjectFile, bytes).isEmpty();
    if (loaded) {
        for (const QString &name : projectFileNames(bytes)) {
            // Names of files that are not there, empty lines among them, are skipped.
            if (!QFileInfo(name).isFile())
                continue;
            if (!openDocument(name)) {
                loaded = false;
                break;
            }
        }
    }

    // A project opened from a project reports its failure through the outermost one.
    if (outermost) {
        m_projectsLoading.clear();
        if (!loaded)
            prompts().tell(this, QStringLiteral("Błąd odczytu"),
                           QStringLiteral("Nie udało się poprawnie wczytać projektu!"), QMessageBox::Critical);
    }
    return loaded;
}
