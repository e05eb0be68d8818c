#pragma once
// The program's version information. The version is compiled into the program from the
// build's project version (four parts, 1.0.0.0); it belongs to the running executable, so
// it is found when fileName() names that executable and not for any other file.

#include <QObject>
#include <QString>

class VersionInfo : public QObject {
    Q_OBJECT
public:
    explicit VersionInfo(QObject *owner = nullptr);

    // The file whose version is read. Writing it reads nothing: readFileInfo (or switching
    // autoGetInfo) does.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // While true the running executable is read.
    bool autoGetInfo() const { return m_autoGetInfo; }
    void setAutoGetInfo(bool value);

    bool hasVersionInfo() const { return m_haveVersionInfo; }
    // Language and code page of the string table: Polish (0415), Unicode (04B0).
    int language() const { return m_language; }
    int charSet() const { return m_charSet; }
    // The version parts as 32-bit halves: major << 16 | minor, release << 16 | build.
    quint32 fileVersionHigh() const { return m_fileVersionHigh; }
    quint32 fileVersionLow() const { return m_fileVersionLow; }

    // Reads the version information of fileName().
    void readFileInfo();
    // A value of the string table ("FileVersion"); "No such VersionInfo" for any other
    // name and whenever no version information was found.
    QString value(const QString &name) const;

private:
    QString m_fileName;
    bool m_autoGetInfo = true;
    bool m_haveVersionInfo = false;
    int m_language = 0;
    int m_charSet = 0;
    quint32 m_fileVersionHigh = 0;
    quint32 m_fileVersionLow = 0;
    QString m_fileVersion;
};

// The version compiled into the program, always four parts ("1.0.0.0").
QString compiledFileVersion();
