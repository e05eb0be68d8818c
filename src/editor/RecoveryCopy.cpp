/*
 * Writes a recovery copy as a magic line, nine "key value" lines in a fixed order and then the raw
 * text, and reads the same back. Parsing moves one offset forward line by line; after the "text"
 * line it stands on the first byte of the text. The text itself is never searched for line breaks,
 * so it may hold any bytes. Keys, their order and the number of disk parts must stay alike in
 * recoveryCopyHeader and parseRecoveryCopy.
 */
#include "editor/RecoveryCopy.h"

#include <QList>
#include <QUrl>

namespace {

constexpr char kMagic[] = "VYN-RECOVERY 1";

// styleFromName compares with these same names, so the two directions cannot drift apart. A new
// style needs a case here and a place in the list there, or it is written as "crlf".
const char *styleName(LineBreakStyle style)
{
    switch (style) {
    case LineBreakStyle::Lf: return "lf";
    case LineBreakStyle::Cr: return "cr";
    case LineBreakStyle::Mixed: return "mixed";
    default: return "crlf";
    }
}

std::optional<LineBreakStyle> styleFromName(const QByteArray &name)
{
    for (LineBreakStyle style : {LineBreakStyle::CrLf, LineBreakStyle::Lf, LineBreakStyle::Cr, LineBreakStyle::Mixed})
        if (name == styleName(style))
            return style;
    return std::nullopt;
}

// Percent-encoding leaves no line break or space in a name, so it cannot end its header line
// early.
QByteArray encoded(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

std::optional<qint64> number(const QByteArray &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

QByteArray serializeRecoveryCopy(const RecoveryCopy &copy)
{
    return recoveryCopyHeader(copy) + copy.utf8;
}

QByteArray recoveryCopyHeader(const RecoveryCopy &copy)
{
    QByteArray out = kMagic;
    out += "\nname " + encoded(copy.fileName);
    out += "\ntitle " + encoded(copy.title);
    out += "\ncodepage " + QByteArray::number(copy.codePage);
    // The first part must be a QByteArray, since two plain character pointers cannot be added.
    out += QByteArray("\nbreaks ") + styleName(copy.layout.style);
    out += "\nfinal " + copy.layout.finalBreak.toHex();
    out += "\nas1250 " + QByteArray::number(copy.layout.undefinedAsWindows1250 ? 1 : 0);
    out += "\nbom " + QByteArray::number(copy.layout.utf8ByteOrderMark ? 1 : 0);
    // Four parts with single spaces between them, such as "1 120 5000 -". The hash may hold no
    // space, or the parser would count more than four.
    out += "\ndisk " + QByteArray::number(copy.disk.exists ? 1 : 0) + ' ' + QByteArray::number(copy.disk.size) + ' '
        + QByteArray::number(copy.disk.modifiedMs) + ' ' + (copy.disk.hash.isEmpty() ? QByteArray("-") : copy.disk.hash);
    out += "\ntext " + QByteArray::number(copy.utf8.size()) + '\n';
    return out;
}

std::optional<RecoveryCopy> parseRecoveryCopy(const QByteArray &bytes)
{
    RecoveryCopy copy;
    qsizetype at = 0;
    const auto nextLine = [&]() -> std::optional<QByteArray> {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        return line;
    };
    // Each header line is "key value"; they come in the order written.
    const auto field = [&](const char *key) -> std::optional<QByteArray> {
        const auto line = nextLine();
        const QByteArray prefix = QByteArray(key) + ' ';
        if (!line || !line->startsWith(prefix))
            return std::nullopt;
        return line->mid(prefix.size());
    };
    // A missing first line compares unequal as well.
    if (nextLine() != QByteArray(kMagic))
        return std::nullopt;
    // Each call reads the next line, so these calls must stay in the order of the header.
    const auto name = field("name");
    const auto title = field("title");
    const auto codePage = field("codepage");
    const auto breaks = field("breaks");
    const auto finalBreak = field("final");
    const auto as1250 = field("as1250");
    const auto bom = field("bom");
    const auto disk = field("disk");
    const auto text = field("text");
    if (!name || !title || !codePage || !breaks || !finalBreak || !as1250 || !bom || !disk || !text)
        return std::nullopt;
    const auto page = number(*codePage);
    const auto style = styleFromName(*breaks);
    const auto length = number(*text);
    const QList<QByteArray> diskParts = disk->split(' ');
    // The length must match what is left exactly: "text 5" followed by 3 bytes is a file cut
    // short, and extra bytes are refused too. Code pages other than these four are refused before
    // anything is filled in.
    if (!page || (*page != 0 && *page != 1 && *page != 2 && *page != 255) || !style || !length
        || *length != bytes.size() - at || diskParts.size() != 4)
        return std::nullopt;
    const auto diskSize = number(diskParts.at(1));
    const auto diskTime = number(diskParts.at(2));
    if (!diskSize || !diskTime)
        return std::nullopt;

    copy.fileName = QUrl::fromPercentEncoding(*name);
    copy.title = QUrl::fromPercentEncoding(*title);
    copy.codePage = int(*page);
    copy.layout.style = *style;
    copy.layout.finalBreak = QByteArray::fromHex(*finalBreak);
    // Anything but "1" reads as false, here and in the two flags below.
    copy.layout.undefinedAsWindows1250 = *as1250 == "1";
    copy.layout.utf8ByteOrderMark = *bom == "1";
    copy.disk.exists = diskParts.at(0) == "1";
    copy.disk.size = *diskSize;
    copy.disk.modifiedMs = *diskTime;
    copy.disk.hash = diskParts.at(3) == "-" ? QByteArray() : diskParts.at(3);
    copy.utf8 = bytes.mid(at);
    return copy;
}
