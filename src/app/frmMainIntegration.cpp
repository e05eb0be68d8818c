// The main window's place on the desktop: the About box, the registration as an editor of
// web pages, and files dropped from a file manager.

#include "app/frmMain.h"

#include "app/Prompts.h"
#include "integration/DefaultEditorRegistration.h"
#include "integration/FileDrops.h"
#include "integration/VersionInfo.h"
#include "integration/frmAbout.h"

#include <QCoreApplication>

// Sets up version information, file dropping and two commands, one for registering the program as
// the HTML editor and one for the About box. Dropped files go one by one through the same
// OpenDocument call that the recent-files menu uses. Registration runs in a fixed order: question,
// choice of places, attempt, then a message with the outcome.
void TMainForm::createIntegrationActions()
{
    // Kept in a member because the About handler, which runs later, dereferences it, as does the
    // code that builds the window caption.
    VersionInfo1 = new TVersionInfo(this);
    new FileDropHandler(this, [this](const QStringList &files) {
        for (const QString &file : files)
            OpenDocument(file);
    });

    actlStandard->defineAction({"actSetAsDefault", "Ustaw jako domyślny edytor HTML", "Ustaw jako domyślny edytor HTML",
                                {}, "", QStringLiteral("File")},
                               [this]() { actSetAsDefaultExecute(); });
    actlStandard->defineAction({"actAboutProgram", "&Informacje o programie", "Pokaż informacje o programie",
                                {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, "help-about", QStringLiteral("Editing")},
                               [this]() {
                                   // The dialog is a local object, so each use builds a new one
                                   // and it is destroyed when the handler ends.
                                   TAboutForm about(*VersionInfo1, this);
                                   prompts().runDialog(about);
                               });
}

void TMainForm::actSetAsDefaultExecute()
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
    // No is a real choice here, not a refusal: Yes registers for all users and No for the current
    // one. Anything else, such as Cancel, leaves before the places are worked out, with no
    // message.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    const RegistrationPlaces places =
        answer == QMessageBox::Yes ? allUsersRegistrationPlaces() : currentUserRegistrationPlaces();
    // The path handed over is that of the running executable, and the result only selects the text
    // shown next.
    const bool registered = registerAsDefaultEditor(places, QCoreApplication::applicationFilePath());
    prompts().tell(this, QStringLiteral("Informacja"),
                   registered ? QStringLiteral("Vyn został pomyślnie zarejestrowany jako domyślny edytor HTML.")
                              : QStringLiteral("Niestety, nie udało się zarejestrować Vyna w systemie!"),
                   QMessageBox::Information);
}
