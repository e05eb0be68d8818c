#pragma once
// The folder of recovery copies, $XDG_STATE_HOME/vyn/recovery (~/.local/state/vyn/recovery
// when unset). Every run holds a lock file of its own there and names its copies after it,
// so that copies whose run still holds its lock belong to a live process and are never
// taken for the leftovers of a crash.

#include <QLockFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

QString recoveryFolderPath(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// This run's lock and the names of its copies.
class RecoverySession {
public:
    explicit RecoverySession(const QString &folder); // tries to open()
    ~RecoverySession(); // releases the lock (the lock file goes with it)

    // Makes the folder and takes the lock, unless that was done already; it fails while
    // the folder cannot be written (full, or closed to this user), and may be tried again.
    bool open();
    bool isValid() const { return m_lock && m_lock->isLocked(); }
    QString id() const { return m_id; }
    QString copyPath(int documentId) const;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
};

// Copies left by runs that no longer hold their locks; their locks are held from now on by
// this object, so that no other process takes the same copies.
struct LeftCopies {
    QStringList files;
    std::vector<std::unique_ptr<QLockFile>> locks;
};
LeftCopies claimLeftCopies(const QString &folder, const QString &ownSessionId);

inline constexpr char RecoveryCopySuffix[] = ".vynrec";
