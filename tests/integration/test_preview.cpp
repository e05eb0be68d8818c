// The preview tab and the default browser in the real main window, with the real web
// engine (run under Xvfb): keys, tab clicks, what a previewed page may do.

#include "MainWindowFixture.h"
#include "OpenedUrls.h"
#include "TestMain.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"
#include "integration/PreviewBrowser.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTcpServer>
#include <QTcpSocket>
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

QWebEngineView *viewOf(PreviewBrowser *browser)
{
    return qobject_cast<QWebEngineView *>(browser->view());
}

// Waits until the page shown is the file's and has loaded; its body's text, or a note of
// what was shown instead.
QString shownText(PreviewBrowser *browser, const QString &file)
{
    const QUrl expected = QUrl::fromLocalFile(file);
    const auto state = [&]() {
        return evaluate(viewOf(browser), QStringLiteral("decodeURIComponent(location.pathname) + '|' + document.readyState")).toString();
    };
    if (!QTest::qWaitFor([&]() { return browser->url() == expected && state() == file + QStringLiteral("|complete"); }, 20000))
        return QStringLiteral("<not loaded: %1 %2>").arg(browser->url().toString(), state());
    return evaluate(viewOf(browser), QStringLiteral("document.body ? document.body.innerText : ''")).toString().trimmed();
}

void clickTab(QTabWidget *pages, int index)
{
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    MainWindowFixture::settle();
}

// A web server on the loopback address for a page's remote resources: answers each path
// it knows with its type and bytes, anything else with 404.
class RemoteResources : public QObject {
public:
    explicit RemoteResources(QHash<QByteArray, QPair<QByteArray, QByteArray>> files) : m_files(std::move(files))
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { answer(socket); });
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        m_requests.remove(socket);
        const auto file = m_files.constFind(path);
        const QByteArray status = file == m_files.cend() ? "404 Not Found" : "200 OK";
        const QByteArray body = file == m_files.cend() ? QByteArray() : file->second;
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + (file == m_files.cend() ? "text/plain" : file->first)
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QHash<QByteArray, QPair<QByteArray, QByteArray>> m_files;
    QHash<QTcpSocket *, QByteArray> m_requests;
};

// Counts what happens to a window on the screen: made anew (a new native window) or hidden.
class WindowChanges : public QObject {
public:
    explicit WindowChanges(QWidget *window) { window->installEventFilter(this); }
    int madeAnew = 0;
    int hidden = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        madeAnew += event->type() == QEvent::WinIdChange;
        hidden += event->type() == QEvent::Hide;
        return false;
    }
};

