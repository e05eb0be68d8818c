/*
 * Collects bytes into 32-byte blocks and mixes the four words of each into four separate states,
 * which value folds into one. Bytes short of a block wait in m_carry, so block borders depend on
 * the whole stream and not on its pieces.
 */
#include "editor/PieceChecksum.h"

#include <cstring>

quint64 PieceChecksum::mix(quint64 state, quint64 word)
{
    state ^= word * 0xFF51AFD7ED558CCDull;
    return ((state << 27) | (state >> 37)) * 0xC4CEB9FE1A85EC53ull + 0x52DCE729ull;
}

void PieceChecksum::addBlock(const char *block)
{
    for (int lane = 0; lane < Lanes; ++lane) {
        // The data may lie at any address, so each word is copied out instead of read through a
        // cast pointer.
        quint64 word;
        std::memcpy(&word, block + 8 * lane, 8);
        m_lanes[lane] = mix(m_lanes[lane], word);
    }
}

void PieceChecksum::add(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype size = bytes.size();
    if (size == 0) // an empty view may have no data at all
        return;
    m_length += quint64(size);
    if (m_carried > 0) {
        const qsizetype taken = qMin<qsizetype>(size, BlockSize - m_carried);
        std::memcpy(m_carry + m_carried, data, size_t(taken));
        m_carried += int(taken);
        data += taken;
        size -= taken;
        if (m_carried < BlockSize)
            return;
        addBlock(m_carry);
        m_carried = 0;
    }
    for (; size >= BlockSize; data += BlockSize, size -= BlockSize)
        addBlock(data);
    std::memcpy(m_carry, data, size_t(size));
    m_carried = int(size);
}

quint64 PieceChecksum::value() const
{
    // Finishing on a copy lets more bytes be added afterwards.
    PieceChecksum last = *this;
    std::memset(last.m_carry + m_carried, 0, size_t(BlockSize - m_carried));
    last.addBlock(last.m_carry);
    // The length tells apart endings that the zero filling makes alike, such as "a" and "a"
    // followed by a zero byte.
    quint64 state = mix(last.m_lanes[0], m_length);
    for (int lane = 1; lane < Lanes; ++lane)
        state = mix(state, last.m_lanes[lane]);
    return state;
}
