// Searching a site's folder: a tree of generated pages (by default 10,000 pages of 50 KB in
// 100 folders), searched through the main window's "Znajdź w plikach" as the user starts it,
// until the results are in. Run by hand: ./build/bench_find_in_files [pages] [kilobytes]

#include "BenchSupport.h"
#include "DialogScript.h"
#include "ScriptedPrompts.h"
#include "app/FindInFiles.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pages = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int kilobytes = argc > 2 ? QByteArray(argv[2]).toInt() : 50;

    QTemporaryDir dir;
    const QByteArray page = bench::generatedPage(qint64(kilobytes) * 1024);
    for (int i = 0; i < pages; ++i) {
        const QString folder = dir.filePath(QStringLiteral("dzial%1").arg(i % 100));
        QDir().mkpath(folder);
        QFile out(QStringLiteral("%1/strona%2.html").arg(folder).arg(i));
        out.open(QIODevice::WriteOnly);
        // One page in a hundred holds the word looked for.
        out.write(i % 100 == 7 ? page + "<p>Szukany wyraz: Żółtodziób</p>\r\n" : page);
    }

    ScriptedPrompts prompts;
    setPrompts(&prompts);
    MainWindow window({});
    window.show();
    QCoreApplication::processEvents();
    const auto searchTheFolder = [&](QDialog &dialog) {
        fillField(dialog, "searchTextBox", QStringLiteral("żółtodziób"));
        fillField(dialog, "folderField", dir.path());
        findControl<QPushButton>(dialog, "findButton")->click();
        return dialog.result();
    };
    // Searched twice, the files in the system's cache both times (as just after writing them).
    QElapsedTimer timer;
    for (int round = 0; round < 2; ++round) {
        prompts.dialogs.push_back(searchTheFolder);
        timer.start();
        const double cpuBefore = bench::cpuSeconds();
        window.findInFiles()->find();
        window.findInFiles()->waitForSearch();
        const qint64 ms = timer.elapsed();
        const int found = window.findInFiles()->panel()->list()->topLevelItemCount();
        std::printf("%s search of %d pages of %d KB: %lld ms (%.0f ms of processor time), files found: %d\n",
                    round == 0 ? "first" : "second", pages, kilobytes, (long long)ms,
                    (bench::cpuSeconds() - cpuBefore) * 1000, found);
    }
    setPrompts(nullptr);
    return 0;
}
