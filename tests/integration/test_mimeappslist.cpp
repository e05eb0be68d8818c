// Adding Vyn to the HTML line of [Added Associations] in mimeapps.list, and the Exec value
// of its desktop entry.
#include "TestMain.h"

#include "integration/DesktopEntry.h"
#include "integration/MimeAppsList.h"

// The functions under test turn bytes or strings into new ones, so no file of the user is touched,
// and the exact comparison covers line breaks and blanks too.
class TestMimeAppsList : public QObject {
    Q_OBJECT
private slots:
    void addsTheAssociation_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // An empty list, as from a file that does not exist, gets the section and its line with no
        // blank line before them.
        QTest::newRow("no file") << QByteArray() << QByteArray("[Added Associations]\ntext/html=vyn.desktop;\n");
        // A missing section goes to the end: the unfinished last line first gets a break, then a
        // blank line follows. The new lines end in LF although the rest uses CR LF, and the
        // text/html line of the other section stays as it is.
        QTest::newRow("other sections kept, defaults untouched")
            << QByteArray("# mine\r\n[Default Applications]\r\ntext/html=firefox-esr.desktop\r\n\r\n[Removed Associations]\r\nimage/png=gimp.desktop;")
            << QByteArray("# mine\r\n[Default Applications]\r\ntext/html=firefox-esr.desktop\r\n\r\n[Removed Associations]\r\nimage/png=gimp.desktop;\n"
                          "\n[Added Associations]\ntext/html=vyn.desktop;\n");
        // The new name goes last, behind the programs already listed, and the blanks around the
        // equals sign survive.
        QTest::newRow("after the programs listed")
            << QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\ntext/html = firefox.desktop;kate.desktop;\n\n[X]\na=b\n")
            << QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\ntext/html = firefox.desktop;kate.desktop;vyn.desktop;\n\n[X]\na=b\n");
        // The blanks at the end of the line are dropped and the missing semicolon is supplied
        // before the name is added.
        QTest::newRow("list without final semicolon, CR LF kept")
            << QByteArray("[Added Associations]\r\ntext/html=firefox.desktop  \r\n")
            << QByteArray("[Added Associations]\r\ntext/html=firefox.desktop;vyn.desktop;\r\n");
        // The line belongs directly below text/css, ahead of the blank lines. The text/html entry
        // under the next heading must not be mistaken for the one to extend.
        QTest::newRow("new line after the section's last entry")
            << QByteArray("[Added Associations]\ntext/css=a.desktop;\n\n\n[Default Applications]\ntext/html=b.desktop;\n")
            << QByteArray("[Added Associations]\ntext/css=a.desktop;\ntext/html=vyn.desktop;\n\n\n[Default Applications]\ntext/html=b.desktop;\n");
        QTest::newRow("last line without a break")
            << QByteArray("[Added Associations]\ntext/css=a.desktop;")
            << QByteArray("[Added Associations]\ntext/css=a.desktop;\ntext/html=vyn.desktop;\n");
        QTest::newRow("empty section at the end")
            << QByteArray("[Added Associations]")
            << QByteArray("[Added Associations]\ntext/html=vyn.desktop;\n");
        // Names are compared whole between semicolons, so neither a longer ending nor a longer
        // beginning counts as a match, and the commented line is no entry.
        QTest::newRow("similar names are other programs")
            << QByteArray("[Added Associations]\ntext/html=vyn.desktop.old;myvyn.desktop;\n#text/html=vyn.desktop;\n")
            << QByteArray("[Added Associations]\ntext/html=vyn.desktop.old;myvyn.desktop;vyn.desktop;\n#text/html=vyn.desktop;\n");
    }
    void addsTheAssociation()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QCOMPARE(withAddedAssociation(before, "text/html", "vyn.desktop"), after);
        // A second registration changes nothing.
        QCOMPARE(withAddedAssociation(after, "text/html", "vyn.desktop"), after);
    }

    void registeredAlreadyLeavesTheBytes_data()
    {
        QTest::addColumn<QByteArray>("list");
        // Blanks around the name do not hide it, and the missing final semicolon is not supplied:
        // with nothing to add, the bytes come back unchanged.
        QTest::newRow("listed") << QByteArray("[Added Associations]\r\ntext/html=a.desktop; vyn.desktop ;b.desktop\r\n");
        // The heading may occur twice. Looking only into the first section would add a second,
        // needless entry.
        QTest::newRow("in a second section") << QByteArray("[Added Associations]\na=b\n[Added Associations]\ntext/html=vyn.desktop;");
    }
    void registeredAlreadyLeavesTheBytes()
    {
        QFETCH(QByteArray, list);
        QCOMPARE(withAddedAssociation(list, "text/html", "vyn.desktop"), list);
    }

    void execValueKeepsThePathOneArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        // The path is quoted even when it has no blanks, while %f, which stands for a single file,
        // must remain outside the quotes to be replaced.
        QTest::newRow("plain") << "/usr/bin/vyn" << "\"/usr/bin/vyn\" %f";
        QTest::newRow("blanks") << "/opt/Mój edytor/vyn" << "\"/opt/Mój edytor/vyn\" %f";
        // Two layers of escaping apply. Quoting puts a backslash before the quote, the dollar and
        // the backquote; the string rules of desktop entries then double that backslash, so $ is
        // stored as \\$.
        QTest::newRow("quote, dollar, backquote") << "/a\"b$c`d/vyn" << "\"/a\\\\\"b\\\\$c\\\\`d/vyn\" %f";
        // The same two layers turn one backslash into two and then into four.
        QTest::newRow("backslash") << "/a\\b/vyn" << "\"/a\\\\\\\\b/vyn\" %f";
        // A single percent sign would start a field code such as %f, so it is doubled.
        QTest::newRow("percent") << "/100%/vyn" << "\"/100%%/vyn\" %f";
        // Only the string rules apply to a line break: it becomes a backslash and an n, which
        // keeps the value on one line of the entry.
        QTest::newRow("line break") << "/a\nb/vyn" << "\"/a\\nb/vyn\" %f";
    }
    void execValueKeepsThePathOneArgument()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(desktopExecValue(path), exec);
    }

    void entryFillsBothExecLines()
    {
        const QByteArray entry = desktopEntryText(builtInDesktopEntryTemplate(), QStringLiteral("/opt/a b/vyn"));
        // The line breaks at both ends make each hit a complete line, so an Exec line with
        // anything before or after the value is not counted.
        QCOMPARE(entry.count("\nExec=\"/opt/a b/vyn\" %f\n"), 2);
        // An @ left over would be a placeholder that was not filled in; the path used here
        // contains none of its own.
        QVERIFY(!entry.contains('@'));
        QVERIFY(entry.contains("\nComment=Vyn - edytor HTML\n"));
        QVERIFY(entry.contains("\n[Desktop Action edit]\nName=Edytuj\n"));
    }
};

VYN_TEST_MAIN(TestMimeAppsList)
#include "test_mimeappslist.moc"
