// Search and replace in files on disk: every file read in its own code page, written back
// byte for byte apart from what was replaced, occurrences placed by line and column, and the
// files that cannot be done so refused with a reason.

#include "TestMain.h"
#include "editor/FileSearch.h"
#include "editor/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The two flags are set by position: case matching first, whole words second. AnyCase leaves both
// at their defaults, and the tests count on those being off, so a new member placed ahead of them
// would silently change what every search here asks for.
const TextMatchOptions AnyCase{};
const TextMatchOptions MatchCase{true, false};
const TextMatchOptions WholeWords{false, true};

// ISO-8859-2 and Windows-1250 bytes of the same Polish words.
const QByteArray IsoLodz = "\xA3\xF3""d\xBC";     // Łódź
// This differs from IsoLodz only in its last byte, since ź is 0xBC in one code page and 0x9F in
// the other. The literal is split before the d because d is a hex digit and would otherwise be
// taken into the \xF3 escape.
const QByteArray WinLodz = "\xA3\xF3""d\x9F";     // Łódź
const QByteArray IsoDeclaration = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-2\">";
const QByteArray WinDeclaration = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">";

// Creates missing parent folders first, because opening a QFile for writing doesn't make them. The
// file is closed when the helper returns, so a caller can read it at once. A failed QVERIFY leaves
// only this helper, and the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

} // namespace

