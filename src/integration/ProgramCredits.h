#pragma once

#include <QString>

// Who made the program and where it lives; empty texts when not known.
struct ProgramCredits {
    QString author;
    QString mail;
    QString homePage;
    // As the build was configured (whoever packages Vyn sets them).
    static ProgramCredits fromBuild();
};
