// "Yes to all" in a 50 MB document with 200,000 occurrences: time and peak memory.
// Run by hand: build/bench_search_replace
#include "editor/SearchEngine.h"
#include "editor/EditorWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include "BenchSupport.h"

#include <cstdio>

using Sci = QsciScintillaBase;

namespace {


// Gives "?" when statusKiB returns a negative number, so a figure that could not be read never
// passes for a size.
QString memoryLine(const char *key)
{
    const qint64 kib = bench::statusKiB(key);
    return kib < 0 ? QStringLiteral("?") : QStringLiteral("%1 kB").arg(kib);
}

// Every line holds exactly one "<td>": the closing tag is written "</TD>", which the search text
// does not match even when case is ignored. That is why the number of lines is also the number of
// hits expected. 200,000 lines of 262 bytes give 52,400,000 bytes, about 50 MB.
QByteArray makeDocument(int occurrences, int lineLength)
{
    // Each line: Polish text padding, one <td> cell, CR LF.
    const QByteArray filler = QStringLiteral("zażółć gęślą jaźń tabela wiersz ").toUtf8();
    QByteArray document;
    // Widened before multiplying, since a large count times the line length would overflow an int.
    document.reserve(qsizetype(occurrences) * lineLength);
    for (int i = 0; i < occurrences; ++i) {
        QByteArray line = "<tr> <td>" + QByteArray::number(i) + "</TD> ";
        while (line.size() < lineLength - 2)
            line += filler;
        // The cut counts bytes, not letters. At 262 bytes a line and numbers of up to six digits
        // it falls before or inside the ASCII word "wiersz", so no two-byte letter is split;
        // another line length can split one.
        line.truncate(lineLength - 2);
        document += line;
        document += "\r\n";
    }
    return document;
}

// The editor is borrowed: it points to a control that lives in main and must outlast the runs.
struct Run {
    const char *name;
    SearchOptions options;
    QsciScintilla *editor;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // An optional argument scales the document down for quick runs.
    const int occurrences = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200000;
    const QByteArray document = makeDocument(occurrences, 262);
    std::printf("document: %.1f MB, %d lines, %d occurrences of <td>\n", document.size() / 1048576.0,
                occurrences, occurrences);

    // A bare control with every notification on, and the program's own editor control
    // colouring HTML.
    QsciScintilla bare;
    // The document is appended as raw UTF-8 bytes, so the control has to read them as such.
    bare.setUtf8(true);
    bare.setEolMode(QsciScintilla::EolWindows);
    EditorWidget program;
    program.setLexer(new QsciLexerHTML(&program));
    for (QsciScintilla *editor : {static_cast<QsciScintilla *>(&bare), static_cast<QsciScintilla *>(&program)}) {
        editor->resize(900, 700);
        editor->show();
    }

    const Run runs[] = {
        {"ignoring case (Unicode folding)", {}, &bare},
        {"match case (control's own search)", SearchOption::MatchCase, &bare},
        {"whole words, ignoring case", SearchOption::WholeWord, &bare},
        {"program's control, HTML colouring", {}, &program},
    };
    for (const Run &run : runs) {
        QsciScintilla &editor = *run.editor;
        // Loading is not part of the measurement and records nothing to undo.
        editor.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0L);
        editor.SendScintilla(Sci::SCI_CLEARALL);
        editor.SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(document.size()), document.constData());
        editor.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 1L);
        // Drops what an earlier run left to undo, so that the single undo below can only concern
        // this run's replacement.
        editor.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        editor.SendScintilla(Sci::SCI_GOTOPOS, 0L);
        app.processEvents();
        if (run.editor == &program)
            std::printf("(the program's control was coloured up to line %ld)\n",
                        editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, editor.SendScintilla(Sci::SCI_GETENDSTYLED)));

        const QString sizeBefore = memoryLine("VmRSS:");
        bench::resetPeakMemory();
        int questions = 0;
        QElapsedTimer timer;
        timer.start();
        // Prompt makes the search ask, and the first answer is "yes to all"; the printed count
        // shows how often it really asked. Each hit grows from 4 to 15 bytes, so 200,000 hits add
        // 2.2 million bytes.
        const int found = searchReplace(
            editor, QStringLiteral("<td>"), QStringLiteral("<TH class=\"ą\">"),
            run.options | SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::Prompt | SearchOption::EntireScope,
            [&](const QString &, const QString &, int, int) {
                ++questions;
                return ReplaceAnswer::ReplaceAll;
            });
        const qint64 replaceMs = timer.elapsed();
        const QString peakDuringReplace = memoryLine("VmHWM:");
        timer.restart();
        app.processEvents();  // the one repaint after the run
        const qint64 paintMs = timer.elapsed();

        timer.restart();
        editor.SendScintilla(Sci::SCI_UNDO);
        const qint64 undoMs = timer.elapsed();
        // Compares lengths only: a replacement still in place would leave the text 11 bytes
        // longer.
        const bool restored = editor.SendScintilla(Sci::SCI_GETLENGTH) == document.size();

        // A plain search that has to scan the whole document and finds nothing.
        timer.restart();
        const int missing = searchReplace(editor, QStringLiteral("nie ma takiego tekstu"), {},
                                          run.options | SearchOption::EntireScope);
        const qint64 scanMs = timer.elapsed();

        std::fflush(stdout);
        std::printf("%-36s found %d (expected %d, asked %d): replace all %lld ms, repaint %lld ms, "
                    "undo %lld ms (%s), full scan finding nothing %lld ms (%d)\n",
                    run.name, found, occurrences,
                    questions, replaceMs, paintMs, undoMs, restored ? "restored" : "NOT RESTORED", scanMs, missing);
        std::printf("%-36s memory before the run %s, peak during replace all %s\n", "", qPrintable(sizeBefore),
                    qPrintable(peakDuringReplace));
    }
    // The peak was last reset before the last run's replacement, so this figure also takes in its
    // repaint, undo and full scan.
    std::printf("peak memory of the last run (VmHWM): %s\n", qPrintable(memoryLine("VmHWM:")));
    return 0;
}
