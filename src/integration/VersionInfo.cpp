/*
 * Answers questions about the program's version from the number compiled into it, without reading
 * any file's contents. A file name only decides whether there is an answer: it must lead to the
 * running executable.
 */
#include "integration/VersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
const QString NoSuchValue = QStringLiteral("No such VersionInfo");

QString runningExecutable()
{
    return QCoreApplication::applicationFilePath();
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // Canonical paths resolve symbolic links, so a link to the program counts as the program. The
    // path is empty for a file that does not exist, and two missing files must not count as equal.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}
} // namespace

QString compiledFileVersion()
{
    // The project version may have fewer parts than four; the missing ones are 0.
    QStringList parts = QStringLiteral(VYN_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    return parts.mid(0, 4).join(QLatin1Char('.'));
}

VersionInfo::VersionInfo(QObject *owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("versionInfo"));
    m_fileName = runningExecutable();
    readFileInfo();
}

void VersionInfo::setAutoGetInfo(bool value)
{
    if (value == m_autoGetInfo)
        return;
    m_autoGetInfo = value;
    // Switching on replaces a name set earlier; switching off keeps the current one.
    if (m_autoGetInfo)
        m_fileName = runningExecutable();
    readFileInfo();
}

void VersionInfo::readFileInfo()
{
    m_haveVersionInfo = sameFile(m_fileName, runningExecutable());
    // Cleared first, so nothing of a previous file remains when this one has no version.
    m_language = 0;
    m_charSet = 0;
    m_fileVersionHigh = 0;
    m_fileVersionLow = 0;
    m_fileVersion.clear();
    if (!m_haveVersionInfo)
        return;
    m_fileVersion = compiledFileVersion();
    const QStringList parts = m_fileVersion.split(QLatin1Char('.'));
    const auto part = [&parts](int i) { return quint32(parts.at(i).toUInt() & 0xFFFF); };
    m_fileVersionHigh = part(0) << 16 | part(1);
    m_fileVersionLow = part(2) << 16 | part(3);
    m_language = 0x0415;
    m_charSet = 0x04B0;
}

QString VersionInfo::value(const QString &name) const
{
    if (m_haveVersionInfo && name == QLatin1String("FileVersion"))
        return m_fileVersion;
    return NoSuchValue;
}
