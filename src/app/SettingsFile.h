#pragma once
// The settings file: where it lives, what it holds, and reading and writing it.
//
// Section "Main" holds the window placement, which bars are shown, the editor font, the
// working folder and the switches of the typing aids and of the last session; section
// "MRUFiles" holds the recent files as MRUFile1 (newest) to MRUFile10; section "LastSession"
// the documents open at the last exit (LastSession.h). The program reads the file once at
// start-up and writes it once at exit.

#include "app/LastSession.h"

#include <QProcessEnvironment>
#include <QString>
#include <array>
#include <optional>

inline constexpr int StoredRecentFileCount = 10;
// The editor font sizes, in points, that the settings may give (the font dialog's range);
// any other stored size gives the default.
inline constexpr int MinimumFontSize = 1;
inline constexpr int MaximumFontSize = 512;

// Every value of the settings file, with the defaults that an absent file or key gives.
struct StoredSettings {
    // The window's normal (restored) rectangle; applied only when Width and Height are
    // both above 0.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool showStatusbar = true;
    bool showEditToolBar = true;   // "Edycja ogólna"
    bool showFormatToolBar = true; // "Format i formularze"
    bool showHTMLToolBar = true;   // "Znaczniki HTML"
    QString fontName = QStringLiteral("Courier New");
    int fontSize = 9;
    QString workPath;
    bool spellCheck = true;
    QString spellLanguage = QStringLiteral("pl_PL"); // pages that declare no language
    // Full file names, newest first; an empty entry is a free position.
    std::array<QString, StoredRecentFileCount> recentFiles;
    // The switches in "Widok": completion while typing, end tags, the fold margin, and
    // opening the last session's documents at start-up.
    bool completion = true;
    bool closingTags = true;
    bool foldMargin = true;
    bool reopenLastSession = true;
    LastSession lastSession;

    bool operator==(const StoredSettings &) const = default;
};

// The settings file for an executable: the executable's path with its extension replaced
// by ".ini" (appended when it has none) when that file exists or its folder is writable,
// as in a portable or build-tree run; otherwise vyn/vyn.ini in $XDG_CONFIG_HOME (an unset,
// empty or relative value means $HOME/.config).
QString settingsFilePath(const QString &executablePath,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The settings file of this run: settingsFilePath() of the running executable, unless a
// test has chosen another file with overrideProgramSettingsFilePath (empty: no override).
QString programSettingsFilePath();
void overrideProgramSettingsFilePath(const QString &path);

// Reads the settings; an absent file or key, or a value that does not parse, gives the
// defaults above, and so does a file that cannot be read or is no regular file (a FIFO is
// never waited on); WorkPath defaults to defaultWorkPath (the current folder at start-up).
// A font size outside MinimumFontSize..MaximumFontSize gives the default too. The window's
// rectangle is returned as stored: it is fitted to the screen where it is applied.
StoredSettings readSettings(const QString &path, const QString &defaultWorkPath);

// Writes the settings in their fixed order, keeping whatever else the file holds; a recent
// file position without an entry loses its key. A file that exists but cannot be read, or
// is no regular file, is never overwritten: that is reported as a failed write. The file
// is replaced as a whole, so a write that fails leaves the previous file as it was (where
// the folder lets a temporary file be made; otherwise the file is written in place). Returns an empty optional on
// success, otherwise the message to show: "Nie można zapisać ustawień do pliku <path>",
// an empty line and the reason.
std::optional<QString> writeSettings(const QString &path, const StoredSettings &settings);

// The message shown when the settings file cannot be written, and why.
QString settingsWriteErrorText(const QString &path, const QString &reason);
