// The INI reader and writer: profile-file parsing rules and in-place updates.
#include "app/IniFile.h"

#include "TestMain.h"

// The cases parse text with fromUtf8 and compare what the readers or toUtf8 give back, so the
// rules are checked in memory and no file on disk is involved.
class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void readingRules();
    void integerParsing_data();
    void integerParsing();
    void valuesSurviveARoundTrip_data();
    void valuesSurviveARoundTrip();
    void lineBreakInValueIsNotWritten();
    void updatesInPlaceAndKeepsTheRest();
    void newSectionsGoToTheEnd();
    void deleteKeyRemovesDuplicates();
};

void TestIniFile::readingRules()
{
    // One text holds the awkward cases together: a byte order mark, a comment with an equals sign,
    // blanks inside the section brackets and around a key, a key repeated in other case, and a
    // line without an equals sign in the middle of the file.
    const IniFile ini = IniFile::fromUtf8(
        "\xEF\xBB\xBF"
        "; a comment=with equals\r\n"
        "[ main ]\r\n"
        "  Width =  640  \r\n"
        "width=999\r\n"
        "Name=\"  padded  \"\r\n"
        "Path=/a=b;c\r\n"
        "Empty=\r\n"
        "no equals sign here\r\n"
        "[Other]\r\n"
        "Width=1\r\n");
    QCOMPARE(ini.readString("MAIN", "WIDTH", "x"), QStringLiteral("640")); // first of two wins
    QCOMPARE(ini.readInteger("Main", "Width", 0), 640);
    // The quotes are removed but the blanks inside them stay, unlike the bare 640 above, which is
    // trimmed.
    QCOMPARE(ini.readString("Main", "Name", "x"), QStringLiteral("  padded  "));
    // Only the first equals sign splits the line, and a semicolon inside a value does not start a
    // comment.
    QCOMPARE(ini.readString("Main", "Path", "x"), QStringLiteral("/a=b;c"));
    // A key with nothing after the equals sign counts as present, so it reads as an empty string
    // and not as the default.
    QVERIFY(ini.hasKey("Main", "Empty"));
    QCOMPARE(ini.readString("Main", "Empty", "x"), QString());
    QCOMPARE(ini.readString("Main", "Missing", "dflt"), QStringLiteral("dflt"));
    QCOMPARE(ini.readString("Nowhere", "Width", "dflt"), QStringLiteral("dflt"));
    QCOMPARE(ini.readInteger("Other", "Width", 0), 1);
    // The comment line contains an equals sign, so a reader that split it would store a key under
    // this name.
    QVERIFY(!ini.hasKey("Main", "; a comment"));
}

void TestIniFile::integerParsing_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");   // default 7
    QTest::addColumn<bool>("asBool");    // default true
    QTest::newRow("decimal") << QByteArray("42") << 42 << true;
    QTest::newRow("negative") << QByteArray("-3") << -3 << true;
    QTest::newRow("zero") << QByteArray("0") << 0 << false;
    QTest::newRow("blanks around") << QByteArray("  12 ") << 12 << true;
    QTest::newRow("any non-zero is true") << QByteArray("2") << 2 << true;
    QTest::newRow("word") << QByteArray("abc") << 7 << true;
    // The whole value has to be an integer: 12pt gives the default 7, not 12.
    QTest::newRow("trailing unit") << QByteArray("12pt") << 7 << true;
    QTest::newRow("decimal fraction") << QByteArray("1.5") << 7 << true;
    // Here an empty value does fall back to the default, although readString returns it as it is.
    QTest::newRow("empty") << QByteArray("") << 7 << true;
    // 99999999999 is above the int maximum of 2147483647 and gives the default, not a wrapped
    // number.
    QTest::newRow("out of range") << QByteArray("99999999999") << 7 << true;
    // Booleans follow the integer rule, so this word is not a number and the default true is
    // returned.
    QTest::newRow("Boolean word") << QByteArray("false") << 7 << true;
}

