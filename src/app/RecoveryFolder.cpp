#include "app/RecoveryFolder.h"

#include "encoding/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>

namespace {

std::unique_ptr<QLockFile> lockFor(const QString &folder, const QString &sessionId)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(sessionId + QStringLiteral(".lock")));
    // Held for the whole run: only a dead owner makes the lock stale, never its age.
    lock->setStaleLockTime(0);
    return lock;
}

// The session of a copy's name "<session>-<document>.vynrec"; empty for other files.
QString sessionOf(const QString &fileName)
{
    if (!fileName.endsWith(QLatin1String(RecoveryCopySuffix)))
        return {};
    const qsizetype dash = fileName.lastIndexOf(QLatin1Char('-'));
    return dash > 0 ? fileName.left(dash) : QString();
}

} // namespace

QString recoveryFolderPath(const QProcessEnvironment &environment)
{
    QString state = environment.value(QStringLiteral("XDG_STATE_HOME"));
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/vyn/recovery"));
}

RecoverySession::RecoverySession(const QString &folder)
    : m_folder(folder),
      m_id(QStringLiteral("%1x%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')))
{
    open();
}

bool RecoverySession::open()
{
    if (isValid())
        return true;
    // The copies hold the user's text: the folder is the user's alone.
    if (!QDir().mkpath(m_folder))
        return false;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_lock = lockFor(m_folder, m_id);
    if (!m_lock->tryLock(0))
        m_lock.reset();
    return isValid();
}

RecoverySession::~RecoverySession()
{
    if (m_lock)
        m_lock->unlock();
}

QString RecoverySession::copyPath(int documentId) const
{
    return QDir(m_folder).filePath(QStringLiteral("%1-%2%3").arg(m_id).arg(documentId).arg(QLatin1String(RecoveryCopySuffix)));
}

LeftCopies claimLeftCopies(const QString &folder, const QString &ownSessionId)
{
    LeftCopies left;
    const QDir dir(folder);
    QHash<QString, bool> claimed; // session -> its lock was taken here
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(RecoveryCopySuffix)}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString session = sessionOf(name);
        if (session.isEmpty() || session == ownSessionId)
            continue;
        if (!claimed.contains(session)) {
            auto lock = lockFor(folder, session);
            // A live run holds its lock; a crashed run's lock is stale and taken over. A lock
            // that is no regular file (a FIFO) would hold up the start while it is read.
            const bool taken = unusableFileReason(dir.filePath(session + QStringLiteral(".lock"))).isEmpty()
                && lock->tryLock(0);
            claimed.insert(session, taken);
            if (taken)
                left.locks.push_back(std::move(lock));
        }
        if (claimed.value(session))
            left.files << dir.filePath(name);
    }
    return left;
}
