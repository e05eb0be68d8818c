// Key-press latency in the real main window, offscreen: from the key event to the end of the
// repaint that shows its result. Every case presses its key 50 times and prints the median
// and the worst press, split between the editor control (handling the key and painting) and
// the program's own idle work (enable rules, status bar, caret column, character code).
// Every case but the first Ctrl+End starts once the whole text is coloured, so that the
// figures are the cost of the key itself. The long-line
// cases are also measured on a bare control with the same highlighter and text: the floor
// that the control itself sets.
// Run by hand: ./build/bench_key_latency [--presses N] [case-name-filter]
// Under callgrind, only the presses are counted:
//   valgrind --tool=callgrind --collect-atstart=no ./build/bench_key_latency --presses 3 "10 MB line"

#include "BenchSupport.h"
#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "app/MainWindow.h"
#include "editor/EditorWidget.h"
#include "document/DocumentView.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <functional>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

int Presses = 50;

// Counts the repaints of the editors' text areas, so that a press that painted nothing shows.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
PaintCounter *paintCounter = nullptr;
int pressesWithoutPaint = 0;

struct Press {
    double controlMs = 0; // the key's own handling and the repaint
    double idleMs = 0;    // the program's own work: change handlers and the idle pass
    double total() const { return controlMs + idleMs; }
};

double msSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e6; }

// One press: the key goes to the control; the program's change handlers (queued by the
// control) and its idle pass run as the event loop would run them before waiting; then the
// posted repaint is carried out.
Press measure(const std::function<void()> &press)
{
    Press result;
    const int paintsBefore = paintCounter->paints;
    CALLGRIND_TOGGLE_COLLECT;
    QElapsedTimer timer;
    timer.start();
    press();
    result.controlMs = msSince(timer);
    timer.restart();
    for (QWidget *top : QApplication::topLevelWidgets())
        for (EditorWidget *control : top->findChildren<EditorWidget *>())
            control->flushContentChanged();
    IdleUpdates::runNow();
    result.idleMs = msSince(timer);
    timer.restart();
    QCoreApplication::processEvents();
    result.controlMs += msSince(timer);
    CALLGRIND_TOGGLE_COLLECT;
    if (paintCounter->paints == paintsBefore)
        ++pressesWithoutPaint;
    return result;
}

