#include "html/CodeReformat.h"

#include "html/LineList.h"

#include <array>

namespace html {

namespace {

constexpr std::array<QLatin1String, 5> StructuralTags = {
    QLatin1String("HTML"), QLatin1String("HEAD"), QLatin1String("BODY"),
    QLatin1String("TABLE"), QLatin1String("TR")};

// The indentation stops growing at this many steps. Real pages never nest their structural
// tags this deep, but a text of unclosed tags (a table whose rows are never closed, or
// 1 MB of "<tr ") would otherwise be indented one step further at every tag, and the result
// would grow with the square of the text's length. The depth itself is still counted, so a
// closing tag lines up with its opening one wherever both stand within the limit.
constexpr qsizetype MaxIndentSteps = 64;

enum class TagKind { None, Opening, Closing };

constexpr bool IsNameCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'-' || c == u':' || c == u'_';
}

// Whether one of the structural tags opens at text[i].
TagKind StructuralTagAt(QStringView text, qsizetype i)
{
    if (text[i] != u'<')
        return TagKind::None;
    qsizetype nameStart = i + 1;
    TagKind kind = TagKind::Opening;
    if (nameStart < text.size() && text[nameStart] == u'/') {
        kind = TagKind::Closing;
        ++nameStart;
    }
    for (QLatin1String tag : StructuralTags) {
        const qsizetype nameEnd = nameStart + tag.size();
        if (nameEnd > text.size())
            continue;
        if (text.sliced(nameStart, tag.size()).compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        if (nameEnd < text.size() && IsNameCharacter(text[nameEnd].unicode()))
            continue;
        return kind;
    }
    return TagKind::None;
}

} // namespace

QString ReformatCode(QStringView text, int indentWidth)
{
    const qsizetype step = qMax(indentWidth, 0);
    const qsizetype maxIndent = MaxIndentSteps * step;
    qsizetype depth = step;
    QString result;
    result.reserve(text.size() + text.size() / 4 + 16);
    QString collapsed;

    auto writeSegment = [&](QStringView segment) {
        const TagKind kind = StructuralTagAt(segment, 0);
        if (kind == TagKind::Closing)
            depth = qMax<qsizetype>(depth - step, 0);
        result.append(QString(qMin(depth, maxIndent), u' '));
        result.append(segment);
        result.append(LineBreak);
        if (kind == TagKind::Opening)
            depth += step;
    };

    ForEachLine(text, [&](QStringView line) {
        const QStringView trimmed = Trimmed(line);
        collapsed.clear();
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (trimmed[i] == u' ' && i > 0 && trimmed[i - 1] == u' ')
                continue;
            collapsed.append(trimmed[i]);
        }
        if (collapsed.isEmpty()) {
            result.append(LineBreak);
            return;
        }
        const QStringView content(collapsed);
        qsizetype segmentStart = 0;
        for (qsizetype i = 1; i < content.size(); ++i) {
            if (StructuralTagAt(content, i) == TagKind::None)
                continue;
            writeSegment(Trimmed(content.sliced(segmentStart, i - segmentStart)));
            segmentStart = i;
        }
        writeSegment(content.sliced(segmentStart));
    });
    return result;
}

} // namespace html
