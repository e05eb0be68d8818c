// Characters a code page cannot hold: counting them, writing them as numeric character
// references, and the question asked before saving.

#include "encoding/CharacterReferences.h"
#include "encoding/SaveEncodingQuestion.h"

#include "ScriptedPrompts.h"
#include "TestMain.h"

namespace {

// A stand-in for ISO-8859-2: Latin-1-range letters it has plus the Polish letters; no
// typographic quotes, no euro sign.
bool testIsoHolds(char32_t c)
{
    static const std::u32string held = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüÄÖÜß\u00A0";
    return held.find(c) != std::u32string::npos;
}

bool holdsEverything(char32_t) { return true; }

} // namespace

class TestCharacterReferences : public QObject {
    Q_OBJECT
private slots:
    void writesReferences_data();
    void writesReferences();
    void loneSurrogatesAreNeverHeld();
    void asksBeforeSaving_data();
    void asksBeforeSaving();
};

void TestCharacterReferences::writesReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("first");

    QTest::newRow("nothing to replace") << QStringLiteral("Zażółć gęślą jaźń\r\n<p>ÄÖÜß</p>")
                                        << QStringLiteral("Zażółć gęślą jaźń\r\n<p>ÄÖÜß</p>") << 0 << 0u;
    QTest::newRow("BMP characters") << QStringLiteral("\u201EAla\u201D ma 5 \u20AC")
                                    << QStringLiteral("&#8222;Ala&#8221; ma 5 &#8364;") << 3 << 0x201Eu;
    QTest::newRow("astral character is one reference")
        << QStringLiteral("a\U0001F600b\U00020BB7") << QStringLiteral("a&#128512;b&#134071;") << 2 << 0x1F600u;
    QTest::newRow("held and unheld side by side")
        << QStringLiteral("ąж\u0436ę") << QStringLiteral("ą&#1078;&#1078;ę") << 2 << 0x436u;
    QTest::newRow("empty") << QString() << QString() << 0 << 0u;
}

void TestCharacterReferences::writesReferences()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(int, count);
    QFETCH(uint, first);

    const UnrepresentableCharacters found = findUnrepresentable(text, testIsoHolds);
    QCOMPARE(found.count, qsizetype(count));
    if (count > 0)
        QCOMPARE(uint(found.first), first);
    QCOMPARE(writeUnrepresentableAsReferences(text, testIsoHolds), written);
    // What was written now fits the code page.
    QCOMPARE(findUnrepresentable(written, testIsoHolds).count, qsizetype(0));
}

void TestCharacterReferences::loneSurrogatesAreNeverHeld()
{
    QString text = QStringLiteral("x");
    text.append(QChar(0xD83D)); // a high surrogate with nothing after it
    text.append(QStringLiteral("y"));
    text.append(QChar(0xDE00)); // a low surrogate alone
    QCOMPARE(findUnrepresentable(text, holdsEverything).count, qsizetype(2));
    QCOMPARE(writeUnrepresentableAsReferences(text, holdsEverything), QStringLiteral("x&#55357;y&#56832;"));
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
    const UnrepresentableCharacters found = findUnrepresentable(QStringLiteral("5 \u20AC, 7 \u20AC"), testIsoHolds);
    QCOMPARE(askWriteCharacterReferences(nullptr, QStringLiteral("index.html"), 1, found), writeReferences);
    QVERIFY(scripted.unexpected.isEmpty());
    QCOMPARE(scripted.askedTexts.size(), 1);
    QCOMPARE(scripted.askedDefaults, QList<QMessageBox::StandardButton>{QMessageBox::Yes});
    const QString asked = scripted.askedTexts.first();
    QVERIFY2(asked.startsWith(QStringLiteral("Vyn|Dokument \"index.html\"")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("ISO-8859-2")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("liczba znaków: 2")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("\u201E\u20AC\u201D (U+20AC)")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("(&#...;)")), qPrintable(asked));
}

VYN_TEST_MAIN(TestCharacterReferences)
#include "test_character_references.moc"
