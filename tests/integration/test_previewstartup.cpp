// The web engine stays out of a program that previews nothing: start-up, and the preview
// tab clicked without a document, neither load its libraries nor make its view.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "integration/PreviewBrowser.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {
bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("libQt6WebEngine");
}
} // namespace

class TestPreviewStartup : public QObject {
    Q_OBJECT
private slots:
    void startUpWithoutDocumentLeavesTheEngineAlone()
    {
        QVERIFY(!webEngineLoaded());
        MainWindowFixture app;
        QVERIFY(!app.window().previewBrowser()->view());
        QVERIFY(!app.isEnabled(QStringLiteral("actShowInBrowser")));
        QVERIFY(!app.isEnabled(QStringLiteral("actSendToBrowser")));
        QVERIFY(app.isEnabled(QStringLiteral("actRefresh")));
        QCOMPARE(app.window().previewToolBar()->actions().size(), 4);
        // Clicking the preview tab without a document shows the tab, still without the engine.
        QTabBar *tabs = app.window().mainTabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        MainWindowFixture::settle();
        QCOMPARE(app.window().mainTabs()->currentWidget(), app.window().previewTab());
        QVERIFY(app.trigger(QStringLiteral("actRefresh")));
        QVERIFY(app.trigger(QStringLiteral("actPrevious")));
        QVERIFY(!app.window().previewBrowser()->view());
        QVERIFY(!webEngineLoaded());
    }

    void engineModuleNextToTheProgramOrInItsLibraryFolder()
    {
        QCOMPARE(PreviewBrowser::engineModuleCandidates(QStringLiteral("/opt/vyn/bin")),
                 (QStringList{QStringLiteral("/opt/vyn/bin/libvynpreview.so"), QStringLiteral("/opt/vyn/lib/vyn/libvynpreview.so")}));
    }
};

VYN_TEST_MAIN(TestPreviewStartup)
#include "test_previewstartup.moc"
