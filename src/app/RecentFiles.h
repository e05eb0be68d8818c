#pragma once
// The list of recently closed files: full names, newest first, no two equal when ASCII
// letter case is ignored, at most ten.

#include <QStringList>

class RecentFileList {
public:
    static constexpr int MaxEntries = 10;

    void AddRecentFile(const QString &fileName);
    void RemoveRecentFile(const QString &fileName);
    int RecentFileCount() const { return int(m_files.size()); }
    QString RecentFileAt(int index) const; // empty outside the list
    const QStringList &files() const { return m_files; }

private:
    QStringList m_files;
};

// Compares two names ignoring the letter case of ASCII letters only.
bool sameNameIgnoringAsciiCase(const QString &a, const QString &b);
