/*
 * Finds icons by base name, taking an SVG from the program's resources before the desktop theme's
 * icon, and keeps each result for the run. A second function extends Qt's icon search paths and
 * picks an installed theme where the desktop names none.
 */
#include "dialogs/Icons.h"

#include <QDir>
#include <QFile>
#include <QHash>

QIcon vynIcon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const QString own = QStringLiteral(":/resources/icons/%1.svg").arg(name);
    const QIcon icon = QFile::exists(own) ? QIcon(own) : QIcon::fromTheme(name);
    // An empty result is stored too, so a name without an icon is not looked up again.
    cache.insert(name, icon);
    return icon;
}

void setUpIconTheme()
{
    // Some platforms (the offscreen one among them) search only the program's resources.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &system : {QStringLiteral("/usr/share/icons"), QStringLiteral("/usr/local/share/icons")})
        if (!paths.contains(system) && QDir(system).exists())
            paths << system;
    QIcon::setThemeSearchPaths(paths);
    // The desktop's own theme is kept; without one, a full-colour theme is chosen.
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    const QStringList preferred = {QStringLiteral("breeze"), QStringLiteral("Adwaita")};
    // The theme order outranks the folder order: breeze in the last path wins over Adwaita in the
    // first. With neither installed, the theme name stays unchanged.
    for (const QString &theme : preferred) {
        for (const QString &base : QIcon::themeSearchPaths()) {
            if (QDir(base + QLatin1Char('/') + theme).exists()) {
                QIcon::setThemeName(theme);
                QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
                return;
            }
        }
    }
}
