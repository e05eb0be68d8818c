#include "app/RecentFiles.h"

bool sameNameIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

void RecentFileList::AddRecentFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    RemoveRecentFile(fileName);
    m_files.prepend(fileName);
    while (m_files.size() > MaxEntries)
        m_files.removeLast();
}

void RecentFileList::RemoveRecentFile(const QString &fileName)
{
    for (qsizetype i = m_files.size() - 1; i >= 0; --i)
        if (sameNameIgnoringAsciiCase(m_files.at(i), fileName))
            m_files.removeAt(i);
}

QString RecentFileList::RecentFileAt(int index) const
{
    return index >= 0 && index < m_files.size() ? m_files.at(index) : QString();
}
