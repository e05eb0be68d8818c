// The table dialog with a whole exported sheet: a generated tab-separated text with Polish
// words (10 columns; 32,000 rows make about 5 MB) pasted into the import field, imported
// into the grid, turned into code, and shown on the code page; one height given to every
// row; and the generator alone on 100,000 cells with merging on. Each step runs in a child process that first does the
// steps before it, then resets its peak-memory mark and measures the step alone, the
// repaint of the shown dialog included. "extra" is the peak memory the step added.
//
// "seconds" is wall time, "CPU s" the processor time the step took (on a busy machine the
// two differ).
//
// Usage: QT_QPA_PLATFORM=offscreen bench_table [rows ...]   (default 8000 16000 32000)

#include "dialogs/TableDialog.h"
#include "dialogs/TableCodeGenerator.h"
#include "dialogs/TableGridModel.h"
#include "dialogs/TableGridView.h"
#include "dialogs/TableImport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "BenchSupport.h"
#include "ScriptedPrompts.h"
#include "TableDialogControls.h"

#include <cstdio>

namespace {

using namespace tableControls;

// The seed is fixed, so equal arguments give the same text in every child process and the figures
// can be compared.
QString generatedSheet(int rows, int columns)
{
    static const char *const words[] = {"Zażółć", "gęślą", "jaźń", "źdźbło", "Łódź", "pchnąć", "w", "tę",
                                        "łódź", "jeża", "lub", "ośm", "skrzyń", "fig", "Gdańsk", "tekst"};
    QString sheet;
    sheet.reserve(qsizetype(rows) * columns * 16);
    quint32 seed = 12345;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The first value
            // is 3554416254: bits 24 and up give 211, not a multiple of ten, so the field is
            // filled; the word indexes are 12 and 13 and the number is 4438, which makes "skrzyń
            // fig 4438".
            seed = seed * 1103515245u + 12345u;
            // The tab comes before the test for an empty field, so a skipped field still keeps its
            // column and each row has columns - 1 tabs.
            if (column > 0)
                sheet += QLatin1Char('\t');
            // Now and then an empty field, so that merging has work to do.
            if ((seed >> 24) % 10 == 0)
                continue;
            sheet += QString::fromUtf8(words[(seed >> 16) % 16]);
            sheet += QLatin1Char(' ');
            sheet += QString::fromUtf8(words[(seed >> 20) % 16]);
            sheet += QLatin1Char(' ');
            sheet += QString::number((seed >> 8) % 10000);
        }
        sheet += QLatin1Char('\n');
    }
    return sheet;
}

// What one child process measured. A negative seconds value marks a step whose result failed its
// check, not a time.
struct Figures {
    double seconds = 0;
    double cpuSeconds = 0;
    double extraMiB = 0;
    double peakMiB = 0;
    qint64 cells = 0;
};

// Insert has no branch of its own in measure: it is what remains after the other steps have
// returned, so a new step needs its branch before that point.
enum Step { Paste, Import, Generate, ShowCode, ShowCellLines, GenerateMerged, Insert, SetHeights };