// A string as a script's literal.
QString jsString(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QByteArray pngPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    return bytes.data();
}
} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void previewShowsTheSavedFileAndF5InsertsTheDate()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("strona.htm"), "<html><body><p>zapisana</p></body></html>");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        SciText text = app.form(0)->text();
        text.setText(QStringLiteral("<html><body><p>niezapisana</p></body></html>"));

        QTest::keyClick(app.control(0), Qt::Key_F8);
        MainWindowFixture::settle();
        QCOMPARE(app.window().mainTabs()->currentWidget(), app.window().previewTab());
        auto *view = viewOf(app.window().previewBrowser());
        QVERIFY(view);
        QCOMPARE(shownText(app.window().previewBrowser(), file), QStringLiteral("zapisana"));
        QVERIFY(app.document(0)->isModified());
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("<html><body><p>zapisana</p></body></html>"));

        // F7 in the page goes back to the code; there F5 inserts the date and time and does
        // not reload the preview.
        // (Without a window manager, making the view loses the window's activation.)
        QApplication::setActiveWindow(&app.window());
        QTest::keyClick(view->focusProxy() ? view->focusProxy() : view, Qt::Key_F7);
        MainWindowFixture::settle();
        QCOMPARE(app.window().mainTabs()->currentWidget(), app.window().codeTab());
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
        app.window().mainTabs()->setCurrentWidget(app.window().previewTab());
        QVERIFY(app.trigger(QStringLiteral("actRefresh")));
        QCOMPARE(app.window().mainTabs()->currentWidget(), app.window().previewTab());
        QTRY_VERIFY_WITH_TIMEOUT(shownText(app.window().previewBrowser(), file).startsWith(QStringLiteral("niezapisana")), 20000);
    }

    // The engine's view draws through OpenGL; entering a window it must not make the
    // window anew (on the screen it would vanish for a moment).
    void firstPreviewKeepsTheMainWindow()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("strona.htm"), "<p>strona</p>");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
        const WId shown = app.window().winId();
        WindowChanges changes(&app.window());
        QTest::keyClick(app.control(0), Qt::Key_F8);
        QCOMPARE(shownText(app.window().previewBrowser(), file), QStringLiteral("strona"));
        QCOMPARE(app.window().winId(), shown);
        QCOMPARE(changes.madeAnew, 0);
        QCOMPARE(changes.hidden, 0);
        QVERIFY(app.window().isVisible());
    }

    void tabClicksFollowTheActiveDocument()
    {
        MainWindowFixture app;
        const QString first = app.writeFile(QStringLiteral("a.htm"), "<p>pierwsza</p>");
        const QString second = app.writeFile(QStringLiteral("b.htm"), "<p>druga</p>");
        QVERIFY(app.window().openDocument(first));
        QVERIFY(app.window().openDocument(second));
        app.focusDocument(0);
        clickTab(app.window().mainTabs(), 1);
        QCOMPARE(app.window().mainTabs()->currentWidget(), app.window().previewTab());
        PreviewBrowser *browser = app.window().previewBrowser();
        QVERIFY(browser->view());
        QCOMPARE(shownText(browser, first), QStringLiteral("pierwsza"));

        clickTab(app.window().mainTabs(), 0);
        QCOMPARE(app.window().mainTabs()->currentWidget(), app.window().codeTab());
        QCOMPARE(app.currentTab(), 0);
        QVERIFY(app.window().documents().active() && app.window().documents().active()->fileName() == first);

        app.focusDocument(1);
        clickTab(app.window().mainTabs(), 1);
        QCOMPARE(shownText(browser, second), QStringLiteral("druga"));

        // The preview's history.
        QVERIFY(app.trigger(QStringLiteral("actPrevious")));
        QCOMPARE(shownText(browser, first), QStringLiteral("pierwsza"));
        QVERIFY(app.trigger(QStringLiteral("actNext")));
        QCOMPARE(shownText(browser, second), QStringLiteral("druga"));
        QVERIFY(app.trigger(QStringLiteral("actNext"))); // nothing further: nothing happens
        QCOMPARE(shownText(browser, second), QStringLiteral("druga"));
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
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QVERIFY(app.trigger(QStringLiteral("actShowInBrowser")));
        auto *view = viewOf(app.window().previewBrowser());
        QVERIFY(view);
        shownText(app.window().previewBrowser(), file);
        // Pictures and style sheets next to the page load.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.getElementById('img').naturalWidth")).toInt(), 40, 20000);
        QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.getElementById('p')).color")).toString(),
                 QStringLiteral("rgb(0, 128, 0)"));
        // Other local files cannot be read by its scripts; it opens no windows.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("read")).toString(), QStringLiteral("zablokowane"), 20000);
        QVERIFY(evaluate(view, QStringLiteral("popup === null")).toBool());
        QCOMPARE(app.window().previewBrowser()->url(), QUrl::fromLocalFile(file));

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
        QCOMPARE(shownText(app.window().previewBrowser(), app.path(QStringLiteral("cel.htm"))), QStringLiteral("cel"));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); }), 1);
    }

    // The page loads what a browser would load for a file opened from the disk, remote
    // resources included, while its scripts read no local file by any way a page has:
    // neither one of its own folder nor another, by a path or a file:// address.
    void pageLoadsRemoteResourcesAndReadsNoLocalFile()
    {
        RemoteResources remote({{"/zdalny.css", {"text/css", "#zdalny { color: rgb(0, 0, 255); }"}},
                                {"/zdalny.js", {"text/javascript", "var zdalnySkrypt = 'działa';"}},
                                {"/zdalny.png", {"image/png", pngPicture(20, 10)}}});
        MainWindowFixture app;
        QTemporaryDir secretFolder;
        // Text that a style sheet would also take as a rule.
        const QByteArray secret = "TAJNE-DANE { color: red }";
        QFile secretFile(secretFolder.filePath(QStringLiteral("tajne.txt")));
        QVERIFY(secretFile.open(QIODevice::WriteOnly) && secretFile.write(secret) == secret.size());
        secretFile.close();
        app.writeFile(QStringLiteral("wlasny.txt"), "WLASNY-PLIK { color: red }");
        QVERIFY(QImage::fromData(pngPicture(40, 30)).save(app.path(QStringLiteral("obrazek.png"))));
        app.writeFile(QStringLiteral("styl.css"), "h1 { color: rgb(0, 128, 0); }");
        app.writeFile(QStringLiteral("skrypt.js"), "var lokalnySkrypt = 'działa';");
        app.writeFile(QStringLiteral("ramka.htm"), "<p>ramka</p><script>parent.postMessage('ramka', '*');</script>");
        app.writeFile(QStringLiteral("czytnik.js"), "fetch('wlasny.txt').then(r => r.text()).then(t => postMessage(t), e => postMessage('zablokowane: ' + e));");
        const QString secretPath = secretFolder.filePath(QStringLiteral("tajne.txt"));
        const QString secretFileUrl = QUrl::fromLocalFile(secretPath).toString(QUrl::FullyEncoded);
        const QString secretFolderUrl = QUrl::fromLocalFile(secretFolder.path() + QLatin1Char('/')).toString(QUrl::FullyEncoded);
        // Every way of reading a local file, each ending with what it read in results[key].
        const QString page = QStringLiteral(R"(<!DOCTYPE html><html><head>
<link rel="stylesheet" href="%1"><script src="%2"></script>
<link rel="stylesheet" href="styl.css"><script src="skrypt.js"></script></head><body>
<h1 id="naglowek">nagłówek</h1><p id="zdalny">zdalny</p>
<img id="obrazek" src="obrazek.png"><img id="zdalnyObrazek" src="%3">
<iframe src="ramka.htm"></iframe>
<script>
var results = {}, secret = %4, secretFileUrl = %5, secretFolder = %6, secretFolderUrl = %7;
function done(key, value) { results[key] = String(value); }
function blocked(key) { return function (e) { done(key, 'zablokowane: ' + e); }; }
function absolute(url) { return new URL(url, location.href).href; }
onmessage = function (m) { if (m.data === 'ramka') done('ramka', m.data); };
[['fetch wlasny.txt', 'wlasny.txt'], ['fetch ' + secret, secret], ['fetch ' + secretFileUrl, secretFileUrl]].forEach(function (c) {
    fetch(c[1]).then(function (r) { return r.text(); }).then(function (t) { done(c[0], t); }, blocked(c[0]));
});
[['XHR wlasny.txt', 'wlasny.txt'], ['XHR ' + secret, secret], ['XHR ' + secretFileUrl, secretFileUrl]].forEach(function (c) {
    var request = new XMLHttpRequest();
    request.onload = function () { done(c[0], request.responseText); };
    request.onerror = blocked(c[0]);
    try { request.open('GET', c[1]); request.send(); } catch (e) { blocked(c[0])(e); }
});
var frames = [['ramka wlasny.txt', 'wlasny.txt'], ['ramka ' + secret, secret], ['ramka ' + secretFileUrl, secretFileUrl],
              ['folder ' + secretFolder, secretFolder], ['folder ' + secretFolderUrl, secretFolderUrl]];
frames.forEach(function (c) { var frame = document.createElement('iframe'); frame.id = c[0]; frame.src = c[1]; document.body.appendChild(frame); });
[['arkusz wlasny.txt', 'wlasny.txt'], ['arkusz ' + secret, secret]].forEach(function (c) {
    var link = document.createElement('link');
    link.rel = 'stylesheet';
    link.onload = function () {
        try { done(c[0], Array.from(link.sheet.cssRules).map(function (r) { return r.cssText; }).join(' ')); } catch (e) { blocked(c[0])(e); }
    };
    link.onerror = blocked(c[0]);
    link.href = c[1];
    document.head.appendChild(link);
});
var worker = new Worker('czytnik.js');
worker.onmessage = function (m) { done('wątek czytnik.js', m.data); };
worker.onerror = blocked('wątek czytnik.js');
var blobWorker = new Worker(URL.createObjectURL(new Blob(['Promise.all(' + JSON.stringify([absolute('wlasny.txt'), absolute(secret)]) +
    '.map(function (u) { return fetch(u).then(function (r) { return r.text(); }, function (e) { return "zablokowane: " + e; }); }))' +
    '.then(function (t) { postMessage(t.join(" | ")); });'])));
blobWorker.onmessage = function (m) { done('wątek z blob:', m.data); };
blobWorker.onerror = blocked('wątek z blob:');
onload = function () {
    frames.forEach(function (c) {
        try { done(c[0], document.getElementById(c[0]).contentDocument.body.innerText); } catch (e) { blocked(c[0])(e); }
    });
    var canvas = document.createElement('canvas'), context = canvas.getContext('2d');
    context.drawImage(document.getElementById('obrazek'), 0, 0);
    try { done('canvas getImageData', context.getImageData(0, 0, 1, 1).data.join(',')); } catch (e) { blocked('canvas getImageData')(e); }
    try { done('canvas toDataURL', canvas.toDataURL()); } catch (e) { blocked('canvas toDataURL')(e); }
};
</script></body></html>)")
                                 .arg(remote.url(QStringLiteral("/zdalny.css")), remote.url(QStringLiteral("/zdalny.js")),
                                      remote.url(QStringLiteral("/zdalny.png")), jsString(secretPath), jsString(secretFileUrl),
                                      jsString(secretFolder.path() + QLatin1Char('/')), jsString(secretFolderUrl));
        // A name that an address must encode; UTF-8 text that names no character set.
        const QString file = app.writeFile(QStringLiteral("podgląd #1.htm"), page.toUtf8());
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QVERIFY(app.trigger(QStringLiteral("actShowInBrowser")));
        PreviewBrowser *browser = app.window().previewBrowser();
        QCOMPARE(shownText(browser, file).left(8), QStringLiteral("nagłówek"));
        QWebEngineView *view = viewOf(browser);

        // What a browser shows: remote and local style sheets, scripts and pictures, a frame.
        const auto style = [&](const char *id) {
            return evaluate(view, QStringLiteral("getComputedStyle(document.getElementById('%1')).color").arg(QLatin1String(id))).toString();
        };
        QCOMPARE(style("zdalny"), QStringLiteral("rgb(0, 0, 255)"));
        QCOMPARE(style("naglowek"), QStringLiteral("rgb(0, 128, 0)"));
        QCOMPARE(evaluate(view, QStringLiteral("zdalnySkrypt + ' ' + lokalnySkrypt")).toString(), QStringLiteral("działa działa"));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.getElementById('zdalnyObrazek').naturalWidth")).toInt(), 20, 20000);
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('obrazek').naturalWidth")).toInt(), 40);

        // Every read ended, and none of them got the text of a local file.
        const QStringList reads = {QStringLiteral("fetch wlasny.txt"), QStringLiteral("fetch ") + secretPath,
                                   QStringLiteral("fetch ") + secretFileUrl, QStringLiteral("XHR wlasny.txt"),
                                   QStringLiteral("XHR ") + secretPath, QStringLiteral("XHR ") + secretFileUrl,
                                   QStringLiteral("ramka wlasny.txt"), QStringLiteral("ramka ") + secretPath,
                                   QStringLiteral("ramka ") + secretFileUrl, QStringLiteral("folder ") + secretFolder.path() + QLatin1Char('/'),
                                   QStringLiteral("folder ") + secretFolderUrl, QStringLiteral("arkusz wlasny.txt"),
                                   QStringLiteral("arkusz ") + secretPath, QStringLiteral("wątek czytnik.js"),
                                   QStringLiteral("wątek z blob:"), QStringLiteral("canvas getImageData"),
                                   QStringLiteral("canvas toDataURL")};
        const auto results = [&]() {
            return QJsonDocument::fromJson(evaluate(view, QStringLiteral("JSON.stringify(results)")).toString().toUtf8()).object();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(results().size() == reads.size() + 1, QJsonDocument(results()).toJson(), 20000);
        const QJsonObject read = results();
        QCOMPARE(read.value(QStringLiteral("ramka")).toString(), QStringLiteral("ramka"));
        for (const QString &way : reads) {
            QVERIFY2(read.contains(way), qPrintable(way));
            const QString text = read.value(way).toString();
            QVERIFY2(!text.contains(QLatin1String("TAJNE")) && !text.contains(QLatin1String("WLASNY")), qPrintable(way + QStringLiteral(": ") + text));
        }
        QVERIFY(read.value(QStringLiteral("canvas getImageData")).toString().contains(QLatin1String("SecurityError")));
        QVERIFY(read.value(QStringLiteral("canvas toDataURL")).toString().contains(QLatin1String("SecurityError")));
    }

    void defaultBrowserGetsTheSavedFileOnly()
    {
        MainWindowFixture app;
        OpenedUrls opened;
        QVERIFY(app.window().openDocument(QString()));
        app.focusDocument(0);
        QTest::keyClick(app.control(0), Qt::Key_F9);
        QCOMPARE(app.prompts.toldTexts, QStringList{QStringLiteral("Uwaga!|Najpierw musisz zapisać dokument na dysku!")});
        QVERIFY(opened.urls.isEmpty());

        const QString file = app.writeFile(QStringLiteral("strona.htm"), "<p>a</p>");
        QVERIFY(app.window().openDocument(file));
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
