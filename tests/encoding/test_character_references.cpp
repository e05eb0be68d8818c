// Characters a code page cannot hold: finding them, writing them as numeric character
// references when a document is encoded, and the question asked before saving.

#include "editor/DocumentCodePage.h"
#include "encoding/CharacterReferences.h"
#include "encoding/CodePages.h"
#include "dialogs/SaveEncodingQuestion.h"

#include "ScriptedPrompts.h"
#include "TestMain.h"

// Checks that the search and the encoder count the same characters a code page lacks, that these
// are written as decimal references when asked for, and that the question before saving names
// them. Each data row feeds one UTF-8 text to findUnrepresentable and to encodeDocumentText, so
// the two cannot drift apart unnoticed. The second test hands a search result to the question and
// reads back from ScriptedPrompts what was asked; the answer has to be queued before the question
// is put. Code pages are numbered 0 for Windows-1250, 1 for ISO-8859-2 and 2 for UTF-8.
class TestCharacterReferences : public QObject {
    Q_OBJECT
private slots:
    void findsAndWritesReferences_data();
    void findsAndWritesReferences();
    void asksBeforeSaving_data();
    void asksBeforeSaving();
};

void TestCharacterReferences::findsAndWritesReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("written"); // the file's bytes after agreeing to references
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("first");

    // The expected bytes end in a line break though the text has none: with a default TextLayout
    // the encoder closes the last line.
    QTest::newRow("nothing to replace") << QStringLiteral("Zażółć\r\nŠťúô") << 1
                                        << QByteArray("Za\xBF\xF3\xB3\xE6\r\n\xA9\xBB\xFA\xF4\r\n") << 0 << 0u;
    QTest::newRow("BMP characters") << QStringLiteral("\u201EAla\u201D ma 5 \u20AC") << 1
                                    << QByteArray("&#8222;Ala&#8221; ma 5 &#8364;\r\n") << 3 << 0x201Eu;
    // The literal is split after \x84 because a hex escape takes in all hex digits that follow,
    // and the A of Ala is one.
    QTest::newRow("Windows-1250 holds the quotes and the euro")
        << QStringLiteral("\u201EAla\u201D ma 5 \u20AC") << 0 << QByteArray("\x84" "Ala\x94 ma 5 \x80\r\n") << 0 << 0u;
    // In a QString each of these is a surrogate pair, yet the count is 2, not 4, and 0x1F600
    // becomes the single reference 128512.
    QTest::newRow("astral character is one reference")
        << QStringLiteral("a\U0001F600b\U00020BB7") << 0 << QByteArray("a&#128512;b&#134071;\r\n") << 2 << 0x1F600u;
    // Occurrences are counted, not distinct characters: the same letter twice gives 2.
    QTest::newRow("Cyrillic between Polish letters")
        << QStringLiteral("ąжжę") << 0 << QByteArray("\xB9&#1078;&#1078;\xEA\r\n") << 2 << 0x436u;
    QTest::newRow("UTF-8 holds everything") << QStringLiteral("ж\U0001F600") << 2
                                            << QByteArray("\xD0\xB6\xF0\x9F\x98\x80\r\n") << 0 << 0u;
}

void TestCharacterReferences::findsAndWritesReferences()
{
    QFETCH(QString, text);
    QFETCH(int, codePage);
    QFETCH(QByteArray, written);
    QFETCH(int, count);
    QFETCH(uint, first);

    const QByteArray utf8 = text.toUtf8();
    const UnrepresentableCharacters found = findUnrepresentable(utf8, codePage);
    QCOMPARE(found.count, qsizetype(count));
    // With nothing found there is no first character to compare.
    if (count > 0)
        QCOMPARE(uint(found.first), first);

    // The encoder counts the same characters, and writes them as references when asked.
    const TextLayout layout;
    QCOMPARE(encodeDocumentText(utf8, layout, codePage, false, false).unencodable, qsizetype(count));
    QCOMPARE(encodeDocumentText(utf8, layout, codePage, true, false).bytes, written);
}

void TestCharacterReferences::asksBeforeSaving_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("writeReferences");
    QTest::newRow("yes writes references") << QMessageBox::Yes << true;
    QTest::newRow("cancel cancels the save") << QMessageBox::Cancel << false;
}

void TestCharacterReferences::asksBeforeSaving()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, writeReferences);

    ScriptedPrompts scripted;
    scripted.answers.push_back(answer);
    const UnrepresentableCharacters found = findUnrepresentable(QStringLiteral("5 \u20AC, 7 \u20AC").toUtf8(), 1);
    QCOMPARE(askWriteCharacterReferences(nullptr, QStringLiteral("index.html"), 1, found), writeReferences);
    QVERIFY(scripted.unexpected.isEmpty());
    QCOMPARE(scripted.askedTexts.size(), 1);
    QCOMPARE(scripted.askedDefaults, QList<QMessageBox::StandardButton>{QMessageBox::Yes});
    const QString asked = scripted.askedTexts.first();
    QVERIFY2(asked.startsWith(QStringLiteral("Vyn|Dokument \u201Eindex.html\u201D")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("stronie kodowej ISO-8859-2")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("liczba znaków: 2")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("\u201E\u20AC\u201D (U+20AC)")), qPrintable(asked));
    // The text holds only euro signs, which would be &#8364;, so the sample in the question is not
    // built from the character found.
    QVERIFY2(asked.contains(QStringLiteral("(np. &#8222;)")), qPrintable(asked));
}

VYN_TEST_MAIN(TestCharacterReferences)
#include "test_character_references.moc"
