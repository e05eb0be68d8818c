#pragma once
// Runs part of a test as an ordinary user, so that permission faults show also where the
// tests run as the super-user, who may write into every file and folder.
//
// The test executable starts itself again with "--unprivileged-step <step> <arguments>":
// under setpriv with the user and group "nobody" when the test runs as root, directly
// otherwise. VYN_TEST_MAIN hands such a run to the test class's
//     static int unprivilegedStep(const QString &step, const QStringList &arguments);
// whose result is the exit code, and whatever it prints goes back to the test.

#include <QString>
#include <QStringList>

struct UnprivilegedRun {
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error
};

UnprivilegedRun runUnprivilegedStep(const QString &step, const QStringList &arguments);

// Gives a folder and everything in it to the user that the steps run as (nothing to do
// when the test does not run as root). False when that failed.
bool handToUnprivilegedUser(const QString &path);

// Prints a line for the test that started the step.
void reportFromStep(const QString &line);
