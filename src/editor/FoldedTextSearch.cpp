/*
 * Searches UTF-8 bytes for a text by comparing case-folded characters. The constructor folds the
 * needle and collects the characters that can begin an occurrence. Both searches then pass each
 * byte through two cheap filters, the lead-byte table and the whole first character, before
 * matchAt decodes and folds. An accept callback can turn an occurrence down, and the search goes
 * on. An empty needle is never found.
 */
#include "editor/FoldedTextSearch.h"

#include <QChar>
#include <QList>

#include <algorithm>

namespace {

constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes the character at bytes[at]; sets `length` to its byte count. Malformed or cut-off
// sequences give Invalid, which matches nothing.
char32_t decode(const unsigned char *bytes, qsizetype size, qsizetype at, int &length)
{
    const unsigned char lead = bytes[at];
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    int extra;
    char32_t code;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and 0x80 to 0xBF are continuation
    // bytes, so these fall through to Invalid.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
    } else {
        length = 1;
        return Invalid;
    }
    // The last byte needed is at + extra, which must lie inside the range: a lone 0xC5 at the end
    // is cut off.
    if (at + extra >= size) {
        length = 1;
        return Invalid;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = bytes[at + i];
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return Invalid;
        }
        // Each continuation byte adds six bits: for C5 82, 0x05 shifted by six and joined with
        // 0x02 gives 0x142, "ł".
        code = (code << 6) | (next & 0x3F);
    }
    length = extra + 1;
    // Overlong forms, surrogates and values beyond Unicode are malformed.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return Invalid;
    return code;
}

FoldedTextSearch::Character utf8Of(char32_t code)
{
    const QByteArray bytes = QString::fromUcs4(&code, 1).toUtf8();
    FoldedTextSearch::Character character;
    character.length = int(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), character.bytes.begin());
    return character;
}

} // namespace

FoldedTextSearch::FoldedTextSearch(const QString &needle)
{
    for (char32_t code : needle.toUcs4())
        folded.push_back(QChar::toCaseFolded(code));
    if (folded.empty())
        return;
    // Every character that folds to the same as the first one can start an occurrence.
    const char32_t first = folded.front();
    // This walks the whole of Unicode, so build one object and reuse it for many searches. For "k"
    // it collects "K", "k" and the Kelvin sign U+212A, whose lead byte is 0xE2.
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        // Surrogates are not characters and have no UTF-8 form, so the walk jumps over them.
        if (code == 0xD800)
            code = 0xE000;
        if (QChar::toCaseFolded(code) == first) {
            const Character character = utf8Of(code);
            firstBytes[static_cast<unsigned char>(character.bytes[0])] = true;
            firstCharacters.push_back(character);
        }
    }
}

bool FoldedTextSearch::startsWithFirstCharacter(const char *bytes, qsizetype size, qsizetype at) const
{
    // Polish text has a lead byte such as 0xC5 every few characters: comparing whole
    // sequences here spares decoding and folding at each of them.
    const qsizetype available = size - at;
    // For "ł" (C5 82) a "ś" (C5 9B) passes the lead-byte table and is rejected here at its second
    // byte.
    for (const Character &character : firstCharacters) {
        int same = 0;
        while (same < character.length && same < available && character.bytes[same] == bytes[at + same])
            ++same;
        if (same == character.length)
            return true;
    }
    return false;
}

qsizetype FoldedTextSearch::matchAt(const char *bytes, qsizetype size, qsizetype start) const
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    qsizetype at = start;
    for (char32_t wanted : folded) {
        // Must come before decode, which reads the byte at this offset without a check.
        if (at >= size)
            return -1;
        int length = 1;
        const char32_t code = decode(data, size, at, length);
        if (code == Invalid || QChar::toCaseFolded(code) != wanted)
            return -1;
        at += length;
    }
    // The end can differ from start plus the needle's byte length: "k" found as a Kelvin sign
    // spans three bytes.
    return at;
}

FoldedTextSearch::Hit FoldedTextSearch::findForward(const char *bytes, qsizetype size, const Accept &accept) const
{
    if (folded.empty())
        return {};
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    for (qsizetype at = 0; at < size; ++at) {
        if (!firstBytes[data[at]] || !startsWithFirstCharacter(bytes, size, at))
            continue;
        const qsizetype end = matchAt(bytes, size, at);
        if (end >= 0 && (!accept || accept(at, end)))
            return {at, end};
    }
    return {};
}

FoldedTextSearch::Hit FoldedTextSearch::findBackward(const char *bytes, qsizetype size, const Accept &accept) const
{
    if (folded.empty())
        return {};
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    // Going down by start makes the last start win, even among overlapping occurrences: "aa" in
    // "aaa" is found at 1 to 3, while findForward gives 0 to 2.
    for (qsizetype at = size - 1; at >= 0; --at) {
        if (!firstBytes[data[at]] || !startsWithFirstCharacter(bytes, size, at))
            continue;
        const qsizetype end = matchAt(bytes, size, at);
        if (end >= 0 && (!accept || accept(at, end)))
            return {at, end};
    }
    return {};
}
