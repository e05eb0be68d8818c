// Opening a large page into a document: time and peak memory, and what idle time costs
// afterwards. Run by hand: ./build/bench_open [megabytes] [one-line]

#include "BenchSupport.h"
#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "app/MainWindow.h"
#include "editor/EditorWidget.h"
#include "document/DocumentView.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytesWanted = argc > 1 ? QByteArray(argv[1]).toInt() : 50;
    // "one-line": the whole page on a single line, as minified pages are.
    const bool oneLine = argc > 2 && QByteArray(argv[2]) == "one-line";

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.htm"));
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        QByteArray page = bench::generatedPage(qint64(megabytesWanted) << 20);
        if (oneLine)
            page.replace("\r\n", " ");
        out.write(page);
    }
    const qint64 fileSize = QFileInfo(file).size();

    MainWindow window({});
    window.show();
    QCoreApplication::processEvents();

    const qint64 before = bench::currentMemory();
    bench::resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    window.openDocument(file);
    const qint64 openMs = timer.elapsed();
    QCoreApplication::processEvents();
    const qint64 shownMs = timer.elapsed();
    // Until the program has nothing more to do (colouring in the background included).
    const qint64 settledMs = bench::runUntilQuiet(timer);
    const qint64 peak = bench::peakMemory();

    auto *form = window.documentTabs()->widget(0)->findChild<DocumentView *>();
    form->setActive(true); // offscreen windows do not always pass the focus on
    // Idle time: the enable rules and every other idle hook, a thousand times.
    timer.restart();
    for (int i = 0; i < 1000; ++i)
        IdleUpdates::runNow();
    const double idleUs = timer.nsecsElapsed() / 1000.0 / 1000.0;

    // Going to the end shows it at once; the colouring goes on in the background.
    timer.restart();
    form->editorWidget()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QCoreApplication::processEvents();
    const qint64 endMs = timer.elapsed();
    // Typing one character at the end, as the user would, including the idle refresh.
    form->editorWidget()->setFocus();
    QCoreApplication::processEvents();
    timer.restart();
    for (int i = 0; i < 100; ++i) {
        form->editorWidget()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1, "x");
        IdleUpdates::runNow();
    }
    const double typeUs = timer.nsecsElapsed() / 100.0 / 1000.0;

    std::printf("file                 %8.1f MB\n", bench::megabytes(fileSize));
    std::printf("open                 %8lld ms (shown after %lld ms, settled after %lld ms)\n", (long long)openMs,
                (long long)shownMs, (long long)settledMs);
    std::printf("peak memory growth   %8.1f MB (%.2f x the file)\n", bench::megabytes(peak - before),
                double(peak - before) / double(fileSize));
    std::printf("peak of the process  %8.1f MB (%.2f x the file)\n", bench::megabytes(peak),
                double(peak) / double(fileSize));
    std::printf("idle refresh         %8.1f us\n", idleUs);
    std::printf("go to the end        %8lld ms (colouring goes on in the background)\n", (long long)endMs);
    std::printf("type a character     %8.1f us (with idle refresh)\n", typeUs);
    form->text().setModified(false);

    if (oneLine) {
        // The floor that the control sets: a bare control with the same highlighter and font,
        // given the same text, until it is painted.
        const QFont font = form->editorWidget()->lexer()->font(0);
        window.close();
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QByteArray text = in.readAll();
        QsciScintilla bare;
        bare.setUtf8(true);
        auto *bareLexer = new QsciLexerHTML(&bare);
        bareLexer->setFont(font);
        bare.setLexer(bareLexer);
        bare.show();
        QCoreApplication::processEvents();
        timer.restart();
        bare.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, text.constData());
        QCoreApplication::processEvents();
        const qint64 bareShownMs = timer.elapsed();
        std::printf("control alone        shown after %lld ms, settled after %lld ms\n", (long long)bareShownMs,
                    (long long)bench::runUntilQuiet(timer));
    }
    return 0;
}
