#pragma once
// The program's manual: Polish HTML pages shipped with the program, "index.html" in a
// folder "manual" next to the executable (a build tree or a copy run from its folder) or
// in the installed data folder "../share/vyn/manual" relative to it.

#include <QString>
#include <QStringList>

// The places looked at, in order, for an executable in the given folder.
QStringList helpManualCandidates(const QString &executableFolder);
// The first of them that exists, or empty when no manual is there.
QString findHelpManual(const QString &executableFolder);
