// Checking pages: the mark-up check of generated pages of several megabytes (on the worker
// thread, and what starting it costs the interface), and spell checking in a 50 MB page:
// the cost of a key press with the marks on and off, and of one check of the lines in view.
// Run by hand: ./build/bench_page_checks [--presses N]

#include "BenchSupport.h"
#include "app/IdleUpdates.h"
#include "app/MainWindow.h"
#include "app/PageCheckPanel.h"
#include "app/SpellChecking.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"
#include "editor/SpellingMarks.h"
#include "integration/PageMarkupCheck.h"
#include "integration/SpellingDictionary.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double msSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

// The vector is taken by value, so sorting it leaves the caller's order alone. With an even count
// the upper of the two middle values is returned: for 20 values, index 10 after sorting. An empty
// vector gives 0 instead of reading past its end.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A page whose mark-up has a fault or two in every paragraph.
QByteArray brokenPage(qint64 size)
{
    QByteArray page = bench::generatedPage(size);
    // Each closed paragraph becomes an unclosed one, with an i that is not closed, a b closed
    // without being opened, an entity without its semicolon and an image without alt. Each
    // replacement adds 24 bytes, so the page ends up larger than the size asked for.
    page.replace("</p>", "<i></b>&nbsp <img src=a.png>");
    return page;
}

// Calls the check directly and waits for its result, so these figures are the cost of the check
// itself, without handing work to a thread. The page is built before the timer starts.
void benchMarkupCheck()
{
    for (const int megabytes : {1, 5}) {
        for (const bool broken : {false, true}) {
            const QByteArray page = broken ? brokenPage(qint64(megabytes) << 20) : bench::generatedPage(qint64(megabytes) << 20);
            QElapsedTimer timer;
            timer.start();
            const PageCheckResult result = checkPageMarkup(page, 4);
            std::printf("mark-up check, %d MB page%-9s %8.0f ms  (%d errors, %d warnings, %d others, %lld listed)\n",
                        megabytes, broken ? ", broken" : "", msSince(timer), result.errors, result.warnings,
                        result.others, qlonglong(result.problems.size()));
            std::fflush(stdout);
        }
    }
}

// One key press as bench_key_latency measures it: the key, the program's change handlers
// and idle pass, the repaint.
double press(EditorWidget *editor, Qt::Key key)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(editor, key);
    // The change handlers are queued by the control, so they are run here by hand, ahead of the
    // idle pass that follows them in the program. The repaint is still pending until
    // processEvents.
    editor->flushContentChanged();
    IdleUpdates::runNow();
    QCoreApplication::processEvents();
    return msSince(timer);
}

