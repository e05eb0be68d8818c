#include "editor/PieceChecksum.h"

#include <cstring>

void PieceChecksum::mix(quint64 word)
{
    m_state ^= word * 0xFF51AFD7ED558CCDull;
    m_state = ((m_state << 27) | (m_state >> 37)) * 0xC4CEB9FE1A85EC53ull + 0x52DCE729ull;
}

void PieceChecksum::add(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype size = bytes.size();
    if (size == 0) // an empty view may have no data at all
        return;
    m_length += quint64(size);
    if (m_carried > 0) {
        const qsizetype taken = qMin<qsizetype>(size, 8 - m_carried);
        std::memcpy(m_carry + m_carried, data, size_t(taken));
        m_carried += int(taken);
        data += taken;
        size -= taken;
        if (m_carried < 8)
            return;
        quint64 word;
        std::memcpy(&word, m_carry, 8);
        mix(word);
        m_carried = 0;
    }
    for (; size >= 8; data += 8, size -= 8) {
        quint64 word;
        std::memcpy(&word, data, 8);
        mix(word);
    }
    std::memcpy(m_carry, data, size_t(size));
    m_carried = int(size);
}

quint64 PieceChecksum::value() const
{
    PieceChecksum last = *this;
    quint64 tail = 0;
    std::memcpy(&tail, m_carry, size_t(m_carried));
    last.mix(tail);
    last.mix(m_length);
    return last.m_state;
}
