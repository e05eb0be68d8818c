// Typing into a modified 50 MB page while recovery copies of it are written: the key-press
// latency with copies being taken and written compared with the same typing without crash
// recovery, and what taking a copy costs the user-interface thread.
// Run by hand: ./build/bench_recovery_typing

#include "BenchSupport.h"
#include "app/ActionList.h"
#include "app/CrashRecovery.h"
#include "app/frmMainWorkbook.h"
#include "editor/SynEdit.h"
#include "editor/frmEditor.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Presses = 60;
constexpr int PressesPerCopy = 10;

double msSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

// One key press to the end of its repaint, with the idle pass the event loop would run.
double press(TEditorForm *form)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(form->SynEditor, Qt::Key_X);
    IdleHooks::runNow();
    QCoreApplication::processEvents();
    return msSince(timer);
}

void report(const char *name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%-46s median %7.2f ms  worst %7.2f ms\n", name, values[values.size() / 2], values.back());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page50.htm"));
    {
        QFile out(page);
        out.open(QIODevice::WriteOnly);
        out.write(bench::generatedPage(50 << 20));
    }

    TWorkbookMainForm window({});
    window.resize(1000, 700);
    window.show();
    window.OpenDocument(page);
    QCoreApplication::processEvents();
    auto *form = window.pctrlMain->currentWidget()->findChild<TEditorForm *>();
    form->SetActive(true);
    form->SynEditor->setFocus();
    QTest::keyClick(form->SynEditor, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();

    std::vector<double> without;
    for (int i = 0; i < Presses; ++i)
        without.push_back(press(form));
    report("typing, no crash recovery", without);

    // Copies are taken every few presses (as after a pause in typing) and typing goes on
    // while the worker writes them.
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    auto *recovery = new CrashRecovery(&window, folder, 3600 * 1000);
    std::vector<double> with, during, taking;
    for (int i = 0; i < Presses; ++i) {
        const bool writing = i % PressesPerCopy == 0;
        if (writing) {
            recovery->waitForWorker();
            QElapsedTimer timer;
            timer.start();
            recovery->writeDueCopies();
            taking.push_back(msSince(timer));
        }
        const double ms = press(form);
        with.push_back(ms);
        if (writing)
            during.push_back(ms);
    }
    report("typing with copies taken every 10 presses", with);
    report("the press right after a copy was taken", during);
    report("taking a copy (user-interface thread)", taking);
    recovery->waitForWorker();
    press(form);
    QElapsedTimer timer;
    timer.start();
    recovery->writeDueCopies();
    recovery->waitForWorker();
    std::printf("%-46s %7.2f ms\n", "taking and writing one copy, in all", msSince(timer));
    std::printf("copy files: %lld\n", qlonglong(QDir(folder).entryList({QStringLiteral("*.vynrec")}).size()));
    form->SynEditor->setModified(false);
    return 0;
}
