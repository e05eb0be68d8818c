// Start-up with no file: from the program's start to the main window shown and painted, as
// wall time and processor time, with the same steps as the program's own start-up (Qt's
// translations, the icon theme, the window). Each run is a fresh process; the median of
// the runs is printed. Run by hand: ./build/bench_startup_painted [runs]
// (bench_startup measures the whole process instead: library loading, peak memory.)

#include "BenchSupport.h"
#include "dialogs/Icons.h"
#include "app/Translations.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Startup {
    double wallMs = 0;
    double cpuMs = 0;
};

// Counts the paints of the window's widgets, so that "shown" means painted.
class PaintSeen : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

Startup startOnce(int argc, char *argv[])
{
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = bench::cpuSeconds();
    QApplication app(argc, argv);
    installQtTranslations();
    setUpIconTheme();
    PaintSeen seen;
    app.installEventFilter(&seen);
    MainWindow window({});
    window.show();
    while (!seen.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    return {timer.nsecsElapsed() / 1e6, (bench::cpuSeconds() - cpuBefore) * 1000};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    int qtArgc = 1;
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const Startup run = bench::inChildProcess<Startup>([&] { return startOnce(qtArgc, argv); });
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
    }
    std::printf("start-up, no file, to the window painted: median %.0f ms wall, %.0f ms processor (%d runs)\n",
                median(wall), median(cpu), runs);
    return 0;
}
