// The typing aids in a 50 MB page in the real main window, offscreen: how long from a key to
// the completion list on the screen (element names after "<", attributes after a space in a
// tag, the 252 entity names of HTML 4 after "&"), what a space typed in text costs now that it may open
// a list, and how long folding and unfolding the page's top element takes, repaint included.
// The page is coloured to its end first (as it is once the user has been through it).
// Run by hand: ./build/bench_editing_aids [--presses N] [megabytes]

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"
#include "editor/FoldMargin.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Sci = QsciScintillaBase;

int Presses = 15;

// Wall time, and the processor time of the process (what the figure is when the machine is
// shared with other work).
struct Span {
    double wallMs = 0;
    double cpuMs = 0;
};

class Stopwatch {
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_wall.start();
        m_cpu = bench::cpuSeconds();
    }
    Span elapsed() const { return {m_wall.nsecsElapsed() / 1e6, (bench::cpuSeconds() - m_cpu) * 1e3}; }

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *name, const std::vector<Span> &spans)
{
    std::vector<double> wall, cpu;
    for (const Span &span : spans) {
        wall.push_back(span.wallMs);
        cpu.push_back(span.cpuMs);
    }
    std::printf("%-40s median %7.2f ms  worst %7.2f ms  (processor: median %7.2f, worst %7.2f)\n", name,
                median(wall), *std::max_element(wall.begin(), wall.end()), median(cpu),
                *std::max_element(cpu.begin(), cpu.end()));
    std::fflush(stdout);
}

// Paints the completion list now. (Waiting for the event loop instead would also count the
// background colouring that the edit set off; the text's own repaint is what every key costs,
// measured by bench_key_latency.)
void repaintList(EditorWidget *control)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != control->window())
            top->repaint();
}

// Colours the rest of the text at once: the control colours only as far as it shows.
void colourToTheEnd(EditorWidget *control)
{
    QCoreApplication::processEvents();
    const long styled = control->SendScintilla(Sci::SCI_GETENDSTYLED);
    if (styled < control->SendScintilla(Sci::SCI_GETLENGTH))
        control->SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(styled), -1L);
}

// From the key to the list painted.
std::vector<Span> timeList(EditorWidget *control, const std::function<void()> &press,
                           const std::function<void()> &undo)
{
    std::vector<Span> times;
    for (int i = 0; i < Presses; ++i) {
        // Each press starts with the page coloured, as a moment after the last edit.
        colourToTheEnd(control);
        Stopwatch watch;
        press();
        repaintList(control);
        const Span span = watch.elapsed();
        if (!control->SendScintilla(Sci::SCI_AUTOCACTIVE)) {
            std::printf("  (no list after the key)\n");
            return {Span()};
        }
        times.push_back(span);
        QTest::keyClick(control, Qt::Key_Escape);
        undo();
        QCoreApplication::processEvents();
    }
    return times;
}

// A key in text: its handling, without the repaint.
std::vector<Span> timeKey(EditorWidget *control, Qt::Key key)
{
    std::vector<Span> times;
    for (int i = 0; i < Presses; ++i) {
        Stopwatch watch;
        QTest::keyClick(control, key);
        times.push_back(watch.elapsed());
        QCoreApplication::processEvents();
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int megabytes = 50;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--presses") == 0 && i + 1 < argc)
            Presses = qMax(1, QByteArray(argv[++i]).toInt());
        else
            megabytes = qMax(1, QByteArray(argv[i]).toInt());
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bench::generatedPage(qint64(megabytes) << 20));
    }

    MainWindow window({});
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();
    window.openDocument(file);
    QCoreApplication::processEvents();
    auto *form = window.documentTabs()->currentWidget()->findChild<DocumentView *>();
    form->setActive(true); // offscreen windows do not always pass the focus on
    EditorWidget *control = form->editorWidget();
    control->setFocus();
    colourToTheEnd(control);
    std::printf("page                                         %8.1f MB, %ld lines\n",
                bench::megabytes(control->SendScintilla(Sci::SCI_GETLENGTH)),
                control->SendScintilla(Sci::SCI_GETLINECOUNT));

    const auto key = [control](Qt::Key k) { QTest::keyClick(control, k); };
    const auto type = [control](const char *text) { QTest::keyClicks(control, QString::fromLatin1(text)); };
    const auto takeBack = [control](int characters) {
        return [control, characters]() {
            for (int i = 0; i < characters; ++i)
                QTest::keyClick(control, Qt::Key_Backspace);
        };
    };

    // At the end of the page, and in its middle (the text before the caret is read either way).
    for (const bool middle : {false, true}) {
        if (middle) {
            const long line = control->SendScintilla(Sci::SCI_GETLINECOUNT) / 2;
            control->SendScintilla(Sci::SCI_GOTOLINE, static_cast<unsigned long>(line));
        } else {
            control->SendScintilla(Sci::SCI_DOCUMENTEND);
        }
        QCoreApplication::processEvents();
        const char *where = middle ? "middle" : "end";
        report(qPrintable(QStringLiteral("list after <, %1 of the page").arg(QLatin1String(where))),
               timeList(control, [&] { key(Qt::Key_Less); }, takeBack(1)));
        type("<table");
        QCoreApplication::processEvents();
        key(Qt::Key_Escape);
        report(qPrintable(QStringLiteral("list after a space in a tag, %1").arg(QLatin1String(where))),
               timeList(control, [&] { key(Qt::Key_Space); }, takeBack(1)));
        takeBack(6)();
        report(qPrintable(QStringLiteral("list after & (HTML 4 entities), %1").arg(QLatin1String(where))),
               timeList(control, [&] { key(Qt::Key_Ampersand); }, takeBack(1)));
    }

    // A space in text reads the text before it (it may be in a tag): against a letter.
    control->SendScintilla(Sci::SCI_DOCUMENTEND);
    QCoreApplication::processEvents();
    report("space in text at the end (no list)", timeKey(control, Qt::Key_Space));
    report("letter in text at the end", timeKey(control, Qt::Key_X));
    report("space in text, completion off", [&] {
        EditingAids aids = control->editingAids();
        aids.completion = false;
        control->setEditingAids(aids);
        const std::vector<Span> spans = timeKey(control, Qt::Key_Space);
        aids.completion = true;
        control->setEditingAids(aids);
        return spans;
    }());
    colourToTheEnd(control);

    // Folding the top element (the whole page) and unfolding it, with the repaint.
    std::vector<Span> folds, unfolds;
    for (int i = 0; i < qMin(Presses, 10); ++i) {
        control->SendScintilla(Sci::SCI_DOCUMENTSTART);
        QCoreApplication::processEvents();
        colourToTheEnd(control);
        Stopwatch watch;
        control->foldMargin()->toggleBlockAtCaret();
        control->viewport()->repaint();
        folds.push_back(watch.elapsed());
        if (control->SendScintilla(Sci::SCI_GETLINEVISIBLE, 5UL)) {
            std::printf("  (the top element did not fold)\n");
            break;
        }
        watch.restart();
        control->foldMargin()->toggleBlockAtCaret();
        control->viewport()->repaint();
        unfolds.push_back(watch.elapsed());
    }
    report("fold the top element", folds);
    if (!unfolds.empty())
        report("unfold it", unfolds);

    control->setModified(false);
    return 0;
}