// Each branch returns after its own step, and the code between the branches prepares the later
// ones. Moving a branch therefore changes what has been done before its measurement starts.
Figures measure(Step step, int rows)
{
    return bench::inChildProcess<Figures>([step, rows]() {
        Figures figures;
        const QString sheet = generatedSheet(rows, 10);
        TableDialog dialog;
        dialog.show();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        double cpuStart = 0;
        // Settles pending events before taking the marks. It does not start the timer; each step
        // does that right afterwards, so this preparation stays out of the wall time.
        auto start = [&]() {
            QCoreApplication::processEvents();
            bench::resetPeakMemory();
            // Holds the negated starting memory until finish adds the peak: 300 MiB at the start
            // and a peak of 420 MiB leave 120.
            figures.extraMiB = -bench::megabytes(bench::currentMemory());
            cpuStart = bench::cpuSeconds();
        };
        // Reads the clocks first, so that reading the memory figures and counting the cells is not
        // timed.
        auto finish = [&]() {
            figures.seconds = double(timer.nsecsElapsed()) / 1e9;
            figures.cpuSeconds = bench::cpuSeconds() - cpuStart;
            figures.extraMiB += bench::megabytes(bench::peakMemory());
            figures.peakMiB = bench::megabytes(bench::peakMemory());
            figures.cells = dialog.gridModel()->texts().cellCount();
        };
        if (step == Paste) {
            QApplication::clipboard()->setText(sheet);
            start();
            timer.start();
            pasteButton(dialog)->click();
            QCoreApplication::processEvents();
            finish();
            return figures;
        }
        // The later steps fill the field directly, without the clipboard, and outside the
        // measurement.
        importText(dialog)->setPlainText(sheet);
        if (step == Import) {
            start();
            timer.start();
            importButton(dialog)->click();
            QCoreApplication::processEvents();
            finish();
            return figures;
        }
        // From here on the grid is filled, which the remaining steps depend on.
        importButton(dialog)->click();
        if (step == Generate || step == GenerateMerged) {
            table::TableDesign design{dialog.gridModel()->texts(), {}, {}};
            table::TableCodeOptions options;
            if (step == GenerateMerged) {
                // 10,000 rows of 10 columns: 100,000 cells.
                design.texts.setRowCount(10000);
                options.merge = true;
                options.sizes = true;
            }
            // Sized after the row count may have changed, so that there is one width for each
            // column and one height for each row.
            design.columnWidths = QList<int>(design.texts.columnCount(), 64);
            design.rowHeights = QList<int>(design.texts.rowCount(), 20);
            start();
            timer.start();
            const QStringList lines = table::generateTableCode(design, options);
            finish();
            // Replaces the count finish took from the dialog's grid, because the merged design has
            // its own number of rows.
            figures.cells = design.texts.cellCount();
            if (lines.size() < 3)
                figures.seconds = -1;
            return figures;
        }
        if (step == ShowCode || step == ShowCellLines) {
            // Both boxes are set either way, so the result does not depend on the state the dialog
            // opens with.
            cellLinesBox(dialog)->setChecked(step == ShowCellLines);
            rowLinesBox(dialog)->setChecked(step == ShowCellLines);
            start();
            timer.start();
            tabs(dialog)->setCurrentIndex(1);
            QCoreApplication::processEvents();
            finish();
            return figures;
        }
        if (step == SetHeights) {
            // The height is queued before the action is triggered, and the object stays alive
            // until the step is over.
            ScriptedPrompts prompts;
            prompts.inputs.push_back(QStringLiteral("33"));
            TableGridModel *model = dialog.gridModel();
            // Selects only the first column, from the first row to the last; the check below then
            // expects the height 33 exactly once for each row.
            tableGrid(dialog)->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(rows - 1, 0)),
                                                         QItemSelectionModel::ClearAndSelect);
            start();
            timer.start();
            setHeightAction(dialog)->trigger();
            QCoreApplication::processEvents();
            finish();
            if (tableGrid(dialog)->rowHeights().count(33) != rows)
                figures.seconds = -1;
            return figures;
        }
        // The code page is opened before the marks are taken, so only reading the code is
        // measured.
        tabs(dialog)->setCurrentIndex(1);
        start();
        timer.start();
        const QString code = dialog.tableCode();
        finish();
        if (code.isEmpty())
            figures.seconds = -1;
        return figures;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {8000, 16000, 32000};

    const struct {
        Step step;
        const char *name;
    } steps[] = {{Paste, "paste into the import field"},
                 {Import, "import into the grid"},
                 {Generate, "generate the code"},
                 {ShowCode, "show the code page"},
                 {ShowCellLines, "show the code page, a line per cell"},
                 {Insert, "read the code for insertion"},
                 {SetHeights, "set the height of every row"},
                 {GenerateMerged, "generate 100,000 cells, merging"}};
    std::printf("%-36s %6s %7s %8s %8s %9s %9s\n", "step", "rows", "cells", "seconds", "CPU s", "extra MiB", "peak MiB");
    for (const auto &step : steps) {
        for (int rows : sizes) {
            // This step sets its own 10,000 rows, so repeating it for every size would measure the
            // same thing again.
            if (step.step == GenerateMerged && rows != sizes.last())
                continue;
            const Figures f = measure(step.step, rows);
            std::printf("%-36s %6d %7lld %8.3f %8.3f %9.1f %9.1f\n", step.name, step.step == GenerateMerged ? 10000 : rows,
                        static_cast<long long>(f.cells), f.seconds, f.cpuSeconds, f.extraMiB, f.peakMiB);
            std::fflush(stdout);
        }
    }
    // Generates the largest sheet anew; the fixed seed makes it the same text that was measured.
    std::printf("sheet of %d rows: %.1f MB as UTF-8\n", sizes.last(),
                double(generatedSheet(sizes.last(), 10).toUtf8().size()) / 1e6);
    return 0;
}
