// A save that runs out of room (disk full, file size limit) leaves the old file whole.
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/SciText.h"

class TestFullDiskSave : public QObject {
    Q_OBJECT
private slots:
    void documentSaveLeavesTheOldFileWhole()
    {
        MainWindowFixture app;
        const QByteArray old = "<p>stara treść</p>\r\n";
        const QString file = app.writeFile(QStringLiteral("strona.htm"), old);
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        // 5000 characters cannot fit under the 1024-byte limit set below, so the write is bound to
        // fail.
        app.form(0)->text().setText(QString(5000, QLatin1Char('x')));
        {
            // The inner block ends the life of the limit object before the file is read back.
            FileSizeLimit limit(1024);
            QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        }
        QCOMPARE(MainWindowFixture::readFile(file), old);
        QCOMPARE(app.prompts.toldTexts.size(), 1);
        QVERIFY(app.prompts.toldTexts.at(0).startsWith(QStringLiteral("Błąd zapisu|")));
        QVERIFY(app.prompts.toldTexts.at(0).endsWith(QStringLiteral("Plik przekroczyłby największy dozwolony rozmiar.")));
        // The document has to stay modified after the failed save, since its new text exists only
        // in the editor.
        QVERIFY(app.document(0)->isModified());
    }
};

VYN_TEST_MAIN(TestFullDiskSave)
#include "test_full_disk_save.moc"
