// The outside checkers as the program wraps them: the mark-up check with its Polish
// messages, and a spelling dictionary in its own encoding with the user's words.

#include "TestMain.h"

#include "DictionaryFixture.h"
#include "integration/PageMarkupCheck.h"
#include "integration/SpellingDictionary.h"
#include "integration/TidyMessageTexts.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A small dictionary in ISO-8859-2, as the Polish one is stored.
void writeDictionary(const QString &folder, const QString &name, const QStringList &words)
{
    QVERIFY(writeTestDictionary(folder, name, words));
}

const PageProblem *findProblem(const PageCheckResult &result, const QByteArray &code)
{
    for (const PageProblem &problem : result.problems)
        if (problem.code == code)
            return &problem;
    return nullptr;
}

// A problem points into its result, which must outlive it.
const PageProblem *findProblem(const PageCheckResult &&, const QByteArray &) = delete;

} // namespace

class TestPageCheckers : public QObject {
    Q_OBJECT

private slots:
    void markupProblemsHavePlaceAndPolishText();
    void columnsCountCharactersWithTabsExpanded_data();
    void columnsCountCharactersWithTabsExpanded();
    void aLongListIsCutButCountedWhole();
    void messagesWithoutPolishTextStayAsGiven();
    void polishTextsTakeTheirArguments_data();
    void polishTextsTakeTheirArguments();
    void dictionaryReadsItsOwnEncoding();
    void addedWordsAreKeptForTheNextLoad();
    void ignoredWordsCountAsRightUntilTheEnd();
    void missingDictionaryIsRefusedWithAReason();
};

void TestPageCheckers::markupProblemsHavePlaceAndPolishText()
{
    const QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
                            "<p>Ala <b>ma kota</p>\r\n<img src=\"a.png\">\r\n<foo>x</foo>\r\n</body></html>\r\n";
    const PageCheckResult result = checkPageMarkup(page, 4);
    const PageProblem *missingAlt = findProblem(result, "MISSING_ATTRIBUTE");
    QVERIFY(missingAlt);
    QCOMPARE(missingAlt->line, 4);
    QCOMPARE(missingAlt->column, 1);
    QCOMPARE(missingAlt->kind, PageProblem::Kind::Warning);
    QCOMPARE(missingAlt->message, QStringLiteral("<img> nie ma atrybutu „alt”"));
    const PageProblem *unknown = findProblem(result, "UNKNOWN_ELEMENT");
    QVERIFY(unknown);
    QCOMPARE(unknown->kind, PageProblem::Kind::Error);
    QCOMPARE(unknown->line, 5);
    QCOMPARE(unknown->message, QStringLiteral("nieznany element <foo>"));
    QVERIFY(result.errors >= 1);
    QVERIFY(result.warnings >= 1);
    // Messages about the whole document, with no place to go to, are left out.
    for (const PageProblem &problem : result.problems)
        QVERIFY2(problem.line >= 1 && problem.column >= 1, problem.code.constData());
}

void TestPageCheckers::columnsCountCharactersWithTabsExpanded_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("column");

    QTest::newRow("plain") << QByteArray("abc<img src=x>") << 4 << 4;
    QTest::newRow("Polish letters count once") << QByteArray("żółć<img src=x>") << 4 << 5;
    QTest::newRow("tab of four") << QByteArray("\t<img src=x>") << 4 << 5;
    QTest::newRow("tab after text") << QByteArray("ab\t<img src=x>") << 4 << 5;
    QTest::newRow("tab of eight") << QByteArray("ab\t<img src=x>") << 8 << 9;
}

void TestPageCheckers::columnsCountCharactersWithTabsExpanded()
{
    QFETCH(QByteArray, line);
    QFETCH(int, tabWidth);
    QFETCH(int, column);
    const QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n" + line + "\r\n</body></html>\r\n";
    const PageCheckResult result = checkPageMarkup(page, tabWidth);
    const PageProblem *missingAlt = findProblem(result, "MISSING_ATTRIBUTE");
    QVERIFY(missingAlt);
    QCOMPARE(missingAlt->line, 3);
    QCOMPARE(missingAlt->column, column);
}

void TestPageCheckers::aLongListIsCutButCountedWhole()
{
    QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";
    for (int i = 0; i < 50; ++i)
        page += "<img src=\"a.png\">\r\n";
    page += "</body></html>\r\n";
    const PageCheckResult result = checkPageMarkup(page, 4, 10);
    QCOMPARE(result.problems.size(), 10);
    QCOMPARE(result.warnings, 50);
}

void TestPageCheckers::messagesWithoutPolishTextStayAsGiven()
{
    // A code the table does not know keeps the checker's own text.
    const QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
                            "<table summary=\"x\"><tr><td>1</td></tr></table>\r\n</body></html>\r\n";
    const PageCheckResult result = checkPageMarkup(page, 4);
    const PageProblem *summary = findProblem(result, "BAD_SUMMARY_HTML5");
    QVERIFY(summary);
    QCOMPARE(summary->message, QStringLiteral("The summary attribute on the <table> element is obsolete in HTML5"));
    QCOMPARE(summary->line, 3);
}

