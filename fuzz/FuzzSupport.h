#pragma once
// Shared pieces of the fuzz targets: turning the input into text, a failure that stops the
// fuzzer with the input saved, and a periodic check that a transformation stays linear on a
// large input built from the current one.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Stops the run; libFuzzer keeps the input that got here as a crash file.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input as text: UTF-8 where it is well-formed, any other byte as a replacement
// character (what QString::fromUtf8 does), so every input gives some text.
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Every 4096th input, the input repeated to about one megabyte. A transformation that is
// quadratic in its input takes minutes on it and trips the fuzzer's -timeout; a linear one
// takes milliseconds. Empty when this input is not the one.
inline QString megabyteOf(const QString &sample)
{
    static unsigned calls = 0;
    if (sample.isEmpty() || (++calls % 4096) != 0)
        return {};
    QString big;
    big.reserve(1 << 20);
    while (big.size() < (1 << 20))
        big += sample;
    return big;
}

} // namespace fuzz
