#include "encoding/CharacterReferences.h"

namespace {

// Calls visit(offset, length, codePoint, representable) for every character of the text.
template <typename Visit>
void forEachCharacter(QStringView text, const CanHoldCharacter &canHold, Visit &&visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        if (unit.unicode() < 0x80) {
            visit(i, 1, char32_t(unit.unicode()), true);
            continue;
        }
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            const char32_t c = QChar::surrogateToUcs4(unit, text[i + 1]);
            visit(i, 2, c, canHold(c));
            ++i;
            continue;
        }
        if (unit.isSurrogate()) {
            visit(i, 1, char32_t(unit.unicode()), false);
            continue;
        }
        visit(i, 1, char32_t(unit.unicode()), canHold(unit.unicode()));
    }
}

} // namespace

UnrepresentableCharacters findUnrepresentable(QStringView text, const CanHoldCharacter &canHold)
{
    UnrepresentableCharacters found;
    forEachCharacter(text, canHold, [&](qsizetype, qsizetype, char32_t c, bool representable) {
        if (representable)
            return;
        if (found.count == 0)
            found.first = c;
        ++found.count;
    });
    return found;
}

QString writeUnrepresentableAsReferences(QStringView text, const CanHoldCharacter &canHold)
{
    QString result;
    result.reserve(text.size());
    qsizetype copiedUpTo = 0;
    forEachCharacter(text, canHold, [&](qsizetype at, qsizetype length, char32_t c, bool representable) {
        if (representable)
            return;
        result.append(text.sliced(copiedUpTo, at - copiedUpTo));
        result.append(QLatin1String("&#")).append(QString::number(quint32(c))).append(QLatin1Char(';'));
        copiedUpTo = at + length;
    });
    result.append(text.sliced(copiedUpTo));
    return result;
}