// How many marked words the text has.
int markedCount(EditorWidget *editor, int indicator)
{
    int count = 0;
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Steps from run to run, not from byte to byte; the indicator has one value throughout a run.
    // In "ab tekts cd" with the middle word marked, the runs are 0-3, 3-8 and 8-11, and just the
    // second adds to the count.
    for (long at = 0; at < length;) {
        const long end = editor->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, static_cast<unsigned long>(indicator), at);
        // An end that does not move forward would repeat the same step forever.
        if (end <= at)
            break;
        count += editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), at) ? 1 : 0;
        at = end;
    }
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before QApplication is constructed, because that is when Qt chooses its
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int presses = 50;
    // Stops one short of the last argument so that argv[i + 1] exists; a trailing --presses
    // without a number is ignored. Text that is not a number converts to 0 and is raised to 1,
    // which keeps the list of times in typing from being empty.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--presses") == 0)
            presses = qMax(1, QByteArray(argv[i + 1]).toInt());

    benchMarkupCheck();

    QTemporaryDir dir;
    MainWindow window({});
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();

    // Starting a check costs the interface a copy of the text; the check runs on.
    {
        const QString file = dir.filePath(QStringLiteral("broken5.htm"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(brokenPage(5 << 20));
        // Closing writes out what QFile still buffers, so that the window opens the complete page.
        out.close();
        window.openDocument(file);
        QCoreApplication::processEvents();
        auto *form = window.documentTabs()->currentWidget()->findChild<DocumentView *>();
        form->setActive(true);
        QElapsedTimer timer;
        timer.start();
        window.pageCheckPanel()->check(window.documents().active());
        // Taken before the wait, so it covers just the call that starts the check. The timer keeps
        // running, and the second figure printed includes this one.
        const double started = msSince(timer);
        window.pageCheckPanel()->waitForResult();
        std::printf("Shift+F9 on a broken 5 MB page: %.1f ms on the interface thread, result after %.0f ms\n", started,
                    msSince(timer));
        form->editorWidget()->setModified(false);
        form->close();
        QCoreApplication::processEvents();
    }

    SpellChecking &spelling = window.commands().spellChecking();
    // Without a dictionary there is nothing to measure below, so the run ends here as a normal
    // result, with the mark-up figures already printed.
    if (!spelling.missingDictionaryMessage().isEmpty()) {
        std::printf("spell checking: %s\n", qPrintable(spelling.missingDictionaryMessage()));
        return 0;
    }
    const QString file = dir.filePath(QStringLiteral("page50.htm"));
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        QByteArray page = bench::generatedPage(50 << 20);
        // Both spellings have five letters, so the page keeps its size.
        page.replace("tekst", "tekts"); // a misspelt word on most lines
        out.write(page);
    }
    window.openDocument(file);
    QCoreApplication::processEvents();
    auto *form = window.documentTabs()->currentWidget()->findChild<DocumentView *>();
    form->setActive(true);
    EditorWidget *editor = form->editorWidget();
    editor->setFocus();
    // Lets the event loop run until the colouring has reached the end of the text, so that it does
    // not add to the times measured below.
    while (editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
        QCoreApplication::processEvents();
    SpellingMarks *marks = form->spellingMarks();

    marks->checkNow();
    spelling.waitForDictionaries();
    {
        QElapsedTimer loading;
        loading.start();
        // A separate load on this thread, made for its time alone; the result is dropped at the
        // end of the block and the marks do not use it.
        const auto dictionary = SpellingDictionary::load(QStringLiteral("/usr/share/hunspell/pl_PL.aff"),
                                                         QStringLiteral("/usr/share/hunspell/pl_PL.dic"),
                                                         dir.filePath(QStringLiteral("none.dic")), nullptr);
        std::printf("Polish dictionary loaded (on a worker thread in the program) in %.0f ms\n", msSince(loading));
    }

    // Moves the caret with Ctrl and the given key, lets the view settle, then times one check and
    // 20 repeats with no edit in between. The marked words are counted after the timing and over
    // the whole text, not just the lines in view.
    const auto checkAt = [&](const char *where, Qt::Key key) {
        QTest::keyClick(editor, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        marks->checkNow();
        const double first = msSince(timer);
        std::vector<double> again;
        for (int i = 0; i < 20; ++i) {
            timer.restart();
            marks->checkNow();
            again.push_back(msSince(timer));
        }
        std::printf("check of the lines in view, %-22s first %6.2f ms, again (median) %6.2f ms, %d words marked\n",
                    where, first, median(again), markedCount(editor, marks->indicator()));
    };
    checkAt("at the start", Qt::Key_Home);
    checkAt("at the end", Qt::Key_End);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(editor->lines() / 2));
    QCoreApplication::processEvents();
    {
        QElapsedTimer timer;
        timer.start();
        marks->checkNow();
        std::printf("check of the lines in view, %-22s first %6.2f ms\n", "in the middle", msSince(timer));
    }

    const auto typing = [&](const char *name) {
        std::vector<double> times;
        for (int i = 0; i < presses; ++i)
            times.push_back(press(editor, Qt::Key_X));
        // Takes out the characters just typed, so that the runs with spelling off and on start
        // from the same text. These presses are not part of the figures.
        for (int i = 0; i < presses; ++i)
            press(editor, Qt::Key_Backspace);
        std::printf("key press in the 50 MB page, %-16s median %6.2f ms, worst %6.2f ms\n", name, median(times),
                    *std::max_element(times.begin(), times.end()));
        std::fflush(stdout);
    };
    // Both typing runs work at the end of the page, where the caret stays between them.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    spelling.setEnabled(false);
    QCoreApplication::processEvents();
    typing("spelling off:");
    spelling.setEnabled(true);
    // Puts the marks in place before the first timed press, so that this press does not pay for
    // the initial check.
    marks->checkNow();
    typing("spelling on:");
    // Clears the modified state so that closing the window at exit raises no question about
    // unsaved changes.
    editor->setModified(false);
    return 0;
}
