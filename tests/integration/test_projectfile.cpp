// Project files as bytes: which names are projects, how a list is written and read back.

#include "TestMain.h"
#include "integration/ProjectFile.h"

// The tests go both ways between a list of names and its bytes, without touching a disk.
class TestProjectFile : public QObject {
    Q_OBJECT
private slots:
    // The extension counts in any case, but only as the last one of the file name itself: ".vyn"
    // in the middle of a name or in a folder's name does not make a project.
    void projectNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("project");
        QTest::newRow("lower") << "/dom/strona.vyn" << true;
        QTest::newRow("mixed") << "/dom/strona.Vyn" << true;
        QTest::newRow("upper") << "/dom/STRONA.VYN" << true;
        QTest::newRow("other extension") << "/dom/strona.vyn.htm" << false;
        QTest::newRow("no extension") << "/dom/vyn" << false;
        QTest::newRow("dot in folder") << "/dom.vyn/strona" << false;
    }
    void projectNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, project);
        QCOMPARE(isProjectFileName(name), project);
    }

    void writtenAsUtf8WithCrLfAfterEveryLine()
    {
        const QStringList names = {QStringLiteral("/dom/zażółć gęślą jaźń.htm"), QStringLiteral("/dom/日本語 🙂.css")};
        const QByteArray bytes = projectFileBytes(names);
        // The expected bytes are spelled out, so the test holds the encoding itself and not just a
        // matching pair of writer and reader. The smiley takes four bytes in UTF-8 and two code
        // units in a QString.
        QCOMPARE(bytes, QByteArray("/dom/za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84.htm\r\n"
                                   "/dom/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x99\x82.css\r\n"));
        QCOMPARE(projectFileNames(bytes), names);
        // An empty list gives no bytes at all, not a lone line end.
        QCOMPARE(projectFileBytes({}), QByteArray());
    }

    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("LF only") << QByteArray("/a.htm\n/b.htm\n") << QStringList{"/a.htm", "/b.htm"};
        // The last name counts even without a line end after it.
        QTest::newRow("CR only") << QByteArray("/a.htm\r/b.htm") << QStringList{"/a.htm", "/b.htm"};
        // Three line ends make three entries. Empty lines are kept here, and passing over them is
        // left to whoever opens the names.
        QTest::newRow("trailing empty lines") << QByteArray("/a.htm\r\n\r\n\r\n") << QStringList{"/a.htm", "", ""};
        // The mark is dropped; left in, it would become part of the first name and the file would
        // not be found.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF/a.htm\r\n") << QStringList{"/a.htm"};
        // Bytes that are not UTF-8 are read in Windows-1250: no listed name is dropped.
        QTest::newRow("Windows-1250") << QByteArray("/dom/\xBF\xF3\xB3\xE6.htm\r\n/dom/\x8C\x9C.htm\r\n")
                                      << QStringList{QStringLiteral("/dom/żółć.htm"), QStringLiteral("/dom/Śś.htm")};
        // No bytes mean no entries, not one empty name.
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(projectFileNames(bytes), names);
    }

    // A line end inside a name would be read back as the end of an entry: "/dom/a\n/etc/passwd"
    // would return as two names. Either of CR and LF is enough to refuse it, while blanks are
    // fine.
    void nameWithLineBreakDoesNotFitALine()
    {
        QVERIFY(fitsProjectLine(QStringLiteral("/dom/a b.htm")));
        QVERIFY(!fitsProjectLine(QStringLiteral("/dom/a\n/etc/passwd")));
        QVERIFY(!fitsProjectLine(QStringLiteral("/dom/a\rb")));
    }
};

VYN_TEST_MAIN(TestProjectFile)
#include "test_projectfile.moc"
