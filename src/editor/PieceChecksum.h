#pragma once
// A quick checksum of bytes given in any number of pieces: the same bytes give the same value
// however they are split. It tells whether a file read twice held the same bytes both times;
// it is no defence against anyone.

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

class PieceChecksum {
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    // Words go round four lanes, each mixed on its own: the processor works on all four at
    // once instead of waiting for each word's multiplications in turn.
    static constexpr int Lanes = 4;
    static constexpr int BlockSize = 8 * Lanes;
    static quint64 mix(quint64 state, quint64 word);
    void addBlock(const char *block);

    std::array<quint64, Lanes> m_lanes{0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                       0x2545F4914F6CDD1Dull};
    quint64 m_length = 0;
    char m_carry[BlockSize] = {};
    int m_carried = 0; // bytes in m_carry, waiting for a whole block
};