// Most tests work on byte arrays held in memory, so code pages and line breaks are spelled out
// exactly. Only the last two touch the disk, each in its own QTemporaryDir that is removed when
// the test ends.
class TestFileSearch : public QObject {
    Q_OBJECT
private slots:
    // Replacing in a file changes the replaced bytes and nothing else, in every code page,
    // line-break style and with a byte-order mark.
    void replacesByteForByte_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("replaced");
        // The replacement goes in exactly as typed: ŁÓDŹ becomes Gdańsk, not GDAŃSK.
        QTest::newRow("utf-8, CR LF") << QByteArray("<p>Łódź i łódź</p>\r\n<p>ŁÓDŹ</p>\r\n") << QStringLiteral("łódź")
                                      << QStringLiteral("Gdańsk")
                                      << QByteArray("<p>Gdańsk i Gdańsk</p>\r\n<p>Gdańsk</p>\r\n") << 3;
        QTest::newRow("utf-8, LF, byte-order mark, no final break")
            << QByteArray("\xEF\xBB\xBFz\xC5\xBC\n\xC5\xBC\nkot") << QStringLiteral("ż") << QStringLiteral("rz")
            << QByteArray("\xEF\xBB\xBFzrz\nrz\nkot") << 2;
        QTest::newRow("mixed line breaks kept") << QByteArray("a\r\nb\nc\rkot\n") << QStringLiteral("kot")
                                                << QStringLiteral("pies") << QByteArray("a\r\nb\nc\rpies\n") << 1;
        // The needle is found only if the bytes are read in the declared code page, where 0xBC is
        // ź. Żół is then written as AF F3 B3, while the ą (0xB1) after it stays as it was.
        QTest::newRow("iso-8859-2") << IsoDeclaration + "\r\n" + IsoLodz + " \xB1\r\n" << QStringLiteral("łódź")
                                    << QStringLiteral("Żółw")
                                    << IsoDeclaration + "\r\n\xAF\xF3\xB3w \xB1\r\n" << 1;
        QTest::newRow("windows-1250") << WinDeclaration + "\n" + WinLodz + " \xB9\n" << QStringLiteral("ą")
                                      << QStringLiteral("ś") << WinDeclaration + "\n" + WinLodz + " \x9C\n" << 1;
        // 0x9C and 0xB9 are continuation bytes with no lead byte, so this can't be UTF-8, and no
        // code page is declared. Both must come through unchanged between the two replacements.
        QTest::newRow("undeclared 8-bit read as windows-1250")
            << QByteArray("kot \x9C\xB9 kot\r\n") << QStringLiteral("kot") << QStringLiteral("pies")
            << QByteArray("pies \x9C\xB9 pies\r\n") << 2;
        QTest::newRow("whole words by default off") << QByteArray("kotek kot") << QStringLiteral("kot")
                                                    << QStringLiteral("X") << QByteArray("Xek X") << 2;
        // Finding nothing is not a refusal: the input bytes come back with an empty reason,
        // whereas a refusal gives empty bytes and a reason.
        QTest::newRow("nothing found: bytes as they were") << QByteArray("a\nb") << QStringLiteral("c")
                                                           << QStringLiteral("d") << QByteArray("a\nb") << 0;
    }
    // Passes no chooser, so every occurrence is replaced. The closing search is skipped when
    // nothing was replaced or the file already held the replacement in UTF-8, as those hits would
    // prove nothing.
    void replacesByteForByte()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, needle);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, expected);
        QFETCH(int, replaced);
        const FileReplacement result = replaceInFileBytes(file, needle, replacement, AnyCase);
        QCOMPARE(result.reason, QString());
        QCOMPARE(result.replaced, replaced);
        QCOMPARE(result.bytes, expected);
        // Searching the result for the replacement finds every replaced occurrence again.
        if (replaced > 0 && !file.contains(replacement.toUtf8()))
            QVERIFY(searchFileBytes(result.bytes, replacement, MatchCase).matches.size() >= replaced);
    }

    // The chooser is offered every occurrence and its answer decides that one alone. Lines and
    // columns count from 1, so the second kot of "kot kot" is at column 5.
    void replacesOnlyTheChosenOccurrences()
    {
        const QByteArray file = "kot\r\nkot kot\r\n";
        int asked = 0;
        const FileReplacement result = replaceInFileBytes(file, QStringLiteral("kot"), QStringLiteral("pies"),
                                                          MatchCase, [&](const FileMatch &match) {
                                                              ++asked;
                                                              return match.line == 2 && match.column == 5;
                                                          });
        // One call per occurrence, including the two turned down; asking again in a second pass
        // would give 6.
        QCOMPARE(asked, 3);
        QCOMPARE(result.replaced, 1);
        QCOMPARE(result.bytes, QByteArray("kot\r\nkot pies\r\n"));
    }

    void refusesWhatCannotBeWrittenExactly()
    {
        // A character that ISO-8859-2 has no byte for.
        const QByteArray iso = IsoDeclaration + "\r\nkot\r\n";
        // The 5 and the space could be written, but one character without a byte is enough to
        // refuse the whole file, with nothing replaced.
        FileReplacement result = replaceInFileBytes(iso, QStringLiteral("kot"), QStringLiteral("5 €"), AnyCase);
        QCOMPARE(result.replaced, 0);
        QVERIFY(result.bytes.isEmpty());
        // Ties the test to the Polish wording of the message, so rewording the reason means
        // changing this line too.
        QVERIFY(result.reason.contains(QStringLiteral("strona kodowa")));
        // Declared UTF-8 that is not: its stray bytes would be written differently.
        const QByteArray broken = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\nkot \xB1\r\n";
        // The replacement is plain ASCII, so the refusal comes from the file's own stray 0xB1 and
        // not from what is being written.
        result = replaceInFileBytes(broken, QStringLiteral("kot"), QStringLiteral("pies"), AnyCase);
        QVERIFY(result.bytes.isEmpty());
        QVERIFY(!result.reason.isEmpty());
    }

    void placesOccurrencesByLineAndColumn()
    {
        const QByteArray file = "<p>Zażółć</p>\n\tgęślą <b>JAŹŃ</b> jaźń\r\nostatni";
        const FileSearchResult found = searchFileBytes(file, QStringLiteral("jaźń"), AnyCase);
        QCOMPARE(found.outcome, FileSearchResult::Outcome::Searched);
        QCOMPARE(found.matches.size(), 2);
        QCOMPARE(found.matches.at(0).line, 2);
        // Columns count characters, with the tab as one: tab 1, gęślą 2 to 6, space 7, <b> 8 to
        // 10, so J is at 11. Counting UTF-8 bytes would give 14.
        QCOMPARE(found.matches.at(0).column, 11);
        QCOMPARE(found.matches.at(0).lineText, QStringLiteral("\tgęślą <b>JAŹŃ</b> jaźń"));
        // inLineStart is an index into lineText and counts from 0, unlike column: here it is 10
        // for column 11.
        QCOMPARE(found.matches.at(0).lineText.mid(found.matches.at(0).inLineStart, found.matches.at(0).inLineLength),
                 QStringLiteral("JAŹŃ"));
        QCOMPARE(found.matches.at(1).column, 20);
        QCOMPARE(searchFileBytes(file, QStringLiteral("jaźń"), MatchCase).matches.size(), 1);
        // Whole words as the editor judges them: a tag's name is a word, "źń" inside one is not.
        QCOMPARE(searchFileBytes(file, QStringLiteral("b"), WholeWords).matches.size(), 2);
        QCOMPARE(searchFileBytes(file, QStringLiteral("źń"), WholeWords).matches.size(), 0);
        // An ISO-8859-2 file is searched as its text.
        const FileSearchResult iso = searchFileBytes(IsoDeclaration + "\r\n" + IsoLodz, QStringLiteral("ŁÓDŹ"), AnyCase);
        QCOMPARE(iso.matches.size(), 1);
        QCOMPARE(iso.matches.at(0).line, 2);
    }

    void passesOverBinaryLargeAndUnreadableFiles()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("obraz.htm"));
        // The length is given because the text holds NUL bytes, at which the constructor would
        // otherwise stop: 6 for GIF89a, 2 NULs and 3 for kot make 11. The .htm name and the kot
        // inside must not save the file from being judged binary.
        writeFile(picture, QByteArray("GIF89a\0\0kot", 11));
        QCOMPARE(searchFile(picture, QStringLiteral("kot"), AnyCase).outcome, FileSearchResult::Outcome::Binary);
        const QString large = dir.filePath(QStringLiteral("duzy.htm"));
        {
            QFile out(large);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // One byte over the limit, made by growing the file rather than writing the content.
            // The inner block closes it before it is searched.
            QVERIFY(out.resize(LargestSearchedFile + 1));
        }
        QCOMPARE(searchFile(large, QStringLiteral("kot"), AnyCase).outcome, FileSearchResult::Outcome::TooLarge);
        const FileSearchResult missing = searchFile(dir.filePath(QStringLiteral("brak.htm")), QStringLiteral("kot"), AnyCase);
        QCOMPARE(missing.outcome, FileSearchResult::Outcome::Unreadable);
        QVERIFY(!missing.reason.isEmpty());
    }

    void listsTheFilesOfAFolder()
    {
        // Semicolons and commas both separate patterns, spaces around them are trimmed and empty
        // entries dropped.
        QCOMPARE(fileNamePatterns(QStringLiteral(" *.htm;*.html ;; *.css, *.js")),
                 QStringList({"*.htm", "*.html", "*.css", "*.js"}));
        QTemporaryDir dir;
        for (const char *name : {"a.htm", "B.HTML", "c.txt", "sub/d.css", "sub/deeper/e.js", ".ukryty/f.htm"})
            writeFile(dir.filePath(QString::fromLatin1(name)), "x");
        // A folder whose name fits *.htm must not be listed as a file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
        // A link back up is not followed.
        QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("sub/petla"))));
        const QStringList patterns = fileNamePatterns(QStringLiteral("*.htm;*.html;*.css;*.js"));
        // Strips the temporary folder's path, which differs from run to run, so that results can
        // be compared with fixed names.
        const auto relative = [&](const QStringList &files) {
            QStringList names;
            for (const QString &file : files)
                names << QDir(dir.path()).relativeFilePath(file);
            return names;
        };
        // B.HTML shows that patterns ignore case, while the order is by character code: capital B
        // comes before small a.
        QCOMPARE(relative(filesInFolder(dir.path(), patterns, false)), QStringList({"B.HTML", "a.htm"}));
        // Subfolders are entered, hidden ones too, and the whole list is sorted by path: the dot
        // of .ukryty sorts before letters, and sub/d.css before sub/deeper.
        QCOMPARE(relative(filesInFolder(dir.path(), patterns, true)),
                 QStringList({".ukryty/f.htm", "B.HTML", "a.htm", "sub/d.css", "sub/deeper/e.js"}));
        // A folder that doesn't exist gives an empty list.
        QCOMPARE(filesInFolder(dir.filePath(QStringLiteral("brak")), patterns, true), QStringList());
    }
};

VYN_TEST_MAIN(TestFileSearch)
#include "test_filesearch.moc"
