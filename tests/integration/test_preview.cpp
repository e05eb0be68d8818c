// The preview tab and the default browser in the real main window, with the real web
// engine (run under Xvfb): keys, tab clicks, what a previewed page may do.

#include "MainWindowFixture.h"
#include "OpenedUrls.h"
#include "TestMain.h"
#include "editor/SciText.h"
#include "editor/SynEdit.h"
#include "integration/PreviewBrowser.h"

#include <QMenu>
#include <QToolBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Runs a script in the previewed page and waits for its result.
QVariant evaluate(QWebEngineView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    (void)QTest::qWaitFor([&]() { return done; }, 20000);
    return result;
}

// Waits until the page shown is the file's and has loaded; its body's text, or a note of
// what was shown instead.
QString shownText(QWebEngineView *view, const QString &file)
{
    const QString expected = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    const auto state = [&]() { return evaluate(view, QStringLiteral("location.href + '|' + document.readyState")).toString(); };
    if (!QTest::qWaitFor([&]() { return state() == expected + QStringLiteral("|complete"); }, 20000))
        return QStringLiteral("<not loaded: %1>").arg(state());
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''")).toString().trimmed();
}

void clickTab(QTabWidget *pages, int index)
{
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    MainWindowFixture::settle();
}
} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void previewShowsTheSavedFileAndF5InsertsTheDate()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("strona.htm"), "<html><body><p>zapisana</p></body></html>");
        QVERIFY(app.window().OpenDocument(file));
        app.focusDocument(0);
        SciText text = app.form(0)->text();
        text.setText(QStringLiteral("<html><body><p>niezapisana</p></body></html>"));

        QTest::keyClick(app.control(0), Qt::Key_F8);
        MainWindowFixture::settle();
        QCOMPARE(app.window().PageControl1->currentWidget(), app.window().TabSheet2);
        auto *view = qobject_cast<QWebEngineView *>(app.window().WebBrowser1->view());
        QVERIFY(view);
        QCOMPARE(shownText(view, file), QStringLiteral("zapisana"));
        QVERIFY(app.document(0)->IsModified());
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("<html><body><p>zapisana</p></body></html>"));

        // F7 in the page goes back to the code; there F5 inserts the date and time and does
        // not reload the preview.
        // (Without a window manager, making the view loses the window's activation.)
        QApplication::setActiveWindow(&app.window());
        QTest::keyClick(view->focusProxy() ? view->focusProxy() : view, Qt::Key_F7);
        MainWindowFixture::settle();
        QCOMPARE(app.window().PageControl1->currentWidget(), app.window().TabSheet1);
        app.focusDocument(0);
        int loads = 0;
        connect(view, &QWebEngineView::loadStarted, this, [&]() { ++loads; });
        const qint64 before = text.length();
        QTest::keyClick(app.control(0), Qt::Key_F5);
        MainWindowFixture::settle();
        QVERIFY(text.length() > before + 8);
        QVERIFY(text.utf8().contains(QByteArray::number(QDate::currentDate().year())));
        QTest::qWait(300);
        QCOMPARE(loads, 0);
        QVERIFY(app.window().action(QStringLiteral("actRefresh"))->shortcuts().isEmpty());

        // Saved, the preview shows the new text after the refresh button, on the same tab.
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        app.window().PageControl1->setCurrentWidget(app.window().TabSheet2);
        QVERIFY(app.trigger(QStringLiteral("actRefresh")));
        QCOMPARE(app.window().PageControl1->currentWidget(), app.window().TabSheet2);
        QTRY_VERIFY_WITH_TIMEOUT(shownText(view, file).startsWith(QStringLiteral("niezapisana")), 20000);
    }

    void tabClicksFollowTheActiveDocument()
    {
        MainWindowFixture app;
        const QString first = app.writeFile(QStringLiteral("a.htm"), "<p>pierwsza</p>");
        const QString second = app.writeFile(QStringLiteral("b.htm"), "<p>druga</p>");
        QVERIFY(app.window().OpenDocument(first));
        QVERIFY(app.window().OpenDocument(second));
        app.focusDocument(0);
        clickTab(app.window().PageControl1, 1);
        QCOMPARE(app.window().PageControl1->currentWidget(), app.window().TabSheet2);
        auto *view = qobject_cast<QWebEngineView *>(app.window().WebBrowser1->view());
        QVERIFY(view);
        QCOMPARE(shownText(view, first), QStringLiteral("pierwsza"));

        clickTab(app.window().PageControl1, 0);
        QCOMPARE(app.window().PageControl1->currentWidget(), app.window().TabSheet1);
        QCOMPARE(app.currentTab(), 0);
        QVERIFY(ActiveEditor && ActiveEditor->GetFileName() == first);

        app.focusDocument(1);
        clickTab(app.window().PageControl1, 1);
        QCOMPARE(shownText(view, second), QStringLiteral("druga"));

        // The preview's history.
        QVERIFY(app.trigger(QStringLiteral("actPrevious")));
        QCOMPARE(shownText(view, first), QStringLiteral("pierwsza"));
        QVERIFY(app.trigger(QStringLiteral("actNext")));
        QCOMPARE(shownText(view, second), QStringLiteral("druga"));
        QVERIFY(app.trigger(QStringLiteral("actNext"))); // nothing further: nothing happens
        QCOMPARE(shownText(view, second), QStringLiteral("druga"));
    }

    void pageHasTheRightsOfALocalPageOnly()
    {
        MainWindowFixture app;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(app.path(QStringLiteral("obrazek.png"))));
        app.writeFile(QStringLiteral("styl.css"), "p { color: rgb(0, 128, 0); }");
        app.writeFile(QStringLiteral("tajne.txt"), "TAJNE");
        app.writeFile(QStringLiteral("cel.htm"), "<p>cel</p>");
        const QString file = app.writeFile(
            QStringLiteral("strona.htm"),
            "<html><head><link rel=\"stylesheet\" href=\"styl.css\"></head><body>"
            "<p id=\"p\">tekst</p><img id=\"img\" src=\"obrazek.png\">"
            "<a id=\"link\" href=\"cel.htm\" target=\"_blank\" style=\"font-size:40px\">odnośnik</a>"
            "<script>var read = 'czekam';"
            "fetch('tajne.txt').then(r => r.text()).then(t => read = t, e => read = 'zablokowane');"
            "var popup = window.open('cel.htm');</script></body></html>");
        QVERIFY(app.window().OpenDocument(file));
        app.focusDocument(0);
        QVERIFY(app.trigger(QStringLiteral("actShowInBrowser")));
        auto *view = qobject_cast<QWebEngineView *>(app.window().WebBrowser1->view());
        QVERIFY(view);
        shownText(view, file);
        // Pictures and style sheets next to the page load.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.getElementById('img').naturalWidth")).toInt(), 40, 20000);
        QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.getElementById('p')).color")).toString(),
                 QStringLiteral("rgb(0, 128, 0)"));
        // Other local files cannot be read by its scripts; it opens no windows.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("read")).toString(), QStringLiteral("zablokowane"), 20000);
        QVERIFY(evaluate(view, QStringLiteral("popup === null")).toBool());
        QCOMPARE(view->url(), QUrl::fromLocalFile(file));

        // A link meant for a new window, clicked, opens in the preview.
        const QVariantList box = evaluate(view, QStringLiteral(
            "(function(){var r=document.getElementById('link').getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];})()")).toList();
        QCOMPARE(box.size(), 2);
        QWidget *surface = view->focusProxy() ? view->focusProxy() : view;
        const QPoint at(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble()));
        QTest::mouseMove(surface, at);
        QTest::mousePress(surface, Qt::LeftButton, {}, at, 50);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at, 50);
        QCOMPARE(shownText(view, app.path(QStringLiteral("cel.htm"))), QStringLiteral("cel"));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); }), 1);
    }

    void defaultBrowserGetsTheSavedFileOnly()
    {
        MainWindowFixture app;
        OpenedUrls opened;
        QVERIFY(app.window().OpenDocument(QString()));
        app.focusDocument(0);
        QTest::keyClick(app.control(0), Qt::Key_F9);
        QCOMPARE(app.prompts.toldTexts, QStringList{QStringLiteral("Uwaga!|Najpierw musisz zapisać dokument na dysku!")});
        QVERIFY(opened.urls.isEmpty());

        const QString file = app.writeFile(QStringLiteral("strona.htm"), "<p>a</p>");
        QVERIFY(app.window().OpenDocument(file));
        app.focusDocument(1);
        QTest::keyClick(app.control(1), Qt::Key_F9);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
        QCOMPARE(app.prompts.toldTexts.size(), 1);
        QVERIFY(app.window().menuNamed(QStringLiteral("mView"))->actions().contains(app.window().action(QStringLiteral("actSendToBrowser"))));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    TestPreview test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_preview.moc"
