// The whole-document HTML commands as the user runs them: on a document held by the editor
// control, through the document's operations, from reading the text to the replacement
// (one undoable step) and the repaint that follows.
//
// Every measurement runs in a child process: it loads the document into an editor with the
// HTML highlighter, resets its peak-memory mark, runs the command once and reports.
// "peak/doc" relates the memory the child gained since it started (the loaded document, its
// style bytes and line index, and the editor's undo history included) to the document's
// size in UTF-8 bytes; "extra/doc" counts only what the command added to the loaded editor.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_html_editor [repetitions [command]]
//        (default 2 repetitions, every command)

#include "HtmlBenchDocuments.h"

#include "app/Commands.h"
#include "editor/Highlighters.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"
#include "document/Document.h"
#include "document/DocumentView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTabWidget>

#include <time.h>

#include "BenchSupport.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {




struct Measurement {
    double seconds = 0;
    double cpuSeconds = 0;
    double documentMiB = 0;
    double peakMiB = 0;
    double peakPerDoc = 0;
    double extraPerDoc = 0; // (VmHWM - RSS with the document loaded) / document bytes
    bool changed = false;
};

using Input = std::function<QString()>;
// Runs the command on the editor; selectAll says whether the whole text is selected first
// (the sort needs a selection; the other commands take everything when nothing is).
struct Command {
    const char *name;
    bool selectAll;
    std::function<void(Document &)> run;
};

// What the documents get from the program: the highlighters.
Commands *g_commands = nullptr;

Measurement MeasureInChild(const Input &makeInput, const Command &command)
{
    return bench::inChildProcess<Measurement>([&]() {
        Measurement m;
        const qint64 startKiB = bench::statusKiB("VmRSS:");
        Commands &commands = *g_commands;
        auto *form = new DocumentView(nullptr, commands.documents());
        auto editor = std::make_shared<Document>(form, commands);
        form->setDocument(editor);
        form->setHighlighter(commands.highlighterForKind(0));
        form->resize(900, 700);
        form->show();
        qint64 documentBytes = 0;
        {
            const QByteArray utf8 = makeInput().toUtf8();
            documentBytes = utf8.size();
            form->text().loadUtf8(utf8);
        }
        QCoreApplication::processEvents();
        m.documentMiB = double(documentBytes) / MiB;
        SciText text = form->text();
        // Selected as Ctrl+A in the control does it, without moving the view.
        if (command.selectAll)
            form->editorWidget()->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
        const qint64 lengthBefore = text.byteLength();
        const qint64 loadedKiB = bench::statusKiB("VmRSS:");
        bench::resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = bench::cpuSeconds();
        command.run(*editor);
        QCoreApplication::processEvents(); // the repaint after the change
        m.cpuSeconds = bench::cpuSeconds() - cpuStart;
        m.seconds = timer.nsecsElapsed() / 1e9;
        m.changed = text.isModified() || text.byteLength() != lengthBefore;
        const qint64 peakKiB = bench::statusKiB("VmHWM:");
        m.peakMiB = peakKiB / 1024.0;
        m.peakPerDoc = double(peakKiB - startKiB) * 1024.0 / double(documentBytes);
        m.extraPerDoc = double(peakKiB - loadedKiB) * 1024.0 / double(documentBytes);
        return m;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const int repetitions = argc > 1 ? qMax(1, atoi(argv[1])) : 2;
    QObject owner;
    g_commands = new Commands(&owner); // the highlighters

    const Input page5 = [] { return GeneratePage(5 * MiB, 1); };
    const Input page50 = [] { return GeneratePage(50 * MiB, 1); };
    const Input word5 = [] { return GenerateWordExport(5 * MiB, 2); };
    const Input word50 = [] { return GenerateWordExport(50 * MiB, 2); };
    const Input lines100k = [] { return GenerateSortLines(100000, 3); };
    const Input lines1m = [] { return GenerateSortLines(1000000, 3); };

    struct Case {
        Command command;
        Input small;
        Input large;
    };
    const std::vector<Case> cases = {
        {{"CleanWordTable", true, [](Document &e) { e.cleanWordTable(); }}, word5, word50},
        {{"RemoveTags", false, [](Document &e) { e.removeTags(); }}, page5, page50},
        {{"SetTagCase", false, [](Document &e) { e.setTagCase(true); }}, page5, page50},
        {{"RemoveDoubleSpaces", false, [](Document &e) { e.removeDoubleSpaces(); }}, page5, page50},
        {{"DeleteEmptyLines", false, [](Document &e) { e.deleteEmptyLines(); }}, page5, page50},
        {{"WrapToLineLength(80)", false, [](Document &e) { e.wrapToLineLength(80); }}, page5, page50},
        {{"ShiftIndent(4)", false, [](Document &e) { e.shiftIndent(4); }}, page5, page50},
        {{"SortLines", true, [](Document &e) { e.sortLines(true); }}, lines100k, lines1m},
    };

    std::printf("%-22s %8s %8s %8s %8s %9s %9s %9s %9s\n", "command (in editor)", "doc MiB", "wall s", "cpu s",
                "cpu/MiB", "cpu/MiB x", "peak MiB", "peak/doc", "extra/doc");
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Case &c : cases) {
        if (!only.isEmpty() && only != QLatin1String(c.command.name))
            continue;
        double msPerMiB[2] = {0, 0};
        int index = 0;
        for (const Input *input : {&c.small, &c.large}) {
            Measurement best;
            best.cpuSeconds = 1e9;
            double worstPeak = 0;
            double worstPerDoc = 0;
            double worstExtra = 0;
            bool changed = true;
            for (int r = 0; r < repetitions; ++r) {
                const Measurement m = MeasureInChild(*input, c.command);
                if (m.cpuSeconds < best.cpuSeconds)
                    best = m;
                worstPeak = qMax(worstPeak, m.peakMiB);
                worstPerDoc = qMax(worstPerDoc, m.peakPerDoc);
                worstExtra = qMax(worstExtra, m.extraPerDoc);
                changed = changed && m.changed;
            }
            msPerMiB[index] = best.cpuSeconds * 1000.0 / best.documentMiB;
            char growth[32] = "";
            if (index == 1)
                std::snprintf(growth, sizeof growth, "%.2f", msPerMiB[1] / msPerMiB[0]);
            std::printf("%-22s %8.1f %8.3f %8.3f %8.2f %9s %9.1f %9.2f %9.2f%s\n", c.command.name,
                        best.documentMiB, best.seconds, best.cpuSeconds, msPerMiB[index], growth, worstPeak,
                        worstPerDoc, worstExtra, changed ? "" : "  (text unchanged!)");
            std::fflush(stdout);
            ++index;
        }
    }
    std::printf("Best of %d runs by processor time; cpu/MiB in ms; \"cpu/MiB x\": large over small;\n"
                "extra/doc: the command's peak above the editor holding the document, per document byte.\n"
                "SortLines works on 100 000 and 1 000 000 lines.\n", repetitions);
    return 0;
}
