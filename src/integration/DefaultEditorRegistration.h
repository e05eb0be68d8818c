#pragma once
// Registering Vyn with the desktop as an editor of web pages: the desktop entry
// vyn.desktop, the program's icon, and an added association of HTML files with the entry
// in mimeapps.list. The browser stays the program that opens pages: the defaults are never
// changed.

#include <QProcessEnvironment>
#include <QString>
#include <optional>

struct RegistrationPlaces {
    QString applicationsFolder; // where vyn.desktop goes
    QString iconsFolder;        // the base of the icon themes (…/share/icons)
    QString mimeAppsList;       // the mimeapps.list file to extend
};

// The current user's places: $XDG_DATA_HOME/applications, $XDG_DATA_HOME/icons and
// $XDG_CONFIG_HOME/mimeapps.list (an unset, empty or relative value means ~/.local/share
// and ~/.config).
RegistrationPlaces currentUserRegistrationPlaces(
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
// The places for all users: /usr/local/share/applications, /usr/local/share/icons and
// /etc/xdg/mimeapps.list, unless tests have moved them with overrideAllUsersRegistrationPlaces.
RegistrationPlaces allUsersRegistrationPlaces();
void overrideAllUsersRegistrationPlaces(const std::optional<RegistrationPlaces> &places);

// Writes the entry (starting the program at executablePath), the icon and the association;
// true when all three were written. The association is written only with the entry it
// names. Every file is written whole (see writeWholeFile), so a failure leaves the
// previous file intact.
bool registerAsDefaultEditor(const RegistrationPlaces &places, const QString &executablePath);
