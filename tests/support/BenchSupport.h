#pragma once
// Small helpers for the benchmarks: wall time and the process's peak memory.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <ctime>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// A field of /proc/self/status in KiB ("VmHWM:", "VmRSS:"), or -1.
inline qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Peak resident memory of the process so far, in bytes (VmHWM).
inline qint64 peakMemory() { return statusKiB("VmHWM:") * 1024; }

// Current resident memory (VmRSS), in bytes.
inline qint64 currentMemory() { return statusKiB("VmRSS:") * 1024; }

// Lets the next peakMemory() start from the current resident size; false when the
// system does not allow it.
inline bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Processor time of the process so far, in seconds.
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs measure() in a child process and returns what it reported, so that every
// measurement has a peak memory of its own. T must be trivially copyable; a failed child
// gives T's default.
template <typename T>
T inChildProcess(const std::function<T()> &measure)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const T result = measure();
        _exit(write(channel[1], &result, sizeof result) == sizeof result ? 0 : 1);
    }
    close(channel[1]);
    T result{};
    if (child < 0 || read(channel[0], &result, sizeof result) != sizeof result)
        result = T{};
    close(channel[0]);
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    return result;
}

// Runs the event loop until the process has used no processor time for `quietMs` (as a
// user waits for the machine to settle); returns the milliseconds from `since` to the last
// moment it was busy.
inline qint64 runUntilQuiet(const QElapsedTimer &since, int quietMs = 300)
{
    double lastCpu = cpuSeconds();
    qint64 lastBusy = since.elapsed();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < quietMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const double cpu = cpuSeconds();
        if (cpu - lastCpu > 0.002) { // more than a timer's tick of work
            lastBusy = since.elapsed();
            quiet.restart();
        }
        lastCpu = cpu;
    }
    return lastBusy;
}

inline double megabytes(qint64 bytes) { return double(bytes) / (1024.0 * 1024.0); }

// A generated HTML page of about the given size with Polish text, CR LF line breaks.
inline QByteArray generatedPage(qint64 size)
{
    static const char *const words[] = {"Zażółć", "gęślą", "jaźń", "źdźbło", "Łódź", "pchnąć", "w", "tę",
                                        "łódź", "jeża", "lub", "ośm", "skrzyń", "fig", "<b>ważne</b>", "tekst"};
    QByteArray page;
    page.reserve(size + 256);
    page += "<HTML>\r\n<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\"></HEAD>\r\n<BODY>\r\n";
    quint32 seed = 12345;
    while (page.size() < size) {
        page += "<p class=\"akapit\">";
        for (int w = 0; w < 10; ++w) {
            seed = seed * 1103515245u + 12345u;
            page += words[(seed >> 16) % 16];
            page += ' ';
        }
        page += "</p>\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

} // namespace bench
