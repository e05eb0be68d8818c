#pragma once
// A quick checksum of bytes given in any number of pieces: the same bytes give the same value
// however they are split. It tells whether a file read twice held the same bytes both times;
// it is no defence against anyone.

#include <QByteArrayView>
#include <QtGlobal>

class PieceChecksum {
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    void mix(quint64 word);

    quint64 m_state = 0x9E3779B97F4A7C15ull;
    quint64 m_length = 0;
    unsigned char m_carry[8] = {};
    int m_carried = 0; // bytes in m_carry, waiting for a whole word
};
