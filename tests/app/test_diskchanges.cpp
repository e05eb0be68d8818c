// Files changed or removed by another program while they are open, through the real main
// window: the watcher's report (or the window's activation) leads to one question, whose
// scripted answer decides what the documents hold afterwards.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/SciText.h"
#include "editor/EditorWidget.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Another program writes the file in place.
void rewrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString textOf(MainWindowFixture &app, int index)
{
    return app.form(index)->text().text();
}

// Waits until the program has asked (or told) count things in all, then a little longer,
// so that a second question, if one were coming, would have come too.
bool waitForQuestions(MainWindowFixture &app, qsizetype count)
{
    const auto total = [&]() { return app.prompts.askedTexts.size() + app.prompts.toldTexts.size(); };
    if (!QTest::qWaitFor([&]() { return total() >= count; }, 5000))
        return false;
    QTest::qWait(600);
    return total() == count;
}

void save(MainWindowFixture &app)
{
    QVERIFY(app.trigger(QStringLiteral("actFileSave")));
}

void activateWindow(MainWindowFixture &app)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&app.window(), &activate);
    QTest::qWait(50);
}

} // namespace

class TestDiskChanges : public QObject {
    Q_OBJECT
private slots:
    void unmodifiedDocumentLoadsAgainAsOneUndoStep()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("strona.htm"), "jeden\r\ndwa\r\ntrzy\r\ncztery\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        app.form(0)->text().setCaretLineColumn(3, 2);

        app.prompts.answers = {QMessageBox::Yes};
        rewrite(file, "JEDEN\nDWA\nTRZY\nCZTERY\nPIĘĆ\n");
        QVERIFY(waitForQuestions(app, 1));
        QVERIFY(app.prompts.askedTexts.at(0).startsWith(QStringLiteral("Vyn|Plik „%1” został zmieniony").arg(file)));
        QCOMPARE(textOf(app, 0), QStringLiteral("JEDEN\r\nDWA\r\nTRZY\r\nCZTERY\r\nPIĘĆ"));
        QVERIFY(!app.document(0)->isModified());
        QCOMPARE(app.document(0)->caretPosition().y(), 3);