// Colours the rest of the text, as scrolling through all of it would: the control colours
// in the background only as far as the text is shown.
double colourToTheEnd(EditorWidget *control)
{
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    const long styled = control->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    if (styled < control->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
        control->SendScintilla(QsciScintillaBase::SCI_COLOURISE, static_cast<unsigned long>(styled), -1L);
    return msSince(timer);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void report(const char *name, const std::vector<Press> &presses)
{
    std::vector<double> total, control, idle;
    for (const Press &p : presses) {
        total.push_back(p.total());
        control.push_back(p.controlMs);
        idle.push_back(p.idleMs);
    }
    std::printf("%-34s median %8.2f ms  worst %8.2f ms  (control %7.2f / %7.2f, idle %6.2f / %6.2f)\n", name,
                median(total), *std::max_element(total.begin(), total.end()), median(control),
                *std::max_element(control.begin(), control.end()), median(idle),
                *std::max_element(idle.begin(), idle.end()));
    if (pressesWithoutPaint > 0)
        std::printf("  (%d presses painted nothing)\n", pressesWithoutPaint);
    pressesWithoutPaint = 0;
    std::fflush(stdout);
}

std::vector<Press> repeat(int count, const std::function<void(int)> &press)
{
    std::vector<Press> presses;
    for (int i = 0; i < count; ++i)
        presses.push_back(measure([&] { press(i); }));
    return presses;
}

QString writePage(const QTemporaryDir &dir, const char *name, QByteArray page)
{
    const QString file = dir.filePath(QString::fromLatin1(name));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(page);
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QByteArray filter;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--presses") == 0 && i + 1 < argc)
            Presses = qMax(1, QByteArray(argv[++i]).toInt());
        else
            filter = argv[i];
    }
    auto wanted = [&](const char *name) { return filter.isEmpty() || QByteArray(name).contains(filter); };

    // Only the pages that the chosen cases use are made (under callgrind every one counts).
    const bool pageCases = wanted("ctrl+end first") || wanted("ctrl+end") || wanted("ctrl+home") || wanted("pagedown") || wanted("type at end")
        || wanted("switch") || wanted("brace")
        || wanted("type at start");
    QTemporaryDir dir;
    const QString page50 = pageCases ? writePage(dir, "page50.htm", bench::generatedPage(50 << 20)) : QString();
    const QString other50 = wanted("switch") ? writePage(dir, "other50.htm", bench::generatedPage(50 << 20)) : QString();
    QString line10;
    if (wanted("line")) {
        QByteArray line = bench::generatedPage(10 << 20);
        line.replace("\r\n", " ");
        line10 = writePage(dir, "line10.htm", line);
    }

    PaintCounter counter;
    paintCounter = &counter;
    MainWindow window({});
    window.resize(1000, 700);
    window.show();
    QCoreApplication::processEvents();

    auto open = [&](const QString &file) {
        window.openDocument(file);
        QCoreApplication::processEvents();
        auto *form = window.documentTabs()->currentWidget()->findChild<DocumentView *>();
        form->setActive(true); // offscreen windows do not always pass the focus on
        form->editorWidget()->setFocus();
        form->editorWidget()->viewport()->installEventFilter(paintCounter);
        QCoreApplication::processEvents();
        return form;
    };
    auto key = [](DocumentView *form, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->editorWidget(), k, modifiers);
    };

    DocumentView *page = pageCases ? open(page50) : nullptr;
    if (wanted("ctrl+end first")) {
        const Press first = measure([&] { key(page, Qt::Key_End, Qt::ControlModifier); });
        report("Ctrl+End, first, 50 MB page", {first});
        std::printf("  the rest coloured afterwards in %.0f ms\n", colourToTheEnd(page->editorWidget()));
    }
    if (page)
        colourToTheEnd(page->editorWidget());
    if (wanted("ctrl+end") || wanted("ctrl+home")) {
        std::vector<Press> ends, homes;
        for (int i = 0; i < Presses; ++i) {
            homes.push_back(measure([&] { key(page, Qt::Key_Home, Qt::ControlModifier); }));
            ends.push_back(measure([&] { key(page, Qt::Key_End, Qt::ControlModifier); }));
        }
        report("Ctrl+End, 50 MB page", ends);
        report("Ctrl+Home, 50 MB page", homes);
    }
    if (wanted("pagedown")) {
        key(page, Qt::Key_Home, Qt::ControlModifier);
        report("PageDown, 50 MB page", repeat(Presses, [&](int) { key(page, Qt::Key_PageDown); }));
    }
    if (wanted("type at end")) {
        key(page, Qt::Key_End, Qt::ControlModifier);
        report("type at the end, 50 MB page", repeat(Presses, [&](int) { key(page, Qt::Key_X); }));
    }
    if (wanted("type at start")) {
        // Every key sends the background colouring back to the start of the page.
        key(page, Qt::Key_Home, Qt::ControlModifier);
        report("type at the start, 50 MB page", repeat(Presses, [&](int) { key(page, Qt::Key_X); }));
        colourToTheEnd(page->editorWidget());
    }
    if (wanted("brace")) {
        // A bracket without a partner at the start: every caret move next to it looks for one.
        key(page, Qt::Key_Home, Qt::ControlModifier);
        key(page, Qt::Key_ParenLeft);
        colourToTheEnd(page->editorWidget());
        report("move next to an unmatched (, 50 MB page", repeat(Presses, [&](int i) {
                   key(page, i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
               }));
    }
    if (wanted("switch")) {
        colourToTheEnd(open(other50)->editorWidget());
        report("switch between two 50 MB pages", repeat(Presses, [&](int i) {
                   window.documentTabs()->setCurrentIndex(i % 2 == 0 ? 0 : 1);
               }));
    }
    if (wanted("line")) {
        DocumentView *single = open(line10);
        colourToTheEnd(single->editorWidget());
        const long middle = single->editorWidget()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2;
        single->editorWidget()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, middle);
        QCoreApplication::processEvents();
        report("type in a 10 MB line, middle", repeat(Presses, [&](int) { key(single, Qt::Key_X); }));
        report("Enter in a 10 MB line", repeat(Presses, [&](int) { key(single, Qt::Key_Return); }));
        report("BackSpace in a 10 MB line", repeat(Presses, [&](int) { key(single, Qt::Key_Backspace); }));
        window.hide();
        QCoreApplication::processEvents();

        // The control's own floor: a bare control with the same highlighter, font, text, size
        // and keys, nothing of the program around it.
        QsciScintilla bare;
        bare.setUtf8(true);
        auto *bareLexer = new QsciLexerHTML(&bare);
        bareLexer->setFont(single->editorWidget()->lexer()->font(0));
        bare.setLexer(bareLexer);
        bare.resize(1000, 700);
        bare.show();
        QFile file(line10);
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        bare.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, text.constData());
        QCoreApplication::processEvents();
        bare.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(text.size() / 2));
        bare.setFocus();
        bare.viewport()->installEventFilter(paintCounter);
        QCoreApplication::processEvents();
        auto bareKey = [&](Qt::Key k) {
            return repeat(Presses, [&](int) {
                QTest::keyClick(&bare, k);
            });
        };
        report("control alone: type in a 10 MB line", bareKey(Qt::Key_X));
        report("control alone: Enter in it", bareKey(Qt::Key_Return));
        report("control alone: BackSpace in it", bareKey(Qt::Key_Backspace));
    }
    // Leave without the questions about unsaved changes.
    for (DocumentView *form : window.findChildren<DocumentView *>())
        form->editorWidget()->setModified(false);
    return 0;
}
