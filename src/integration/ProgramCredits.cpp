/*
 * Fills the credits from texts that the build defines as macros.
 */
#include "integration/ProgramCredits.h"

ProgramCredits ProgramCredits::fromBuild()
{
    return {QStringLiteral(VYN_AUTHOR), QStringLiteral(VYN_AUTHOR_MAIL), QStringLiteral(VYN_HOMEPAGE)};
}
