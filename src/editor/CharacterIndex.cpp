#include "editor/CharacterIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

CharacterIndex::CharacterIndex(Reader reader, qint64 chunkBytes)
    : m_reader(std::move(reader)), m_chunkBytes(std::max<qint64>(chunkBytes, 2))
{
}

namespace {

constexpr std::uint64_t HighBits = 0x8080808080808080ull;

// Eight bytes at once.
std::uint64_t wordAt(const char *bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The number of the eight bytes that start a character: all but those of the form 10xxxxxx.
int leadBytesIn(std::uint64_t word)
{
    const std::uint64_t continuation = word & ~(word << 1) & HighBits;
    // One bit at the top of each continuation byte: moved to the bottom of its byte and
    // summed into the top byte by the multiplication (no popcount instruction needed).
    return 8 - int(((continuation >> 7) * 0x0101010101010101ull) >> 56);
}

bool isLeadByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

qint64 CharacterIndex::countCharacters(const char *utf8, qint64 size)
{
    qint64 count = 0;
    qint64 i = 0;
    for (; i + 8 <= size; i += 8)
        count += leadBytesIn(wordAt(utf8 + i));
    for (; i < size; ++i)
        count += isLeadByte(utf8[i]);
    return count;
}

void CharacterIndex::rebuild(qint64 byteLength)
{
    m_chunks.clear();
    appendPieces(m_chunks, 0, byteLength);
    m_bytes = 0;
    m_characters = 0;
    for (const Chunk &chunk : m_chunks) {
        m_bytes += chunk.bytes;
        m_characters += chunk.characters;
    }
    rebuildTrees();
}

void CharacterIndex::appendPieces(std::vector<Chunk> &chunks, qint64 start, qint64 length) const
{
    // Half-full chunks leave room for typing before a chunk has to be split.
    const qint64 piece = m_chunkBytes / 2;
    for (qint64 end = start + length; start < end; start += piece) {
        const qint64 size = std::min(piece, end - start);
        chunks.push_back({size, countCharacters(m_reader(start, size), size)});
    }
}

void CharacterIndex::afterInsert(qint64 position, qint64 length)
{
    if (length <= 0)
        return;
    if (m_chunks.empty()) {
        rebuild(length);
        return;
    }
    position = std::clamp<qint64>(position, 0, m_bytes);
    Found found = findPosition(position);
    qsizetype index = found.chunk;
    // At the border of two chunks the text goes to the end of the first.
    if (position == found.bytesBefore && index > 0) {
        --index;
        found.bytesBefore -= m_chunks[index].bytes;
        found.charactersBefore -= m_chunks[index].characters;
    }
    const Chunk chunk = m_chunks[index];
    if (chunk.bytes + length <= m_chunkBytes) {
        addToChunk(index, length, countCharacters(m_reader(position, length), length));
        return;
    }
    // No room: the chunk splits at the position, and the new text comes between as chunks
    // of its own. The text before the position is as it was.
    std::vector<Chunk> replacement;
    const qint64 before = position - found.bytesBefore;
    Chunk left{before, 0};
    if (before == chunk.bytes)
        left.characters = chunk.characters;
    else if (before > 0)
        left.characters = countCharacters(m_reader(found.bytesBefore, before), before);
    if (left.bytes > 0)
        replacement.push_back(left);
    appendPieces(replacement, position, length);
    const Chunk right{chunk.bytes - left.bytes, chunk.characters - left.characters};
    if (right.bytes > 0)
        replacement.push_back(right);
    replaceChunk(index, replacement);
}

void CharacterIndex::beforeRemove(qint64 position, qint64 length)
{
    position = std::max<qint64>(position, 0);
    length = std::min(length, m_bytes - position);
    if (length <= 0)
        return;
    if (position == 0 && length == m_bytes) {
        m_chunks.clear();
        m_bytes = 0;
        m_characters = 0;
        rebuildTrees();
        return;
    }
    const Found found = findPosition(position);
    qint64 chunkStart = found.bytesBefore;
    qint64 skip = position - chunkStart;
    for (qsizetype index = found.chunk; length > 0; ++index) {
        const Chunk chunk = m_chunks[index];
        const qint64 bytes = std::min(chunk.bytes - skip, length);
        // Only a chunk that loses part of its text needs counting: at most the two ends.
        const qint64 characters = bytes == chunk.bytes ? chunk.characters
                                                       : countCharacters(m_reader(chunkStart + skip, bytes), bytes);
        if (bytes > 0)
            addToChunk(index, -bytes, -characters);
        length -= bytes;
        chunkStart += chunk.bytes;
        skip = 0;
    }
    compactIfFragmented();
}

qint64 CharacterIndex::offsetFromPosition(qint64 position) const
{
    if (position <= 0)
        return 0;
    if (position >= m_bytes)
        return m_characters;
    const Found found = findPosition(position);
    const qint64 within = position - found.bytesBefore;
    return found.charactersBefore + (within > 0 ? countCharacters(m_reader(found.bytesBefore, within), within) : 0);
}

qint64 CharacterIndex::positionFromOffset(qint64 offset) const
{
    if (offset <= 0)
        return 0;
    if (offset >= m_characters)
        return m_bytes;
    const Found found = findOffset(offset);
    const Chunk &chunk = m_chunks[found.chunk];
    const char *data = m_reader(found.bytesBefore, chunk.bytes);
    qint64 remaining = offset - found.charactersBefore;
    qint64 i = 0;
    // Whole words while the character lies beyond them, then byte by byte.
    for (; i + 8 <= chunk.bytes; i += 8) {
        const int leads = leadBytesIn(wordAt(data + i));
        if (remaining < leads)
            break;
        remaining -= leads;
    }
    for (; i < chunk.bytes; ++i) {
        if (!isLeadByte(data[i]))
            continue;
        if (remaining == 0)
            return found.bytesBefore + i;
        --remaining;
    }
    return found.bytesBefore + chunk.bytes; // not reached while the counts are right
}

CharacterIndex::Found CharacterIndex::findPosition(qint64 position) const
{
    const Descent descent = descend(m_byteTree, m_characterTree, position);
    return {descent.chunks, descent.sum, descent.otherSum};
}

CharacterIndex::Found CharacterIndex::findOffset(qint64 offset) const
{
    const Descent descent = descend(m_characterTree, m_byteTree, offset);
    return {descent.chunks, descent.otherSum, descent.sum};
}

CharacterIndex::Descent CharacterIndex::descend(const std::vector<qint64> &tree, const std::vector<qint64> &otherTree,
                                                qint64 limit) const
{
    Descent descent;
    const auto count = qsizetype(m_chunks.size());
    for (qsizetype step = m_treeStep; step > 0; step /= 2) {
        const qsizetype next = descent.chunks + step;
        if (next <= count && descent.sum + tree[next] <= limit) {
            descent.chunks = next;
            descent.sum += tree[next];
            descent.otherSum += otherTree[next];
        }
    }
    return descent;
}

void CharacterIndex::addToChunk(qsizetype chunk, qint64 bytes, qint64 characters)
{
    m_chunks[chunk].bytes += bytes;
    m_chunks[chunk].characters += characters;
    m_bytes += bytes;
    m_characters += characters;
    const auto count = qsizetype(m_chunks.size());
    for (qsizetype i = chunk + 1; i <= count; i += i & -i) {
        m_byteTree[i] += bytes;
        m_characterTree[i] += characters;
    }
}

void CharacterIndex::replaceChunk(qsizetype chunk, const std::vector<Chunk> &replacement)
{
    m_bytes -= m_chunks[chunk].bytes;
    m_characters -= m_chunks[chunk].characters;
    for (const Chunk &piece : replacement) {
        m_bytes += piece.bytes;
        m_characters += piece.characters;
    }
    m_chunks.erase(m_chunks.begin() + chunk);
    m_chunks.insert(m_chunks.begin() + chunk, replacement.begin(), replacement.end());
    // Splitting happens once per chunk's worth of new text, so rebuilding the trees (a pass
    // over the chunks, not over the text) costs little on average.
    if (!compactIfFragmented())
        rebuildTrees();
}

bool CharacterIndex::compactIfFragmented()
{
    // Removals leave small and empty chunks behind; when they are many, neighbours merge.
    // Their counts simply add up, so nothing is read.
    const auto count = qsizetype(m_chunks.size());
    if (count <= 4 * (m_bytes / m_chunkBytes) + 64)
        return false;
    std::vector<Chunk> merged;
    merged.reserve(std::size_t(2 * (m_bytes / m_chunkBytes) + 2));
    for (const Chunk &chunk : m_chunks) {
        if (chunk.bytes == 0)
            continue;
        if (!merged.empty() && merged.back().bytes + chunk.bytes <= m_chunkBytes) {
            merged.back().bytes += chunk.bytes;
            merged.back().characters += chunk.characters;
        } else {
            merged.push_back(chunk);
        }
    }
    m_chunks = std::move(merged);
    rebuildTrees();
    return true;
}

void CharacterIndex::rebuildTrees()
{
    const auto count = qsizetype(m_chunks.size());
    m_byteTree.assign(std::size_t(count + 1), 0);
    m_characterTree.assign(std::size_t(count + 1), 0);
    for (qsizetype i = 1; i <= count; ++i) {
        m_byteTree[i] += m_chunks[i - 1].bytes;
        m_characterTree[i] += m_chunks[i - 1].characters;
        const qsizetype parent = i + (i & -i);
        if (parent <= count) {
            m_byteTree[parent] += m_byteTree[i];
            m_characterTree[parent] += m_characterTree[i];
        }
    }
    m_treeStep = 0;
    if (count > 0) {
        m_treeStep = 1;
        while (m_treeStep * 2 <= count)
            m_treeStep *= 2;
    }
}
