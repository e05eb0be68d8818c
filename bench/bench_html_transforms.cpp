// Time and peak memory of the whole-document HTML commands on large generated documents.
//
// Every measurement runs in a child process of its own: the child generates its document,
// resets its peak-memory mark, runs the command once and reports. The peak is read from
// VmHWM in /proc/self/status; "peak/doc" relates the memory the child gained since it
// started (the document itself included) to the document's size as UTF-8 bytes.
//
// Usage: bench_html_transforms [repetitions]   (default 3; the run with the least processor
//                                              time is shown: on a shared machine the wall
//                                              time also counts waiting for a processor)
//        bench_html_transforms --write <folder>  writes the generated documents as UTF-8 files

#include "html/CodeReformat.h"
#include "html/LineSorting.h"
#include "html/LineTransforms.h"
#include "html/LineWrapping.h"
#include "html/WordCleanup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>

#include "HtmlBenchDocuments.h"

#include <time.h>

#include "BenchSupport.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {




struct Measurement {
    double seconds = 0;    // wall-clock time
    double cpuSeconds = 0; // processor time of the (single-threaded) child
    double documentMiB = 0;
    double peakMiB = 0;    // VmHWM of the child
    double peakPerDoc = 0; // (VmHWM - RSS at the child's start) / document bytes
    qsizetype resultSize = 0;
    bool peakReset = false;
};

using Input = std::function<QString()>;
using Command = std::function<qsizetype(QString &&)>;

Measurement MeasureInChild(const Input &makeInput, const Command &command)
{
    return bench::inChildProcess<Measurement>([&]() {
        Measurement m;
        const qint64 startKiB = bench::statusKiB("VmRSS:");
        QString document = makeInput();
        const qsizetype documentBytes = Utf8Size(document);
        m.documentMiB = double(documentBytes) / MiB;
        m.peakReset = bench::resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = bench::cpuSeconds();
        m.resultSize = command(std::move(document));
        m.cpuSeconds = bench::cpuSeconds() - cpuStart;
        m.seconds = timer.nsecsElapsed() / 1e9;
        const qint64 peakKiB = bench::statusKiB("VmHWM:");
        m.peakMiB = peakKiB / 1024.0;
        m.peakPerDoc = double(peakKiB - startKiB) * 1024.0 / double(documentBytes);
        return m;
    });
}

struct Case {
    const char *name;
    Input small;
    Input large;
    Command command;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const int repetitions = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    if (argc > 2 && qstrcmp(argv[1], "--write") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const std::pair<const char *, QString> documents[] = {
            {"page5.html", GeneratePage(5 * MiB, 1)},
            {"word5.html", GenerateWordExport(5 * MiB, 2)},
            {"word50.html", GenerateWordExport(50 * MiB, 2)},
            {"lines100k.txt", GenerateSortLines(100000, 3)},
        };
        for (const auto &[name, text] : documents) {
            QFile file(folder + u'/' + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
        return 0;
    }

    const Input page5 = [] { return GeneratePage(5 * MiB, 1); };
    const Input page50 = [] { return GeneratePage(50 * MiB, 1); };
    const Input word5 = [] { return GenerateWordExport(5 * MiB, 2); };
    const Input word50 = [] { return GenerateWordExport(50 * MiB, 2); };
    const Input lines100k = [] { return GenerateSortLines(100000, 3); };
    const Input lines1m = [] { return GenerateSortLines(1000000, 3); };
    // Table rows that are never closed: the deepest indentation ReformatCode writes.
    const Input rows01 = [] { return QStringLiteral("<tr ").repeated(MiB / 40); };
    const Input rows1 = [] { return QStringLiteral("<tr ").repeated(MiB / 4); };

    const std::vector<Case> cases = {
        {"CleanWordTable", word5, word50,
         [](QString &&t) { return html::CleanWordTable(std::move(t)).size(); }},
        {"RemoveTags", page5, page50, [](QString &&t) { return html::RemoveTags(std::move(t)).size(); }},
        {"SetTagCase", page5, page50,
         [](QString &&t) { return html::SetTagCase(std::move(t), true).size(); }},
        {"RemoveDoubleSpaces", page5, page50,
         [](QString &&t) { return html::RemoveDoubleSpaces(std::move(t)).size(); }},
        {"DeleteEmptyLines", page5, page50, [](QString &&t) { return html::DeleteEmptyLines(std::move(t)).size(); }},
        {"WrapToLineLength(80)", page5, page50,
         [](QString &&t) { return html::WrapToLineLength(t, 80).size(); }},
        {"ShiftIndent(4)", page5, page50, [](QString &&t) { return html::ShiftIndent(t, 4).size(); }},
        {"ReformatCode(4)", page5, page50, [](QString &&t) { return html::ReformatCode(t, 4).size(); }},
        {"ReformatCode, rows", rows01, rows1, [](QString &&t) { return html::ReformatCode(t, 4).size(); }},
        {"SortLines", lines100k, lines1m,
         [](QString &&t) { return html::SortLines(t, true).value_or(QString()).size(); }},
    };

    std::printf("%-22s %8s %8s %8s %8s %9s %9s %9s\n", "command", "doc MiB", "wall s", "cpu s",
                "cpu/MiB", "cpu/MiB x", "peak MiB", "peak/doc");
    bool peakResetWorked = true;
    for (const Case &c : cases) {
        double msPerMiB[2] = {0, 0};
        int index = 0;
        for (const Input *input : {&c.small, &c.large}) {
            Measurement best;
            best.cpuSeconds = 1e9;
            double worstPeak = 0;
            double worstPerDoc = 0;
            for (int r = 0; r < repetitions; ++r) {
                const Measurement m = MeasureInChild(*input, c.command);
                peakResetWorked = peakResetWorked && m.peakReset;
                if (m.cpuSeconds < best.cpuSeconds)
                    best = m;
                worstPeak = qMax(worstPeak, m.peakMiB);
                worstPerDoc = qMax(worstPerDoc, m.peakPerDoc);
            }
            msPerMiB[index] = best.cpuSeconds * 1000.0 / best.documentMiB;
            char growth[32] = "";
            if (index == 1)
                std::snprintf(growth, sizeof growth, "%.2f", msPerMiB[1] / msPerMiB[0]);
            std::printf("%-22s %8.1f %8.3f %8.3f %8.2f %9s %9.1f %9.2f\n", c.name, best.documentMiB,
                        best.seconds, best.cpuSeconds, msPerMiB[index], growth, worstPeak, worstPerDoc);
            std::fflush(stdout);
            ++index;
        }
    }
    if (!peakResetWorked)
        std::printf("note: /proc/self/clear_refs could not reset the peak; peaks include generation\n");
    std::printf("Best of %d runs by processor time (the wall time of that run beside it); cpu/MiB in ms;\n"
                "\"cpu/MiB x\" is the time per MiB of the large document over that of the small one.\n"
                "SortLines works on 100 000 and 1 000 000 lines.\n", repetitions);
    return 0;
}
