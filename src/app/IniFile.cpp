/*
 * Keeps a settings file as a plain list of text lines and searches those lines afresh on each
 * access, so lines it does not understand survive a load and a save. Loading splits the bytes into
 * m_lines without their line breaks; readers and writers look up a section's range first and then
 * a key line within it. Both give indexes into m_lines, which hold only until a line is inserted
 * or removed. Changes stay in memory until save writes the joined lines.
 */
#include "app/IniFile.h"

#include "encoding/FileWriting.h"
#include "encoding/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool sameName(const QString &a, const QString &b)
{
    // Names are ASCII in practice; compare ASCII letters without case, everything else exactly.
    if (a.size() != b.size())
        return false;
    // The sizes are equal here, so b.at(i) stays in range.
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - u'a' + u'A');
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - u'a' + u'A');
        if (x != y)
            return false;
    }
    return true;
}

// "[name]" -> name
bool parseSectionHeader(const QString &line, QString *name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return false;
    // Text after the bracket is ignored: "[ View ] x" gives "View". A line with "[" but no "]" is
    // neither a header nor a key, so it stays an ordinary line of the section around it.
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return false;
    *name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

// "key=value" -> key, raw value; comments (";") and lines without "=" are no keys.
bool parseKeyLine(const QString &line, QString *key, QString *value)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return false;
    // The first "=" separates, so a value may hold others: "a=b=c" gives key "a" and value "b=c".
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = trimmed.left(eq).trimmed();
    if (value)
        *value = trimmed.mid(eq + 1);
    return !key->isEmpty();
}

bool hasEnclosingQuotes(const QString &value)
{
    // Without this check a lone quote character would count as both the opening and the closing
    // one.
    if (value.size() < 2)
        return false;
    const QChar first = value.front();
    return (first == u'"' || first == u'\'') && value.back() == first;
}

QString decodeValue(const QString &raw)
{
    QString value = raw.trimmed();
    if (hasEnclosingQuotes(value))
        value = value.mid(1, value.size() - 2);
    return value;
}

QString encodeValue(const QString &value)
{
    // Blanks at either end, or quotes around the whole value, would be lost on reading:
    // one pair of quotes keeps them.
    const bool needsQuotes = !value.isEmpty()
        && (value.front().isSpace() || value.back().isSpace() || hasEnclosingQuotes(value));
    // A value such as "x" with its own quotes is stored as ""x"", and decodeValue strips just the
    // outer pair again.
    return needsQuotes ? u'"' + value + u'"' : value;
}

} // namespace

IniFile IniFile::fromUtf8(const QByteArray &bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    IniFile ini;
    const QString text = QString::fromUtf8(data);
    if (text.isEmpty())
        return ini;
    ini.m_lines = text.split(u'\n');
    if (ini.m_lines.last().isEmpty())
        ini.m_lines.removeLast(); // the break after the last line
    // A CR left in place would end up in m_lines as part of the text. As toUtf8 writes LF alone, a
    // CR LF file has LF breaks after its first save.
    for (QString &line : ini.m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return ini;
}

IniFile IniFile::load(const QString &path, QString *reason)
{
    // An absent file is no failure: the first save creates it.
    QByteArray bytes;
    const QString failure = readRegularFileIfPresent(path, LargestIniFile, bytes);
    // Set in either case, so after a successful read the caller finds an empty reason and not an
    // older text.
    if (reason)
        *reason = failure;
    return failure.isEmpty() ? fromUtf8(bytes) : IniFile();
}

QByteArray IniFile::toUtf8() const
{
    QByteArray out;
    for (const QString &line : m_lines) {
        out += line.toUtf8();
        out += '\n';
    }
    return out;
}

// The range covers comments and blank lines up to the next header or the end of the file. Only the
// first section of a name is found; the lines of a later one with the same name are kept, but no
// read or write reaches them.
std::optional<IniFile::SectionRange> IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (!parseSectionHeader(m_lines.at(i), &name) || !sameName(name, section))
            continue;
        SectionRange range;
        range.header = i;
        range.end = i + 1;
        // name is only scratch space here; the match with section is already decided.
        while (range.end < m_lines.size() && !parseSectionHeader(m_lines.at(range.end), &name))
            ++range.end;
        return range;
    }
    return std::nullopt;
}

// Searches from line from on, but never before the line after the header, so 0 means the whole
// section. Gives -1 when the key is not there.
int IniFile::findKeyLine(const SectionRange &range, const QString &key, int from) const
{
    for (int i = std::max(from, range.header + 1); i < range.end; ++i) {
        QString name;
        if (parseKeyLine(m_lines.at(i), &name, nullptr) && sameName(name, key))
            return i;
    }
    return -1;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    const auto range = findSection(section);
    return range && findKeyLine(*range, key, 0) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto range = findSection(section);
    if (!range)
        return defaultValue;
    const int line = findKeyLine(*range, key, 0);
    if (line < 0)
        return defaultValue;
    QString name, raw;
    parseKeyLine(m_lines.at(line), &name, &raw);
    // A key with nothing after "=" gives an empty string, not the default: only an absent key or
    // section does that.
    return decodeValue(raw);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // An absent key gives a null string here, which toInt rejects, so absent, malformed ("12px")
    // and too large numbers all end at the default below.
    const QString text = readString(section, key, QString());
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Written as it is, such a value would split into two lines on the next load, and the second
    // could pass for a key or a header.
    if (value.contains(u'\n') || value.contains(u'\r')) {
        deleteKey(section, key);
        return false;
    }
    const QString line = key + u'=' + encodeValue(value);
    const auto range = findSection(section);
    if (!range) {
        // One blank line sets the new section off from the text before it, unless the file already
        // ends with one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
        return true;
    }
    const int existing = findKeyLine(*range, key, 0);
    if (existing >= 0) {
        m_lines[existing] = line;
        return true;
    }
    // After the section's last non-blank line, so that a blank line before the next
    // section stays where it is.
    int insertAt = range->header + 1;
    for (int i = range->header + 1; i < range->end; ++i) {
        if (!m_lines.at(i).trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, line);
    return true;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Goes from the section's end back to its header: a removal shifts only lines that were already
// looked at, so the range computed once stays good for the rest.
void IniFile::deleteKey(const QString &section, const QString &key)
{
    const auto range = findSection(section);
    if (!range)
        return;
    // Every line of that key goes, so that no older duplicate shows through afterwards.
    for (int i = range->end - 1; i > range->header; --i) {
        QString name;
        if (parseKeyLine(m_lines.at(i), &name, nullptr) && sameName(name, key))
            m_lines.removeAt(i);
    }
}

std::optional<QString> IniFile::save(const QString &path) const
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return QStringLiteral("Nie można utworzyć folderu „%1”.").arg(QDir::toNativeSeparators(folder));
    return writeWholeFile(path, toUtf8());
}