void TestPageCheckers::polishTextsTakeTheirArguments_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");

    QTest::newRow("two arguments") << QByteArray("MISSING_ENDTAG_BEFORE") << QStringList{"table", "</body>"}
                                   << "brak </table> przed </body>";
    QTest::newRow("arguments out of order") << QByteArray("REPEATED_ATTRIBUTE") << QStringList{"<p>", "a", "class"}
                                            << "<p>: powtórzony atrybut „class” (wartość „a” pominięta)";
    QTest::newRow("an argument holding a placeholder stays as it is")
        << QByteArray("UNKNOWN_ENTITY") << QStringList{"&%2"} << "znak & bez zapisu &amp; albo nieznana encja „&%2”";
    QTest::newRow("too few arguments: no Polish text") << QByteArray("MISSING_ENDTAG_BEFORE") << QStringList{"table"}
                                                       << "";
    QTest::newRow("unknown code") << QByteArray("SOMETHING_NEW") << QStringList{} << "";
}

void TestPageCheckers::polishTextsTakeTheirArguments()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QCOMPARE(polishTidyMessage(code, arguments), text);
}

void TestPageCheckers::dictionaryReadsItsOwnEncoding()
{
    QTemporaryDir folder;
    writeDictionary(folder.path(), QStringLiteral("pl_PL"), {"kot", "żółw", "źdźbło"});
    QString error;
    const auto dictionary = SpellingDictionary::load(folder.filePath("pl_PL.aff"), folder.filePath("pl_PL.dic"),
                                                     folder.filePath("słowa.dic"), &error);
    QVERIFY2(dictionary, qPrintable(error));
    QVERIFY(dictionary->isCorrect(QStringLiteral("kot")));
    QVERIFY(dictionary->isCorrect(QStringLiteral("żółw")));
    QVERIFY(dictionary->isCorrect(QStringLiteral("źdźbło")));
    QVERIFY(!dictionary->isCorrect(QStringLiteral("zolw")));
    // A letter the dictionary's encoding cannot hold makes no word of it.
    QVERIFY(!dictionary->isCorrect(QStringLiteral("naïve")));
    QVERIFY(dictionary->suggestions(QStringLiteral("żółww")).contains(QStringLiteral("żółw")));
    QVERIFY(dictionary->suggestions(QStringLiteral("kott")).contains(QStringLiteral("kot")));
    QVERIFY(dictionary->suggestions(QStringLiteral("naïve")).isEmpty());
}

void TestPageCheckers::addedWordsAreKeptForTheNextLoad()
{
    QTemporaryDir folder;
    writeDictionary(folder.path(), QStringLiteral("pl_PL"), {"kot"});
    const QString userWords = folder.filePath("vyn/slownik-pl_PL.dic"); // the folder is made
    auto dictionary = SpellingDictionary::load(folder.filePath("pl_PL.aff"), folder.filePath("pl_PL.dic"), userWords, nullptr);
    QVERIFY(dictionary);
    QVERIFY(!dictionary->isCorrect(QStringLiteral("Gżegżółka")));
    QString error;
    QVERIFY2(dictionary->addWord(QStringLiteral("Gżegżółka"), &error), qPrintable(error));
    QVERIFY(dictionary->isCorrect(QStringLiteral("Gżegżółka")));
    QVERIFY(dictionary->addWord(QStringLiteral("wiki"), &error));
    QVERIFY(dictionary->addWord(QStringLiteral("wiki"), &error)); // once in the file
    QFile file(userWords);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Gżegżółka\nwiki\n"));
    dictionary = SpellingDictionary::load(folder.filePath("pl_PL.aff"), folder.filePath("pl_PL.dic"), userWords, nullptr);
    QVERIFY(dictionary->isCorrect(QStringLiteral("Gżegżółka")));
    QVERIFY(dictionary->isCorrect(QStringLiteral("wiki")));
}

void TestPageCheckers::ignoredWordsCountAsRightUntilTheEnd()
{
    QTemporaryDir folder;
    writeDictionary(folder.path(), QStringLiteral("pl_PL"), {"kot"});
    const QString userWords = folder.filePath("slownik-pl_PL.dic");
    auto dictionary = SpellingDictionary::load(folder.filePath("pl_PL.aff"), folder.filePath("pl_PL.dic"), userWords, nullptr);
    QVERIFY(!dictionary->isCorrect(QStringLiteral("Vyn")));
    dictionary->ignoreWord(QStringLiteral("Vyn"));
    QVERIFY(dictionary->isCorrect(QStringLiteral("Vyn")));
    QVERIFY(!QFile::exists(userWords));
    dictionary = SpellingDictionary::load(folder.filePath("pl_PL.aff"), folder.filePath("pl_PL.dic"), userWords, nullptr);
    QVERIFY(!dictionary->isCorrect(QStringLiteral("Vyn")));
}

void TestPageCheckers::missingDictionaryIsRefusedWithAReason()
{
    QTemporaryDir folder;
    QString error;
    QVERIFY(!SpellingDictionary::load(folder.filePath("pl_PL.aff"), folder.filePath("pl_PL.dic"),
                                      folder.filePath("w.dic"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Nie można odczytać pliku słownika")), qPrintable(error));
}

VYN_TEST_MAIN(TestPageCheckers)
#include "test_pagecheckers.moc"
