// Character offsets in a large document with mixed line breaks: the cost of indexing it
// once, of converting between offsets and byte positions, and of the edits that join a lone
// CR and a lone LF into one line break followed by a conversion. The figures per call
// should not grow with the document. Run by hand: ./build/bench_offsets [megabytes]

#include "BenchSupport.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"

#include <QApplication>
#include <cstdio>
#include <random>

namespace {

long send(QsciScintilla &control, unsigned int message, unsigned long w = 0, long l = 0)
{
    return control.SendScintilla(message, w, l);
}

double microsecondsPer(const QElapsedTimer &timer, int count)
{
    return timer.nsecsElapsed() / 1e3 / count;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;

    // Lines ended by CR LF, lone CR and lone LF in turn, with Polish letters and an emoji.
    const QByteArray lines = QByteArray("<p>Zażółć gęślą jaźń \xF0\x9F\x98\x80</p>\r\n"
                                        "<p>druga linia</p>\r"
                                        "tekst\n");
    QByteArray text;
    text.reserve(megabytes << 20);
    while (text.size() < (megabytes << 20))
        text += lines;

    EditorWidget control;
    SciText sciText(&control);
    QElapsedTimer timer;
    timer.start();
    sciText.loadUtf8(text);
    const double loadMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const qint64 characters = sciText.length();
    const double indexMs = timer.nsecsElapsed() / 1e6;
    text.clear();
    text.squeeze();

    std::mt19937_64 random(1250);
    const int conversions = 20000;
    qint64 sum = 0;
    timer.restart();
    for (int i = 0; i < conversions; ++i)
        sum += sciText.positionFromOffset(qint64(random() % quint64(characters)));
    const double toPosition = microsecondsPer(timer, conversions);
    const qint64 bytes = sciText.byteLength();
    timer.restart();
    for (int i = 0; i < conversions; ++i)
        sum += sciText.offsetFromPosition(qint64(random() % quint64(bytes)));
    const double toOffset = microsecondsPer(timer, conversions);

    // Removing "tekst" joins the lone CR before it and the lone LF after it; the removal is
    // undone again. Near one place in the middle, as a user edits (edits far apart cost the
    // control a move of its gap, whatever the index does). Once alone, once followed by
    // two conversions far from the edit and the length.
    const int edits = 2000;
    const qint64 lineLength = lines.size();
    const qint64 tekstOffset = lineLength - 6; // the start of "tekst" within a group
    const qint64 middleGroup = bytes / lineLength / 2;
    const auto joinAndUndo = [&](bool convert) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < edits; ++i) {
            const long start = long((middleGroup + qint64(random() % 100)) * lineLength + tekstOffset);
            send(control, QsciScintillaBase::SCI_SETTARGETSTART, static_cast<unsigned long>(start));
            send(control, QsciScintillaBase::SCI_SETTARGETEND, static_cast<unsigned long>(start + 5));
            send(control, QsciScintillaBase::SCI_REPLACETARGET, 0, reinterpret_cast<long>(""));
            if (convert)
                sum += sciText.offsetFromPosition(bytes - 10) + sciText.positionFromOffset(10);
            control.undo();
            if (convert)
                sum += sciText.length();
        }
        return microsecondsPer(t, edits);
    };
    const double editAlone = joinAndUndo(false);
    const double editConverted = joinAndUndo(true);

    std::printf("document              %8.1f MB, %lld characters\n", bytes / 1048576.0, characters);
    std::printf("load                  %8.1f ms\n", loadMs);
    std::printf("index on first use    %8.1f ms\n", indexMs);
    std::printf("offset -> position    %8.2f us\n", toPosition);
    std::printf("position -> offset    %8.2f us\n", toOffset);
    std::printf("join CR+LF and undo   %8.2f us (with conversions and length: %.2f us)\n", editAlone, editConverted);
    std::printf("(checksum %lld)\n", sum);
    return 0;
}
