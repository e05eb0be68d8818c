// Colouring a large page with the program's own HTML lexer against the control's built-in one:
// the whole page in one go, and in the slices that the background colouring takes (to the
// start of a line a few thousand lines on, each from the start of the line where the last one
// ended). Each way runs several times, alternating, and prints its best time.
// Run by hand: ./build/bench_html_lexer [megabytes]

#include "BenchSupport.h"
#include "editor/Highlighters.h"
#include "editor/EditorWidget.h"
#include "editor/HighlighterInfo.h"

#include <Qsci/qscilexerhtml.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

using Sci = QsciScintillaBase;

double colour(EditorWidget &control, long linesPerSlice)
{
    control.SendScintilla(Sci::SCI_CLEARDOCUMENTSTYLE);
    control.SendScintilla(Sci::SCI_STARTSTYLING, 0UL, 0L);
    const long length = control.SendScintilla(Sci::SCI_GETLENGTH);
    const long lines = control.SendScintilla(Sci::SCI_GETLINECOUNT);
    QElapsedTimer timer;
    timer.start();
    if (linesPerSlice <= 0) {
        control.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    } else {
        for (long line = linesPerSlice; line < lines + linesPerSlice; line += linesPerSlice) {
            const long coloured = control.SendScintilla(Sci::SCI_GETENDSTYLED);
            const long start = control.SendScintilla(
                Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(control.SendScintilla(Sci::SCI_LINEFROMPOSITION, coloured)));
            const long end = line < lines ? control.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) : length;
            control.SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(start), end);
        }
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    const QByteArray page = bench::generatedPage(qint64(megabytes) << 20);

    EditorWidget program;
    program.setLexer(createLexer(Highlighter::html(), &program));
    EditorWidget builtIn;
    builtIn.setLexer(new QsciLexerHTML(&builtIn));
    for (EditorWidget *control : {&program, &builtIn})
        control->SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(page.size()), page.constData());

    std::printf("page %d MB, %ld lines\n", megabytes, program.SendScintilla(Sci::SCI_GETLINECOUNT));
    for (const long slice : {0L, 3000L}) {
        double best[2] = {1e300, 1e300};
        for (int round = 0; round < 3; ++round) {
            best[0] = qMin(best[0], colour(program, slice));
            best[1] = qMin(best[1], colour(builtIn, slice));
        }
        std::printf("%-26s program's lexer %8.0f ms   control's own %8.0f ms\n",
                    slice ? "in slices of 3000 lines" : "in one go", best[0], best[1]);
    }
    return 0;
}
