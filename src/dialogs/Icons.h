#pragma once
#include <QIcon>
#include <QString>

// The program's own SVG of that base name when it has one, else the icon theme's icon.
QIcon vynIcon(const QString &name);
// Picks an installed icon theme with full-colour icons (Breeze, else Adwaita).
void setUpIconTheme();
