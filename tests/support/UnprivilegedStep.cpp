/*
 * Starts the test executable again as a child process and collects its exit code and both output
 * streams. When the effective user is root, the child goes through setpriv to user and group
 * 65534, from a copy of the executable if the original is out of that user's reach. Files the
 * child must own are to be handed over before the step starts, and the child sends its findings
 * back over standard output.
 */
#include "UnprivilegedStep.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;

// Whether any user may run the file: readable and executable by others, in folders that
// others may pass through.
bool runnableByOthers(const QString &path)
{
    // testFlags asks for both bits together, so a file with mode 0744 fails here.
    if (!QFileInfo(path).permissions().testFlags(QFile::ReadOther | QFile::ExeOther))
        return false;
    // For /root/build/test this looks at /root/build, then /root, and a mode of 0700 on either
    // gives false. The root folder itself is not looked at.
    for (QDir dir = QFileInfo(path).absoluteDir(); !dir.isRoot(); dir.cdUp())
        if (!QFileInfo(dir.absolutePath()).permissions().testFlag(QFile::ExeOther))
            return false;
    return true;
}

// The test executable, or a copy that the steps' user can run when the build lies where
// only its owner may go (a build under /root, for example).
QString executableForSteps()
{
    // Static, so that the copy outlives this call and serves later steps; the folder goes when the
    // program ends.
    static QTemporaryDir copyFolder(QDir::tempPath() + QStringLiteral("/vyn-steps-XXXXXX"));
    static QString executable;
    if (!executable.isEmpty())
        return executable;
    executable = QCoreApplication::applicationFilePath();
    if (runnableByOthers(executable))
        return executable;
    const QString copy = copyFolder.filePath(QFileInfo(executable).fileName());
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir creates its folder for the owner alone, so the folder must be opened as well
    // as the copy. If any of the three calls fails, the original path stays.
    if (QFile::copy(executable, copy) && QFile::setPermissions(copy, everyone)
        && QFile::setPermissions(copyFolder.path(), everyone))
        executable = copy;
    return executable;
}
} // namespace

UnprivilegedRun runUnprivilegedStep(const QString &step, const QStringList &arguments)
{
    const QStringList stepArguments = QStringList{QStringLiteral("--unprivileged-step"), step} + arguments;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (geteuid() == 0) {
        process.setProgram(QStringLiteral("setpriv"));
        // Without --clear-groups the step would keep root's supplementary groups and the access
        // they give. The bare -- ends setpriv's own options, so --unprivileged-step reaches the
        // test executable.
        process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(NobodyUser),
                                         QStringLiteral("--regid=%1").arg(NobodyGroup), QStringLiteral("--clear-groups"),
                                         QStringLiteral("--"), executableForSteps()}
                             + stepArguments);
        // The super-user's home and run-time folders are closed to that user.
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(stepArguments);
    }
    process.setProcessEnvironment(environment);
    process.start();
    UnprivilegedRun run;
    // Also false when the program could not be started; exitCode then keeps its initial -1, as
    // after the two-minute limit.
    if (!process.waitForFinished(120000)) {
        run.errors = process.errorString();
        process.kill();
        return run;
    }
    // The exit code means nothing after a crash, so that too is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool handToUnprivilegedUser(const QString &path)
{
    if (geteuid() != 0)
        return true;
    bool ok = ::chown(QFile::encodeName(path).constData(), NobodyUser, NobodyGroup) == 0;
    // Hidden takes in dot files, and System takes in broken links and sockets.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // lchown changes a link itself, not its target, which may lie outside the folder. The call
    // stands before "&& ok" so that one failure doesn't stop the rest.
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), NobodyUser, NobodyGroup) == 0 && ok;
    return ok;
}

void reportFromStep(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Standard output is a pipe here and so is buffered; flushing keeps the line even if the step
    // crashes afterwards.
    std::fflush(stdout);
}
