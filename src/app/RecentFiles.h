#pragma once
// The list of recently closed files: full names, newest first, at most ten, no two naming
// the same file (compared by fileIdentity: exact names after resolving symbolic links,
// so the list looks at the file system).

#include <QStringList>

class RecentFileList {
public:
    static constexpr int MaxEntries = 10;

    void addRecentFile(const QString &fileName);
    void removeRecentFile(const QString &fileName);
    int recentFileCount() const { return int(m_files.size()); }
    QString recentFileAt(int index) const; // empty outside the list
    const QStringList &files() const { return m_files; }

private:
    QStringList m_files;
};
