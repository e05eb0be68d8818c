/*
 * Keeps the list free of duplicates by removing each entry with the same file identity before the
 * new name goes in front.
 */
#include "app/RecentFiles.h"

#include "app/FileIdentity.h"

void RecentFileList::addRecentFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    removeRecentFile(fileName);
    m_files.prepend(fileName);
    while (m_files.size() > MaxEntries)
        m_files.removeLast();
}

void RecentFileList::removeRecentFile(const QString &fileName)
{
    const QString identity = fileIdentity(fileName);
    // Going backwards keeps a removal from shifting entries not yet compared.
    for (qsizetype i = m_files.size() - 1; i >= 0; --i)
        if (fileIdentity(m_files.at(i)) == identity)
            m_files.removeAt(i);
}

QString RecentFileList::recentFileAt(int index) const
{
    return index >= 0 && index < m_files.size() ? m_files.at(index) : QString();
}
