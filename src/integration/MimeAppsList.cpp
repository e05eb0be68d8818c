/*
 * Edits the list as raw lines that keep their own line breaks, so joining them again gives back
 * every untouched byte. The text is split, the ranges of the matching sections are found, and all
 * of them are searched for the program before anything changes. Only then is one line of the first
 * section extended, a new line inserted there, or a whole section appended at the end.
 */
#include "integration/MimeAppsList.h"

#include <QList>

namespace {

const QByteArray AddedSection = "[Added Associations]";

// The file's lines, each with its own line break (the last one may have none).
QList<QByteArray> splitKeepingBreaks(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        // Without a further line break the rest is the last line: "a\nb" gives "a\n" and "b".
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines << bytes.mid(start, next - start);
        start = next;
    }
    return lines;
}

QByteArray withoutBreak(const QByteArray &line)
{
    QByteArray content = line;
    while (content.endsWith('\n') || content.endsWith('\r'))
        content.chop(1);
    return content;
}

// Returns what withoutBreak cuts off, so a rewritten line ends as it did before, with CR LF or LF
// or nothing.
QByteArray lineBreakOf(const QByteArray &line)
{
    return line.mid(withoutBreak(line).size());
}

bool isSectionHeader(const QByteArray &line)
{
    return withoutBreak(line).trimmed().startsWith('[');
}

// For a "key=value" line: whether its key is the given one; the value is returned.
bool keyLine(const QByteArray &line, const QByteArray &key, QByteArray *value)
{
    const QByteArray content = withoutBreak(line);
    const qsizetype equals = content.indexOf('=');
    // The trimmed text before the first equals sign must be the whole key, so text/x does not
    // match a line for text/xml.
    if (equals < 0 || content.trimmed().startsWith('#') || content.left(equals).trimmed() != key)
        return false;
    *value = content.mid(equals + 1);
    return true;
}

bool listsProgram(const QByteArray &value, const QByteArray &desktopId)
{
    for (const QByteArray &item : value.split(';'))
        if (item.trimmed() == desktopId)
            return true;
    return false;
}

} // namespace

QByteArray withAddedAssociation(const QByteArray &mimeAppsList, const QByteArray &mimeType,
                                const QByteArray &desktopId)
{
    QList<QByteArray> lines = splitKeepingBreaks(mimeAppsList);

    // Every [Added Associations] section as a range of lines after its header.
    struct Section {
        qsizetype header;
        // Holds -1 while the section is open, then the index of the next header or the line count.
        qsizetype end;
    };
    QList<Section> sections;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isSectionHeader(lines.at(i)))
            continue;
        if (!sections.isEmpty() && sections.last().end < 0)
            sections.last().end = i;
        if (withoutBreak(lines.at(i)).trimmed() == AddedSection)
            sections.append({i, -1});
    }
    if (!sections.isEmpty() && sections.last().end < 0)
        sections.last().end = lines.size();

    QByteArray value;
    // A later section may list the program even though additions go to the first, so all are
    // searched.
    for (const Section &section : sections)
        for (qsizetype i = section.header + 1; i < section.end; ++i)
            if (keyLine(lines.at(i), mimeType, &value) && listsProgram(value, desktopId))
                return mimeAppsList; // registered already

    if (sections.isEmpty()) {
        QByteArray result = mimeAppsList;
        if (!result.isEmpty()) {
            if (!result.endsWith('\n'))
                result += '\n';
            result += '\n';
        }
        return result + AddedSection + '\n' + mimeType + '=' + desktopId + ";\n";
    }

    // The type's line of the first section gets the program at its end.
    const Section first = sections.first();
    // Starting at the header puts the new line right below it when the section is empty; otherwise
    // blank lines at the section's end stay behind the new line.
    qsizetype lastEntry = first.header;
    for (qsizetype i = first.header + 1; i < first.end; ++i) {
        const QByteArray &line = lines.at(i);
        if (keyLine(line, mimeType, &value)) {
            QByteArray content = withoutBreak(line);
            while (content.endsWith(' ') || content.endsWith('\t'))
                content.chop(1);
            // The item before must be closed first: "k=a" becomes "k=a;b;", while "k=" becomes
            // "k=b;".
            if (!content.endsWith('=') && !content.endsWith(';'))
                content += ';';
            lines[i] = content + desktopId + ';' + lineBreakOf(line);
            return lines.join();
        }
        if (!withoutBreak(line).trimmed().isEmpty())
            lastEntry = i;
    }
    // No line for the type: a new one after the section's last entry.
    if (lineBreakOf(lines.at(lastEntry)).isEmpty())
        lines[lastEntry] += '\n';
    lines.insert(lastEntry + 1, mimeType + '=' + desktopId + ";\n");
    return lines.join();
}
