#pragma once
// Character offsets for the byte positions of a UTF-8 text that is edited, without keeping
// a copy of the text.
//
// The text is cut into consecutive chunks of at most a few kilobytes, each with its number
// of bytes and of characters (code points: every byte that does not continue a multi-byte
// sequence starts one; CR, LF and NUL are characters like any other). Two Fenwick trees over
// the chunks find the chunk of a position or an offset in logarithmic time; within it the
// characters are counted, which costs at most one chunk. An edit changes the chunks it
// touches and reads at most a chunk's bytes on either side of it, whatever the size of the
// document and the length of its lines; line breaks play no part at all.
//
// The index is told of a removal before it is made, while the text still holds what goes,
// and of an insertion after it is made, when the text holds what came; it reads the text
// through a reader that the owner gives it.

#include <QtGlobal>

#include <functional>
#include <vector>

class CharacterIndex {
public:
    // The text's bytes from start on, length of them; valid until the text is next read.
    using Reader = std::function<const char *(qint64 start, qint64 length)>;

    explicit CharacterIndex(Reader reader, qint64 chunkBytes = 8192);

    // Indexes the whole text afresh (byteLength bytes, read through the reader).
    void rebuild(qint64 byteLength);
    // length bytes are about to be removed from the position on.
    void beforeRemove(qint64 position, qint64 length);
    // length bytes were inserted at the position.
    void afterInsert(qint64 position, qint64 length);

    qint64 byteLength() const { return m_bytes; }
    qint64 length() const { return m_characters; } // in characters
    // Positions and offsets beyond either end are taken as that end.
    qint64 offsetFromPosition(qint64 position) const;
    qint64 positionFromOffset(qint64 offset) const;

    static qint64 countCharacters(const char *utf8, qint64 size);

private:
    struct Chunk {
        qint64 bytes = 0;
        qint64 characters = 0;
    };
    // Where a search through the trees ends: the chunk, with the bytes and characters of
    // the chunks before it.
    struct Found {
        qsizetype chunk = 0;
        qint64 bytesBefore = 0;
        qint64 charactersBefore = 0;
    };
    Found findPosition(qint64 position) const;    // the chunk holding the byte at position
    Found findOffset(qint64 offset) const;        // the chunk holding the character at offset
    // The largest number of leading chunks whose sum in tree does not pass limit, with their
    // sums in both trees.
    struct Descent {
        qsizetype chunks = 0;
        qint64 sum = 0;
        qint64 otherSum = 0;
    };
    Descent descend(const std::vector<qint64> &tree, const std::vector<qint64> &otherTree, qint64 limit) const;
    void addToChunk(qsizetype chunk, qint64 bytes, qint64 characters);
    // Chunks for the text from start on, length bytes of it.
    void appendPieces(std::vector<Chunk> &chunks, qint64 start, qint64 length) const;
    void replaceChunk(qsizetype chunk, const std::vector<Chunk> &replacement);
    bool compactIfFragmented(); // whether it compacted (and rebuilt the trees)
    void rebuildTrees();

    Reader m_reader;
    qint64 m_chunkBytes;
    std::vector<Chunk> m_chunks;
    std::vector<qint64> m_byteTree;      // Fenwick tree, 1-based
    std::vector<qint64> m_characterTree; // Fenwick tree, 1-based
    qsizetype m_treeStep = 0;            // the largest power of two not above the chunk count
    qint64 m_bytes = 0;
    qint64 m_characters = 0;
};
