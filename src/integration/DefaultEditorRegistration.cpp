/*
 * Writes the desktop entry, the icon and the extended list of associations into the folders of one
 * RegistrationPlaces, for the current user or for all users. Each write goes through one helper
 * that creates missing folders first. The places for all users can be replaced for the whole
 * process, and the replacement holds until it is set again.
 */
#include "integration/DefaultEditorRegistration.h"

#include "encoding/FileWriting.h"
#include "encoding/RegularFile.h"
#include "integration/DesktopEntry.h"
#include "integration/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// No list of associations comes near this size.
constexpr qint64 LargestMimeAppsList = qint64(16) << 20;

// An empty value means that the system's real folders are used.
std::optional<RegistrationPlaces> &allUsersOverride()
{
    static std::optional<RegistrationPlaces> places;
    return places;
}

// An XDG base folder: the variable when it holds an absolute path, else the default below
// the home folder.
QString baseFolder(const QProcessEnvironment &environment, const QString &variable, const QString &belowHome)
{
    const QString value = environment.value(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // HOME is taken from the given environment first, so a caller's own environment decides the
    // result. With HOME=/home/u and no XDG_DATA_HOME, the data folder is /home/u/.local/share.
    QString home = environment.value(QStringLiteral("HOME"));
    if (home.isEmpty())
        home = QDir::homePath();
    return QDir::cleanPath(home + QLatin1Char('/') + belowHome);
}

// writeWholeFile returns a value only on failure, so an empty result counts as success.
bool written(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    return (QDir(folder).exists() || QDir().mkpath(folder)) && !writeWholeFile(path, bytes).has_value();
}

bool addAssociation(const QString &mimeAppsList)
{
    // A list that cannot be read is never replaced by one that lacks its lines.
    QByteArray bytes;
    if (!readRegularFileIfPresent(mimeAppsList, LargestMimeAppsList, bytes).isEmpty())
        return false;
    const QByteArray updated = withAddedAssociation(bytes, "text/html", DesktopEntryFileName);
    // A list that needs no change counts as success and is not written, so registering again
    // leaves it untouched.
    return updated == bytes || written(mimeAppsList, updated);
}

} // namespace

RegistrationPlaces currentUserRegistrationPlaces(const QProcessEnvironment &environment)
{
    const QString data = baseFolder(environment, QStringLiteral("XDG_DATA_HOME"), QStringLiteral(".local/share"));
    const QString config = baseFolder(environment, QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(".config"));
    return {data + QStringLiteral("/applications"), data + QStringLiteral("/icons"),
            config + QStringLiteral("/mimeapps.list")};
}

RegistrationPlaces allUsersRegistrationPlaces()
{
    if (allUsersOverride())
        return *allUsersOverride();
    return {QStringLiteral("/usr/local/share/applications"), QStringLiteral("/usr/local/share/icons"),
            QStringLiteral("/etc/xdg/mimeapps.list")};
}

void overrideAllUsersRegistrationPlaces(const std::optional<RegistrationPlaces> &places)
{
    allUsersOverride() = places;
}

bool registerAsDefaultEditor(const RegistrationPlaces &places, const QString &executablePath)
{
    // A template that cannot be read gives an empty entry. It is not written, so an entry from
    // before stays in place.
    const QByteArray entry = desktopEntryText(builtInDesktopEntryTemplate(), executablePath);
    const bool entryWritten = !entry.isEmpty()
        && written(places.applicationsFolder + QLatin1Char('/') + QLatin1String(DesktopEntryFileName), entry);

    // A failed icon does not stop the association; it only makes the final result false.
    QFile icon(QStringLiteral(":/resources/icons/vyn.svg"));
    const bool iconWritten = icon.open(QIODevice::ReadOnly)
        && written(places.iconsFolder + QStringLiteral("/hicolor/scalable/apps/vyn.svg"), icon.readAll());

    // The entry has to be on disk first, or the list would name an entry that may not exist.
    const bool associated = entryWritten && addAssociation(places.mimeAppsList);
    return entryWritten && iconWritten && associated;
}
