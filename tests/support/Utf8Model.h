#pragma once
// A plain model of character offsets in UTF-8 text, and random text to test them with.

#include <QByteArray>
#include <QList>

#include <random>

// Byte positions at which the characters of well-formed UTF-8 start, and the end.
inline QList<qint64> characterStarts(const QByteArray &utf8)
{
    QList<qint64> starts;
    for (qint64 i = 0; i < utf8.size(); ++i) {
        if ((uchar(utf8.at(i)) & 0xC0) != 0x80)
            starts.append(i);
    }
    starts.append(utf8.size());
    return starts;
}

// Up to maxPieces of the pieces, chosen at random.
inline QByteArray randomText(std::mt19937 &random, const QList<QByteArray> &pieces, int maxPieces)
{
    QByteArray text;
    for (int i = int(random() % (maxPieces + 1)); i > 0; --i)
        text += pieces.at(int(random() % pieces.size()));
    return text;
}
