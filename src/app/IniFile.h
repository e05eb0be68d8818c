#pragma once
// A small reader and writer for plain INI files (sections in square brackets, one
// "key=value" line per key), with the rules of the classic profile-file functions:
// - section and key names compare without regard to ASCII letter case;
// - blanks around keys and values are ignored, and one pair of matching quotes around a
//   value is removed;
// - the first of two equal keys in a section wins;
// - a key or section that is absent reads as the caller's default;
// - writing replaces a key's line in place, adds a new key at the end of its section and a
//   new section at the end of the file; every other line (comments, unknown keys and
//   sections) is kept as it was.
// The file is UTF-8 text; values are written as they are, without escapes, so the file
// stays readable and editable by hand.

#include <QString>
#include <QStringList>
#include <optional>

// Settings files are small; a larger file is not read.
inline constexpr qint64 LargestIniFile = qint64(1) << 20;

class IniFile {
public:
    IniFile() = default;

    // Parses UTF-8 text (a leading byte-order mark is skipped; CR LF or LF line breaks).
    static IniFile fromUtf8(const QByteArray &bytes);
    // Reads a file; a file that is absent or cannot be read gives an empty IniFile. Only
    // the second sets *reason (in Polish): a file that cannot be read, is no regular file
    // (a FIFO would hold up the reading) or is larger than LargestIniFile.
    static IniFile load(const QString &path, QString *reason = nullptr);

    // The text to write: every line followed by LF.
    QByteArray toUtf8() const;

    bool hasKey(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // A value that is not a decimal integer within range gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Read as an integer (the default counts as 1 or 0); any non-zero value is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // A value holding a line break cannot be kept on one line: the key is deleted instead
    // and false is returned.
    bool writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    // Written as 1 or 0.
    void writeBool(const QString &section, const QString &key, bool value);
    void deleteKey(const QString &section, const QString &key);

    // Writes the whole file at once (writeWholeFile: through a temporary file where the
    // folder allows it, so that a failed write leaves the previous file as it was).
    // Creates the folder when needed. Returns an empty optional on success, otherwise the
    // reason for the failure, in Polish.
    std::optional<QString> save(const QString &path) const;

private:
    struct SectionRange {
        int header = -1; // line index of "[name]"
        int end = -1;    // one past the section's last line
    };
    std::optional<SectionRange> findSection(const QString &section) const;
    int findKeyLine(const SectionRange &range, const QString &key, int from) const;

    QStringList m_lines;
};