        // Undo brings back the text as it was before, in one step.
        QVERIFY(app.trigger(QStringLiteral("actEditUndo")));
        QCOMPARE(textOf(app, 0), QStringLiteral("jeden\r\ndwa\r\ntrzy\r\ncztery"));
        QVERIFY(app.document(0)->isModified());
        // The file's own line breaks are written back (LF), also after the reload.
        QVERIFY(app.trigger(QStringLiteral("actEditRedo")));
        app.form(0)->text().setCaretLineColumn(1, 1);
        QTest::keyClick(app.control(0), Qt::Key_X);
        save(app);
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("xJEDEN\nDWA\nTRZY\nCZTERY\nPIĘĆ\n"));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    void modifiedDocumentKeepsOrLoses_data()
    {
        QTest::addColumn<bool>("loadFileVersion");
        QTest::newRow("keep the edits") << false;
        QTest::newRow("load the file's version") << true;
    }
    void modifiedDocumentKeepsOrLoses()
    {
        QFETCH(bool, loadFileVersion);
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("a.htm"), "stary\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QTest::keyClicks(app.control(0), "moje ");

        app.prompts.answers = {loadFileVersion ? QMessageBox::Yes : QMessageBox::No};
        rewrite(file, "obcy\r\n");
        QVERIFY(waitForQuestions(app, 1));
        QVERIFY(app.prompts.askedTexts.at(0).contains(QStringLiteral("niezapisane zmiany")));
        QCOMPARE(app.prompts.askedDefaults.at(0), QMessageBox::No);
        if (loadFileVersion) {
            QCOMPARE(textOf(app, 0), QStringLiteral("obcy"));
            QVERIFY(!app.document(0)->isModified());
            QVERIFY(app.trigger(QStringLiteral("actEditUndo")));
            QCOMPARE(textOf(app, 0), QStringLiteral("moje stary"));
        } else {
            QCOMPARE(textOf(app, 0), QStringLiteral("moje stary"));
            QVERIFY(app.document(0)->isModified());
        }
        // The same version of the file is not asked about again.
        activateWindow(app);
        QVERIFY(waitForQuestions(app, 1));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    void removedFileMarksTheDocumentModifiedOnce()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("znika.htm"), "treść\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QVERIFY(QFile::remove(file));
        QVERIFY(waitForQuestions(app, 1));
        QCOMPARE(app.prompts.toldTexts.size(), 1);
        QVERIFY(app.prompts.toldTexts.at(0).startsWith(QStringLiteral("Uwaga|Plik „%1” został usunięty").arg(file)));
        QVERIFY(app.document(0)->isModified());
        QCOMPARE(textOf(app, 0), QStringLiteral("treść"));
        activateWindow(app);
        QVERIFY(waitForQuestions(app, 1));
        // Saving writes the file again, without a question.
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("treść\r\n"));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    // A file removed and then made again by another program while the window stays active
    // is asked about as a changed one, not first when the document is saved.
    void recreatedFileIsAskedAboutAsAChangedOne()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("wraca.htm"), "stara treść\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QVERIFY(QFile::remove(file));
        QVERIFY(waitForQuestions(app, 1));
        app.prompts.answers = {QMessageBox::Yes};
        rewrite(file, "nowa\r\n");
        QVERIFY(waitForQuestions(app, 2));
        QCOMPARE(app.prompts.askedTexts.size(), 1);
        QVERIFY(app.prompts.askedTexts.at(0).startsWith(QStringLiteral("Vyn|Plik „%1” został zmieniony").arg(file)));
        QCOMPARE(textOf(app, 0), QStringLiteral("nowa"));
        QVERIFY(!app.document(0)->isModified());
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    // Another program puts a FIFO where the file was: loading it again is refused at once
    // (reading would wait for a writer), and the document keeps its text.
    void fileReplacedByAFifoIsNotRead()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("potok.htm"), "treść\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        app.prompts.answers = {QMessageBox::Yes};
        QVERIFY(QFile::remove(file));
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        QVERIFY(waitForQuestions(app, 2));
        QCOMPARE(app.prompts.toldTexts,
                 QStringList{QStringLiteral("Błąd odczytu|Nie można wczytać pliku „%1”.\r\n\r\n"
                                            "To nie jest zwykły plik, lecz potok (FIFO).")
                                 .arg(file)});
        QCOMPARE(textOf(app, 0), QStringLiteral("treść"));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    void saveOverAChangedFileAsksFirst_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void saveOverAChangedFileAsksFirst()
    {
        QFETCH(bool, overwrite);
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("b.htm"), "pierwszy\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        QTest::keyClicks(app.control(0), "moj ");
        // Changed without the watcher seeing it (as on a network disk): the keep answer is
        // not needed, the save itself finds the change.
        app.prompts.answers = {QMessageBox::No, overwrite ? QMessageBox::Yes : QMessageBox::No};
        rewrite(file, "drugi, dłuższy\r\n");
        QVERIFY(waitForQuestions(app, 1)); // keep the edits
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(app.prompts.askedTexts.size(), 2);
        QVERIFY(app.prompts.askedTexts.at(1).startsWith(QStringLiteral("Uwaga|Plik „%1” został zmieniony").arg(file)));
        QCOMPARE(app.prompts.askedDefaults.at(1), QMessageBox::No);
        QCOMPARE(MainWindowFixture::readFile(file),
                 overwrite ? QByteArray("moj pierwszy\r\n") : QByteArray("drugi, dłuższy\r\n"));
        QCOMPARE(app.document(0)->isModified(), !overwrite);
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    void severalFilesMakeOneQuestion()
    {
        MainWindowFixture app;
        const QString a = app.writeFile(QStringLiteral("a.htm"), "a\r\n");
        const QString b = app.writeFile(QStringLiteral("b.htm"), "b\r\n");
        const QString c = app.writeFile(QStringLiteral("c.htm"), "c\r\n");
        for (const QString &file : {a, b, c})
            QVERIFY(app.window().openDocument(file));
        app.focusDocument(1);
        QTest::keyClicks(app.control(1), "zmiana ");
        // Yes loads the unmodified ones again, the modified one keeps its edits.
        app.prompts.answers = {QMessageBox::Yes};
        rewrite(a, "A\r\n");
        rewrite(b, "B\r\n");
        rewrite(c, "C\r\n");
        QVERIFY(waitForQuestions(app, 1));
        const QString asked = app.prompts.askedTexts.at(0);
        QVERIFY(asked.contains(a) && asked.contains(b) && asked.contains(c));
        QVERIFY(asked.contains(QStringLiteral("%1 (niezapisane zmiany)").arg(b)));
        QCOMPARE(textOf(app, 0), QStringLiteral("A"));
        QCOMPARE(textOf(app, 1), QStringLiteral("zmiana b"));
        QCOMPARE(textOf(app, 2), QStringLiteral("C"));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    void ownSavesAndTouchesAskNothing()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("własny.htm"), "tekst\r\n");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(app.control(0), Qt::Key_X);
            save(app);
        }
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("xxxtekst\r\n"));
        // Another program rewrites the same bytes (a new time, the same contents).
        QTest::qWait(20);
        rewrite(file, "xxxtekst\r\n");
        activateWindow(app);
        QTest::qWait(800);
        QVERIFY(app.prompts.askedTexts.isEmpty());
        QVERIFY(app.prompts.toldTexts.isEmpty());
        // And the next save does not ask either.
        QTest::keyClick(app.control(0), Qt::Key_Y);
        save(app);
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("xxxytekst\r\n"));
        QVERIFY(app.prompts.askedTexts.isEmpty());
    }
};

VYN_TEST_MAIN(TestDiskChanges)
#include "test_diskchanges.moc"
