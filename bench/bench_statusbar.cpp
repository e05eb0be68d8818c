// Idle-time refresh of the status bar and caption: the time of one refresh for an empty
// document, a 100 MB document of ordinary lines and a 100 MB document on one line, with the
// caret at the end. Run by hand: build/bench_statusbar [megabytes]
#include "BenchSupport.h"
#include "MainWindowFixture.h"

#include "app/ActionList.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>

namespace {

long peakMegabytes()
{
    return long(bench::peakMemory() / (1024 * 1024));
}

void measure(MainWindowFixture &app, const char *label, const QByteArray &bytes)
{
    QString path;
    if (bytes.isNull()) {
        app.window().openDocument(QString());
    } else {
        path = app.writeFile(QString::fromLatin1(label) + QStringLiteral(".htm"), bytes);
        QElapsedTimer open;
        open.start();
        app.window().openDocument(path);
        std::printf("%-22s open: %8.1f ms\n", label, open.nsecsElapsed() / 1e6);
    }
    const int index = app.documentCount() - 1;
    app.focusDocument(index);
    SciText text = app.form(index)->text();
    text.setSelectionStart(text.length()); // caret at the very end
    app.window().updateStatusBar(); // first refresh may build indexes

    const int rounds = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        app.window().updateStatusBar();
    const double perRefresh = timer.nsecsElapsed() / 1e3 / rounds;

    // Typing one character, then the refresh that follows it, as at every key press.
    qint64 typing = 0, refreshing = 0;
    for (int i = 0; i < 20; ++i) {
        timer.restart();
        text.replaceSelection(QStringLiteral("x"));
        typing += timer.nsecsElapsed();
        timer.restart();
        app.window().updateStatusBar();
        refreshing += timer.nsecsElapsed();
    }
    std::printf("%-22s refresh: %8.1f us   after a key: %8.1f us   (the key itself: %8.1f us)   peak %ld MB\n",
                label, perRefresh, refreshing / 1e3 / 20, typing / 1e3 / 20, peakMegabytes());
    text.control()->setModified(false);
    app.trigger(QStringLiteral("actFileClose"));
}

} // namespace

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 100;
    MainWindowFixture app;

    measure(app, "empty", QByteArray());

    const QByteArray line = "<p>Zażółć gęślą jaźń – zdanie próbne, które ma około osiemdziesięciu znaków.</p>\r\n";
    QByteArray lines;
    lines.reserve(qsizetype(megabytes) << 20);
    while (lines.size() < (qsizetype(megabytes) << 20))
        lines += line;
    measure(app, "many lines", lines);
    lines.clear();
    lines.squeeze();

    QByteArray single;
    single.reserve(qsizetype(megabytes) << 20);
    const QByteArray chunk = "<span>Zażółć gęślą jaźń</span>";
    while (single.size() < (qsizetype(megabytes) << 20))
        single += chunk;
    measure(app, "one line", single);
    return 0;
}
