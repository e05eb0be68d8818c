// The main window's place on the desktop: the About box, the registration as an editor of
// web pages, and files dropped from a file manager.

#include "app/MainWindow.h"

#include "dialogs/Prompts.h"
#include "integration/DefaultEditorRegistration.h"
#include "integration/FileDrops.h"
#include "integration/VersionInfo.h"
#include "integration/AboutDialog.h"

#include <QCoreApplication>

// Ties the main window to the desktop through two commands and a drop handler set up in one
// method. Dropped files go straight to openDocument, one after another. The About command shows
// the version data held in m_versionInfo, and the default-editor command hands over to
// setAsDefaultEditor, which asks for a scope, registers the running executable for it and reports
// the outcome.
void MainWindow::createIntegrationActions()
{
    // Made before the About command is defined because that handler dereferences the pointer
    // without a test; updateStatusBar also reads the caption's version from it.
    m_versionInfo = new VersionInfo(this);
    new FileDropHandler(this, [this](const QStringList &files) {
        // The result of openDocument is ignored, so a file that cannot be opened does not stop the
        // ones after it.
        for (const QString &file : files)
            openDocument(file);
    });

    m_windowActions->defineAction({"actSetAsDefault", "Ustaw jako domyślny edytor HTML", "Ustaw jako domyślny edytor HTML",
                                {}, "", QStringLiteral("File")},
                               [this]() { setAsDefaultEditor(); });
    m_windowActions->defineAction({"actAboutProgram", "&Informacje o programie", "Pokaż informacje o programie",
                                {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, "help-about", QStringLiteral("Editing")},
                               [this]() {
                                   // Built on the stack for each run, so the dialog exists only
                                   // until this handler returns.
                                   AboutDialog about(*m_versionInfo, this);
                                   prompts().runDialog(about);
                               });
}

void MainWindow::setAsDefaultEditor()
{
    const QMessageBox::StandardButton answer = prompts().ask(
        this, QStringLiteral("Ustaw jako edytor domyślny"),
        QStringLiteral("Chcesz ustawić Vyna jako domyślny edytor plików HTML\r\n"
                       "dla wszystkich użytkowników?\r\n"
                       "\r\n"
                       "Tak - zarejestruj dla wszystkich użytkowników\r\n"
                       "Nie - zarejestruj tylko dla aktualnego użytkownika\r\n"
                       "Anuluj - zrezygnuj z ustawienia Vyna jako edytora domyślnego"),
        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Only Yes and No select a scope; with Cancel or any other result nothing is registered and no
    // message follows.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    const RegistrationPlaces places =
        answer == QMessageBox::Yes ? allUsersRegistrationPlaces() : currentUserRegistrationPlaces();
    const bool registered = registerAsDefaultEditor(places, QCoreApplication::applicationFilePath());
    prompts().tell(this, QStringLiteral("Informacja"),
                   registered ? QStringLiteral("Vyn został pomyślnie zarejestrowany jako domyślny edytor HTML.")
                              : QStringLiteral("Niestety, nie udało się zarejestrować Vyna w systemie!"),
                   QMessageBox::Information);
}
