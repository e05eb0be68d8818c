// Start-up of the program without a document: wall time of a whole process (loading the
// libraries, making and showing the main window, the first idle pass, the end) and its peak
// memory, as the median of several runs. Run by hand: build/bench_startup [runs]
#include "BenchSupport.h"

#include "app/SettingsFile.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
int runWindow(int argc, char *argv[], const QString &settings)
{
    QApplication app(argc, argv);
    overrideProgramSettingsFilePath(settings);
    {
        MainWindow window({});
        window.show();
        QCoreApplication::processEvents();
    }
    std::printf("%lld\n", static_cast<long long>(bench::peakMemory()));
    return 0;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return runWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 15;
    QCoreApplication app(argc, argv);
    std::vector<double> times;
    std::vector<qint64> peaks;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), folder.filePath(QStringLiteral("vyn.ini"))});
        child.waitForFinished(-1);
        times.push_back(timer.nsecsElapsed() / 1e6);
        peaks.push_back(child.readAllStandardOutput().trimmed().toLongLong());
    }
    std::printf("start-up without a document, median of %d runs: %.1f ms, peak memory %.1f MB\n", runs,
                median(times), median(peaks) / 1048576.0);
    return 0;
}
