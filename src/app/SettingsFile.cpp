#include "app/SettingsFile.h"

#include "app/IniFile.h"
#include "html/PageLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString &settingsFileOverride()
{
    static QString path;
    return path;
}

const QString MainSection = QStringLiteral("Main");
const QString RecentSection = QStringLiteral("MRUFiles");

QString recentKey(int position) // 1 to 10
{
    return QStringLiteral("MRUFile%1").arg(position);
}

} // namespace

QString settingsFilePath(const QString &executablePath, const QProcessEnvironment &environment)
{
    const QFileInfo executable(executablePath);
    const QString suffix = executable.suffix();
    QString besideExecutable = executable.absoluteFilePath();
    if (!suffix.isEmpty())
        besideExecutable.chop(suffix.size() + 1);
    besideExecutable += QStringLiteral(".ini");

    if (QFileInfo::exists(besideExecutable) || QFileInfo(executable.absolutePath()).isWritable())
        return besideExecutable;

    QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        QString home = environment.value(QStringLiteral("HOME"));
        if (home.isEmpty())
            home = QDir::homePath();
        configHome = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(configHome + QStringLiteral("/vyn/vyn.ini"));
}

QString programSettingsFilePath()
{
    if (!settingsFileOverride().isEmpty())
        return settingsFileOverride();
    return settingsFilePath(QCoreApplication::applicationFilePath());
}

void overrideProgramSettingsFilePath(const QString &path)
{
    settingsFileOverride() = path;
}

StoredSettings readSettings(const QString &path, const QString &defaultWorkPath)
{
    const IniFile ini = IniFile::load(path);
    StoredSettings s;
    s.left = ini.readInteger(MainSection, QStringLiteral("Left"), s.left);
    s.top = ini.readInteger(MainSection, QStringLiteral("Top"), s.top);
    s.width = ini.readInteger(MainSection, QStringLiteral("Width"), s.width);
    s.height = ini.readInteger(MainSection, QStringLiteral("Height"), s.height);
    s.maximized = ini.readInteger(MainSection, QStringLiteral("Maximized"), 0) != 0;
    s.showStatusbar = ini.readInteger(MainSection, QStringLiteral("ShowStatusbar"), 1) != 0;
    s.showEditToolBar = ini.readBool(MainSection, QStringLiteral("ShowEditToolBar"), true);
    s.showFormatToolBar = ini.readBool(MainSection, QStringLiteral("ShowFormatToolBar"), true);
    s.showHTMLToolBar = ini.readBool(MainSection, QStringLiteral("ShowHTMLToolBar"), true);
    s.fontName = ini.readString(MainSection, QStringLiteral("FontName"), s.fontName);
    const int fontSize = ini.readInteger(MainSection, QStringLiteral("FontSize"), s.fontSize);
    if (fontSize >= MinimumFontSize && fontSize <= MaximumFontSize)
        s.fontSize = fontSize;
    s.workPath = ini.readString(MainSection, QStringLiteral("WorkPath"), defaultWorkPath);
    s.spellCheck = ini.readBool(MainSection, QStringLiteral("SpellCheck"), s.spellCheck);
    if (const QString language = ini.readString(MainSection, QStringLiteral("SpellLanguage"), QString()).trimmed();
        !html::dictionaryNamesFor(language).isEmpty())
        s.spellLanguage = language;
    for (int position = 1; position <= StoredRecentFileCount; ++position)
        s.recentFiles[position - 1] = ini.readString(RecentSection, recentKey(position), QString());
    s.completion = ini.readBool(MainSection, QStringLiteral("AutoComplete"), s.completion);
    s.closingTags = ini.readBool(MainSection, QStringLiteral("AutoCloseTags"), s.closingTags);
    s.foldMargin = ini.readBool(MainSection, QStringLiteral("ShowFoldMargin"), s.foldMargin);
    s.reopenLastSession = ini.readBool(MainSection, QStringLiteral("RestoreSession"), s.reopenLastSession);
    s.lastSession = readLastSession(ini);
    return s;
}

std::optional<QString> writeSettings(const QString &path, const StoredSettings &s)
{
    // A file that could not be read (a FIFO or a device among them) is left as it is: what
    // it holds besides these settings would be lost.
    QString unreadable;
    IniFile ini = IniFile::load(path, &unreadable);
    if (!unreadable.isEmpty())
        return settingsWriteErrorText(QDir::toNativeSeparators(path), unreadable);
    ini.writeInteger(MainSection, QStringLiteral("Left"), s.left);
    ini.writeInteger(MainSection, QStringLiteral("Top"), s.top);
    ini.writeInteger(MainSection, QStringLiteral("Width"), s.width);
    ini.writeInteger(MainSection, QStringLiteral("Height"), s.height);
    ini.writeInteger(MainSection, QStringLiteral("Maximized"), s.maximized ? 1 : 0);
    ini.writeInteger(MainSection, QStringLiteral("ShowStatusbar"), s.showStatusbar ? 1 : 0);
    ini.writeString(MainSection, QStringLiteral("WorkPath"), s.workPath);
    ini.writeBool(MainSection, QStringLiteral("ShowEditToolBar"), s.showEditToolBar);
    ini.writeBool(MainSection, QStringLiteral("ShowFormatToolBar"), s.showFormatToolBar);
    ini.writeBool(MainSection, QStringLiteral("ShowHTMLToolBar"), s.showHTMLToolBar);
    ini.writeString(MainSection, QStringLiteral("FontName"), s.fontName);
    ini.writeInteger(MainSection, QStringLiteral("FontSize"), s.fontSize);
    ini.writeBool(MainSection, QStringLiteral("SpellCheck"), s.spellCheck);
    ini.writeString(MainSection, QStringLiteral("SpellLanguage"), s.spellLanguage);
    ini.writeBool(MainSection, QStringLiteral("AutoComplete"), s.completion);
    ini.writeBool(MainSection, QStringLiteral("AutoCloseTags"), s.closingTags);
    ini.writeBool(MainSection, QStringLiteral("ShowFoldMargin"), s.foldMargin);
    ini.writeBool(MainSection, QStringLiteral("RestoreSession"), s.reopenLastSession);
    for (int position = 1; position <= StoredRecentFileCount; ++position) {
        const QString &name = s.recentFiles[position - 1];
        if (name.isEmpty())
            ini.deleteKey(RecentSection, recentKey(position));
        else
            ini.writeString(RecentSection, recentKey(position), name);
    }
    writeLastSession(ini, s.lastSession);
    if (const auto reason = ini.save(path))
        return settingsWriteErrorText(QDir::toNativeSeparators(path), *reason);
    return std::nullopt;
}

QString settingsWriteErrorText(const QString &path, const QString &reason)
{
    return QStringLiteral("Nie można zapisać ustawień do pliku %1\r\n\r\n%2").arg(path, reason);
}
