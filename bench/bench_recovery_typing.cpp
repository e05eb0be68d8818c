// Typing into a modified 50 MB page while recovery copies of it are written: steady typing at
// five keys a second, which never pauses long enough for the pause's copy, so the copies
// come from the longest wait. The key-press latency with copies being taken and written is
// compared with the same typing without crash recovery, at the end of the page and at its
// start, with what taking a copy costs the user-interface thread between two presses.
// Run by hand: ./build/bench_recovery_typing

#include "BenchSupport.h"
#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "app/CrashRecovery.h"
#include "app/MainWindow.h"
#include "editor/EditorWidget.h"
#include "document/DocumentView.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Presses = 80;   // 16 seconds of typing: three copies
constexpr int PaceMs = 200;   // five keys a second
// A turn of the timer that takes longer than this has copied the 50 MB text; one that
// only looks at the clock takes microseconds.
constexpr double CopyTurnMs = 1.0;

double msSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

// One key press to the end of its repaint, with the idle pass the event loop would run.
double press(DocumentView *form)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(form->editorWidget(), Qt::Key_X);
    IdleUpdates::runNow();
    QCoreApplication::processEvents();
    return msSince(timer);
}

// Lets the control finish colouring in the background, so that every run starts alike.
void colourToTheEnd(EditorWidget *control)
{
    while (control->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)
           < control->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
        QCoreApplication::processEvents();
}

void report(const char *name, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%-52s none\n", name);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%-52s median %7.2f ms  worst %7.2f ms  (%zu)\n", name, values[values.size() / 2], values.back(),
                values.size());
    std::fflush(stdout);
}

// Types steadily at the caret; with recovery, its timer takes its turn before every press
// (its clock moves on by the pace), as the event loop would run it between two keys. The
// presses keep the pace in real time too, so that the worker writes while typing goes on.
void typeSteadily(DocumentView *form, CrashRecovery *recovery, qint64 &now, const char *where)
{
    std::vector<double> presses, afterCopy, copyTurns;
    bool copied = false;
    for (int i = 0; i < Presses; ++i) {
        QElapsedTimer slot;
        slot.start();
        if (recovery) {
            now += PaceMs;
            QElapsedTimer timer;
            timer.start();
            recovery->keepSchedule();
            const double turn = msSince(timer);
            copied = turn > CopyTurnMs;
            if (copied)
                copyTurns.push_back(turn);
        }
        const double ms = press(form);
        presses.push_back(ms);
        if (copied)
            afterCopy.push_back(ms);
        if (slot.elapsed() < PaceMs)
            QTest::qWait(int(PaceMs - slot.elapsed()));
    }
    const QByteArray label = QByteArray(where) + (recovery ? ", with crash recovery" : ", no crash recovery");
    report(label.constData(), presses);
    if (recovery) {
        report("  the press right after a copy was taken", afterCopy);
        report("  taking a copy (between two presses)", copyTurns);
        recovery->waitForWorker();
    }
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

    MainWindow window({});
    window.resize(1000, 700);
    window.show();
    window.openDocument(page);
    QCoreApplication::processEvents();
    auto *form = window.documentTabs()->currentWidget()->findChild<DocumentView *>();
    form->setActive(true);
    form->editorWidget()->setFocus();

    const QString folder = dir.filePath(QStringLiteral("recovery"));
    qint64 now = 0;
    for (const auto &[where, key] : {std::pair{"typing at the end", Qt::Key_End}, std::pair{"typing at the start", Qt::Key_Home}}) {
        QTest::keyClick(form->editorWidget(), key, Qt::ControlModifier);
        colourToTheEnd(form->editorWidget());
        typeSteadily(form, nullptr, now, where);
        colourToTheEnd(form->editorWidget());
        auto *recovery = new CrashRecovery(&window, folder, {}, [&now]() { return now; });
        typeSteadily(form, recovery, now, where);
        delete recovery;
    }

    auto *recovery = new CrashRecovery(&window, folder, {}, [&now]() { return now; });
    press(form);
    QElapsedTimer timer;
    timer.start();
    recovery->writeDueCopies();
    recovery->waitForWorker();
    std::printf("%-52s %7.2f ms\n", "taking and writing one copy, in all", msSince(timer));
    std::printf("copy files: %lld\n", qlonglong(QDir(folder).entryList({QStringLiteral("*.vynrec")}).size()));
    form->editorWidget()->setModified(false);
    return 0;
}