void TestIniFile::integerParsing()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    QFETCH(bool, asBool);
    const IniFile ini = IniFile::fromUtf8("[S]\nK=" + value + "\n");
    QCOMPARE(ini.readInteger("S", "K", 7), expected);
    QCOMPARE(ini.readBool("S", "K", true), asBool);
}

void TestIniFile::valuesSurviveARoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("Polish path") << QStringLiteral("/home/użytkownik/Źródła/żółć.html");
    QTest::newRow("backslashes and commas") << QStringLiteral("C:\\strony\\a,b.html");
    // The reader trims bare values, so these blanks survive only if the writer protects them.
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  plik.html ");
    // These quotes belong to the value and must come back, although the reader strips a pair
    // around a value.
    QTest::newRow("quoted") << QStringLiteral("\"quoted\"");
    QTest::newRow("single quoted") << QStringLiteral("'x'");
    QTest::newRow("equals and semicolon") << QStringLiteral("a=b;c");
    QTest::newRow("empty") << QString();
}

void TestIniFile::valuesSurviveARoundTrip()
{
    QFETCH(QString, value);
    IniFile ini;
    QVERIFY(ini.writeString("S", "K", value));
    // Parses the written text into a fresh object, so the value compared comes from the text and
    // not from what the first object holds.
    const IniFile back = IniFile::fromUtf8(ini.toUtf8());
    QCOMPARE(back.readString("S", "K", "default"), value);
}

// Written as it is, the value would add a line that reads back as a separate key, Width=5000. The
// write returns false and the old K line goes too, leaving just the section header.
void TestIniFile::lineBreakInValueIsNotWritten()
{
    IniFile ini = IniFile::fromUtf8("[S]\nK=old\n");
    QVERIFY(!ini.writeString("S", "K", QStringLiteral("a\nWidth=5000")));
    QCOMPARE(ini.toUtf8(), QByteArray("[S]\n"));
}

void TestIniFile::updatesInPlaceAndKeepsTheRest()
{
    IniFile ini = IniFile::fromUtf8("; hand-written note\n"
                                    "[Main]\n"
                                    "Top=1\n"
                                    "Custom=keep me\n"
                                    "\n"
                                    "[Other]\n"
                                    "X=1\n");
    // The key matches Top in spite of its case, and the line stays in place but takes the spelling
    // of the call: top=5.
    ini.writeInteger("Main", "top", 5);
    // A new key goes after the last entry of its section, ahead of the blank line that parts it
    // from the next one.
    ini.writeString("Main", "New", "v");
    ini.writeBool("Other", "Flag", false);
    QCOMPARE(ini.toUtf8(), QByteArray("; hand-written note\n"
                                      "[Main]\n"
                                      "top=5\n"
                                      "Custom=keep me\n"
                                      "New=v\n"
                                      "\n"
                                      "[Other]\n"
                                      "X=1\n"
                                      "Flag=0\n"));
}

void TestIniFile::newSectionsGoToTheEnd()
{
    IniFile ini;
    ini.writeInteger("Main", "Left", 3);
    ini.writeBool("Main", "Shown", true);
    ini.writeString("MRUFiles", "MRUFile1", "/a");
    QCOMPARE(ini.toUtf8(), QByteArray("[Main]\nLeft=3\nShown=1\n\n[MRUFiles]\nMRUFile1=/a\n"));
}

// Both K=1 and k=2 have to go: if only the first were removed, the second would become the value
// that is read. The K in section T stays.
void TestIniFile::deleteKeyRemovesDuplicates()
{
    IniFile ini = IniFile::fromUtf8("[S]\nK=1\nk=2\nL=3\n[T]\nK=4\n");
    ini.deleteKey("S", "K");
    QVERIFY(!ini.hasKey("S", "K"));
    QCOMPARE(ini.readInteger("S", "L", 0), 3);
    QCOMPARE(ini.readInteger("T", "K", 0), 4);
    ini.deleteKey("Absent", "K"); // nothing to do
    QCOMPARE(ini.toUtf8(), QByteArray("[S]\nL=3\n[T]\nK=4\n"));
}

VYN_TEST_MAIN(TestIniFile)
#include "test_inifile.moc"
