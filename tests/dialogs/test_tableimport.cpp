// Importing delimited text into a table design, reading and writing the import field's text
// files, and the design's rearranging operations.
#include "TestMain.h"

#include "dialogs/TableImport.h"
#include "encoding/PlainTextFile.h"

#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace table;

namespace {

// The design's cells as rows joined by "|" and cells by ",", every column written.
QString cellsOf(const TableTexts &texts)
{
    QStringList rows;
    // Both counts come from the design itself, so short rows show trailing commas for their
    // padding. Nothing is escaped: a comma or bar inside a cell looks like a boundary, and a
    // single empty cell prints the same empty string as no cells at all.
    for (int row = 0; row < texts.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < texts.columnCount(); ++column)
            cells << texts.text(column, row).toString();
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

// A spreadsheet's export as it lands on disk: a header and Polish text, a quoted field
// holding the separator, an empty field, CR LF line ends.
QByteArray exportedSheet(char separator)
{
    QByteArray sheet = "Miasto;Województwo;Ludność\r\n"
                       "Łódź;łódzkie;\"655 279\"\r\n"
                       "Gdańsk;pomorskie;\r\n"
                       "\"Zielona Góra; miasto\";lubuskie;139 819\r\n";
    // Every semicolon changes, including the one inside the quoted town name, so the sheet splits
    // at the same places with either separator and one expected string serves both.
    sheet.replace(';', separator);
    return sheet;
}

// Quotation marks mean nothing: the quoted separator splits the field.
const QString ExportedCells = QStringLiteral("Miasto,Województwo,Ludność,|Łódź,łódzkie,\"655 279\",|Gdańsk,pomorskie,,|"
                                             "\"Zielona Góra,miasto\",lubuskie,139 819");

// The same export in Windows-1250, written byte by byte.
QByteArray inWindows1250(QByteArray utf8)
{
    // The keys are the letters' two-byte UTF-8 sequences, each swapped for one byte. A new letter
    // in the exported sheet needs an entry here and in the ISO-8859-2 table, or its UTF-8 bytes
    // would stay among the single-byte ones.
    const std::pair<const char *, char> letters[] = {{"ó", '\xF3'}, {"ć", '\xE6'}, {"ś", '\x9C'}, {"Ł", '\xA3'},
                                                     {"ł", '\xB3'}, {"ń", '\xF1'}, {"ź", '\x9F'}, {"ż", '\xBF'}};
    for (const auto &[letter, byte] : letters)
        utf8.replace(letter, QByteArray(1, byte));
    return utf8;
}

// The same export in ISO-8859-2, which differs from Windows-1250 in ś and ź.
QByteArray inIso88592(QByteArray utf8)
{
    // ISO-8859-2 keeps 0x80 to 0x9F for control codes, so ś and ź sit at 0xB6 and 0xBC, which
    // Windows-1250 reads as ¶ and Ľ.
    const std::pair<const char *, char> letters[] = {{"ó", '\xF3'}, {"ć", '\xE6'}, {"ś", '\xB6'}, {"Ł", '\xA3'},
                                                     {"ł", '\xB3'}, {"ń", '\xF1'}, {"ź", '\xBC'}, {"ż", '\xBF'}};
    for (const auto &[letter, byte] : letters)
        utf8.replace(letter, QByteArray(1, byte));
    return utf8;
}

// The same export in UTF-16 with its byte-order mark, in either byte order.
QByteArray inUtf16(const QByteArray &utf8, bool littleEndian)
{
    QByteArray bytes;
    // The mark goes through the same byte split as the text, so it comes out as FF FE or FE FF to
    // match the order chosen. Ł, U+0141, becomes 41 01 in little-endian order and 01 41 in
    // big-endian.
    for (const QChar unit : QChar(0xFEFF) + QString::fromUtf8(utf8)) {
        const char high = char(unit.unicode() >> 8), low = char(unit.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

// Returns the path, or a null string if the file can't be opened or takes fewer bytes than given.
// The local QFile closes on return, so the bytes are flushed before a caller reads them. The
// caller must keep the folder object alive, since its destructor removes the directory.
QString writtenFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Runs work() in a child process as an ordinary user (nobody); its exit code is the result.
int asOrdinaryUser(const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        const gid_t nogroup = 65534;
        const uid_t nobody = 65534;
        // The order matters: once the user id is given up, the process may no longer change its
        // groups. Setting the real, effective and saved ids together leaves no way back. These
        // calls need root; without it the child ends with 99 and the calling test fails.
        if (setgroups(0, nullptr) != 0 || setresgid(nogroup, nogroup, nogroup) != 0
            || setresuid(nobody, nobody, nobody) != 0)
            _exit(99);
        // _exit ends the child here, without exit handlers or a second flush of output buffers
        // copied from the parent. Returning instead would let the child carry on with the rest of
        // the test run. The result must fit in 0 to 255 and stay clear of 98 and 99.
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 98 stands for a child that did not exit normally, for instance one killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, and QFETCH picks up that row's
// values by column name. The import tests compare whole designs through cellsOf, so one string
// checks texts, order and padding together.
class TestTableImport : public QObject {
    Q_OBJECT
private slots:
    void separators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("cells");
        // A separator closes a field rather than opening the next one, so the last one here leaves
        // two columns, not three.
        QTest::newRow("separator at the end adds no field") << "a;b;" << ";" << true << "a,b";
        QTest::newRow("two separators in a row") << "a;;b" << ";" << true << "a,,b";
        QTest::newRow("separator at the start") << ";a" << ";" << true << ",a";
        QTest::newRow("a lone separator") << ";" << ";" << true << "";
        QTest::newRow("separator inside quotes still splits") << "\"a;b\";c" << ";" << true << "\"a,b\",c";
        // The widest line sets the column count, here 2. The blank line is therefore padded to ","
        // and the last line to "c,".
        QTest::newRow("empty line is an empty row") << "a;b\n\nc" << ";" << true << "a,b|,|c,";
        // CR LF counts as one break, a lone CR or LF as one each, and the break at the very end
        // adds no fifth row.
        QTest::newRow("line breaks of every kind") << "a\r\nb\rc\nd\r\n" << "," << true << "a|b|c|d";
        QTest::newRow("shorter lines leave cells empty") << "x\ty\tz\r\n1\t2" << "\t" << true << "x,y,z|1,2,";
        // Only the full two-character separator splits. The single bar belongs to the second cell,
        // "b|c", and is not a row boundary in the expected string.
        QTest::newRow("several characters") << "a||b|c" << "||" << true << "a,b|c";
        QTest::newRow("empty separator keeps lines whole") << "a;b\nc" << "" << true << "a;b|c";
        QTest::newRow("comma") << "1,5;2" << "," << true << "1,5;2";
        QTest::newRow("trimming on") << " a ; b \t" << ";" << true << "a,b";
        QTest::newRow("trimming off") << " a ; b \t" << ";" << false << " a , b \t";
        // This row and the next rule out QString::trimmed(), which would leave U+0001 and U+001F
        // in place and strip the no-break spaces.
        QTest::newRow("trimming: controls go, inner spaces stay") << "\x01 a  b \x1f;c" << ";" << true << "a  b,c";
        QTest::newRow("trimming keeps no-break spaces") << QString::fromUtf8("\u00a01 234\u00a0;c") << ";" << true
                                                          << QString::fromUtf8("\u00a01 234\u00a0,c");
        QTest::newRow("empty text") << "" << "\t" << true << "";
    }
    void separators()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, trim);
        QFETCH(QString, cells);
        QCOMPARE(cellsOf(importData(text, separator, trim)), cells);
    }

    void countsAreHeldTo32000()
    {
        QString text;
        // Five lines more than the limit. Rows count from 0, so the last one kept is r31999, which
        // shows that the surplus is dropped from the end. The literal ties the test to a MaxCount
        // of 32000.
        for (int i = 0; i < MaxCount + 5; ++i)
            text += QStringLiteral("r%1\n").arg(i);
        TableTexts tall = importData(text, QStringLiteral(";"), true);
        QCOMPARE(tall.rowCount(), MaxCount);
        QCOMPARE(tall.text(0, MaxCount - 1), QStringLiteral("r31999"));

        const TableTexts wide = importData(QStringLiteral("a;").repeated(MaxCount + 5), QStringLiteral(";"), true);
        QCOMPARE(wide.columnCount(), MaxCount);
        QCOMPARE(wide.rowCount(), 1);
        QCOMPARE(wide.text(MaxCount - 1, 0), QStringLiteral("a"));
    }

    void exportedSheetsKeepTheirLetters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::newRow("CSV, UTF-8") << exportedSheet(';') << ";";
        // The mark must be consumed by the decoding; left in, it would become part of the first
        // cell and "Miasto" would no longer match.
        QTest::newRow("CSV, UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + exportedSheet(';') << ";";
        QTest::newRow("CSV, Windows-1250") << inWindows1250(exportedSheet(';')) << ";";
        QTest::newRow("TSV, UTF-8") << exportedSheet('\t') << "\t";
        QTest::newRow("TSV, Windows-1250") << inWindows1250(exportedSheet('\t')) << "\t";
        QTest::newRow("CSV, ISO-8859-2") << inIso88592(exportedSheet(';')) << ";";
        QTest::newRow("CSV, UTF-16 LE") << inUtf16(exportedSheet(';'), true) << ";";
        QTest::newRow("TSV, UTF-16 BE") << inUtf16(exportedSheet('\t'), false) << "\t";
    }
    void exportedSheetsKeepTheirLetters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QTemporaryDir folder;
        const QString path = writtenFile(folder, QStringLiteral("arkusz.csv"), bytes);
        QString text;
        QString error;
        QVERIFY2(ReadPlainTextFile(path, 1 << 20, &text, &error), qPrintable(error));
        // The Zielona Góra line splits into four fields, so every row has four columns. The Gdańsk
        // line gives only two, as its last separator adds none, and ends in two commas. Trimming
        // removes the space before "miasto".
        QCOMPARE(cellsOf(importData(text, separator, true)), ExportedCells);
    }

    // Short texts in which few bytes tell the code pages apart.
    void eightBitTextsInTheLikelierCodePage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // 0xB1 is ą in ISO-8859-2 and ± in Windows-1250; with no other evidence the letter is
        // expected to win.
        QTest::newRow("ISO-8859-2 ą alone") << QByteArray("\xB1") << "ą";
        // The d is written as \x64 because a hex escape takes in all hex digits that follow, so
        // "\xF3d" would be read as one oversized character.
        QTest::newRow("ISO-8859-2 Łódź") << QByteArray("\xA3\xF3\x64\xBC") << "Łódź";
        QTest::newRow("Windows-1250 Łódź") << QByteArray("\xA3\xF3\x64\x9F") << "Łódź";
        QTest::newRow("ISO-8859-2 Śląsk") << QByteArray("\xA6l\xB1sk") << "Śląsk";
        QTest::newRow("Windows-1250 Śląsk") << QByteArray("\x8Cl\xB9sk") << "Śląsk";
        // 0x84, 0x94 and 0x96 are punctuation in Windows-1250 but control codes in ISO-8859-2.
        // They settle the code page for the whole text, so 0xB1 reads as ± here.
        QTest::newRow("Windows-1250 quotes and dash") << QByteArray("\x84tak\x94 \x96 \xB1") << "„tak” – ±";
        // These three bytes mean the same letters in both code pages, so either choice gives this
        // text.
        QTest::newRow("nothing tells them apart") << QByteArray("\xF3\xB3\xA3") << "ółŁ";
    }
    void eightBitTextsInTheLikelierCodePage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodePlainText(bytes).value_or(QStringLiteral("<not text>")), text);
    }

    void unreadableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("largest");
        // The explicit length is needed because the literal holds NUL bytes; without it the array
        // would stop after the first four. The same goes for the UTF-16 rows below.
        QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0abc", 9) << qint64(1000);
        QTest::newRow("too large") << QByteArray(2000, 'a') << qint64(1000);
        QTest::newRow("UTF-16 without byte-order mark") << QByteArray("a\0b\0", 4) << qint64(1000);
        // The literal is split so that the "a" is not taken as another hex digit of \xFE. After
        // the mark come the units U+0061 and U+0000, and the second causes the refusal.
        QTest::newRow("UTF-16 holding a NUL") << QByteArray("\xFF\xFE" "a\0\0\0", 6) << qint64(1000);
    }
    void unreadableFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, largest);
        QTemporaryDir folder;
        const QString path = writtenFile(folder, QStringLiteral("dane"), bytes);
        // The marker text proves that a failed read leaves the caller's string alone instead of
        // clearing or partly filling it.
        QString text = QStringLiteral("untouched");
        QString error;
        QVERIFY(!ReadPlainTextFile(path, largest, &text, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(text, QStringLiteral("untouched"));
    }

    // A FIFO or a device chosen as the text file is refused at once, never read.
    void filesThatAreNoRegularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "dane.csv" << "To nie jest zwykły plik, lecz potok (FIFO).";
        QTest::newRow("endless device") << "/dev/zero" << "To nie jest zwykły plik, lecz urządzenie.";
    }
    void filesThatAreNoRegularFilesAreRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("dane.csv"));
        // The FIFO has no writer, so an ordinary blocking open for reading would hang the test
        // rather than fail it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString text = QStringLiteral("untouched");
        QString error;
        // absoluteFilePath places "dane.csv" in the temporary folder but returns "/dev/zero"
        // unchanged, as that path is already absolute.
        QVERIFY(!ReadPlainTextFile(QDir(folder.path()).absoluteFilePath(name), 1 << 20, &text, &error));
        QTEST(error, "reason");
        QCOMPARE(text, QStringLiteral("untouched"));
    }

    void writesUtf8WithCrLfAfterEveryLine()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dane.txt"));
        QString error;
        // Covers four cases: a lone LF becomes CR LF, an existing CR LF is not doubled, a blank
        // line survives, and the last line gains the break it lacked.
        QVERIFY2(WritePlainTextFile(path, QStringLiteral("Łódź\tżółw\na;b\r\n\nc"), &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Łódź\tżółw\r\na;b\r\n\r\nc\r\n"));
    }

    // An ordinary user can neither read a file of another's nor write into a folder of
    // another's; the file there stays as it was.
    void permissionFaults()
    {
        QTemporaryDir folder;
        const QString secret = writtenFile(folder, QStringLiteral("tajne.txt"), "a;b\r\n");
        QVERIFY(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // Others may list and enter the folder but not write to it. The child can thus reach the
        // file, and its read is refused by the file's own mode, not by the folder's.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                         | QFileDevice::ExeOther | QFileDevice::ReadOther));
        // Checks inside the child would not reach the parent's test log, so each failed step has
        // its own exit code: 1 for reading, 2 for overwriting, 3 for creating a new file.
        const int result = asOrdinaryUser([&secret]() {
            QString text;
            QString error;
            if (ReadPlainTextFile(secret, 1 << 20, &text, &error) || error.isEmpty())
                return 1;
            if (WritePlainTextFile(secret, QStringLiteral("x"), &error) || error.isEmpty())
                return 2;
            const QString fresh = QFileInfo(secret).absolutePath() + QStringLiteral("/nowy.txt");
            if (WritePlainTextFile(fresh, QStringLiteral("x"), &error) || error.isEmpty() || QFile::exists(fresh))
                return 3;
            return 0;
        });
        QCOMPARE(result, 0);
        // Only the child gave up its rights, so the parent can still open the file and confirm its
        // bytes are unchanged.
        QFile file(secret);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("a;b\r\n"));
    }

    void rearranging_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("cells");
        // The source is a,b,c over d,e and one empty cell. That gap moves like any other cell: it
        // leads the second row here and ends the third row after transposing.
        QTest::newRow("reverse columns") << "reverseColumns" << "c,b,a|,e,d";
        QTest::newRow("reverse rows") << "reverseRows" << "d,e,|a,b,c";
        QTest::newRow("transpose") << "transpose" << "a,d|b,e|c,";
        QTest::newRow("move the first row down") << "moveRow 0 1" << "d,e,|a,b,c";
        QTest::newRow("move the last column first") << "moveColumn 2 0" << "c,a,b|,d,e";
        // The second number is the index the column has after the move: a goes from 0 to 1 and b
        // slides to 0.
        QTest::newRow("move the first column to the middle") << "moveColumn 0 1" << "b,a,c|e,d,";
    }
    void rearranging()
    {
        QFETCH(QString, operation);
        QFETCH(QString, cells);
        TableTexts texts = importData(QStringLiteral("a,b,c\nd,e"), QStringLiteral(","), true);
        const TableTexts original = texts;
        const QStringList words = operation.split(QLatin1Char(' '));
        auto run = [&]() {
            if (words[0] == QLatin1String("reverseColumns"))
                texts.reverseColumns();
            else if (words[0] == QLatin1String("reverseRows"))
                texts.reverseRows();
            else if (words[0] == QLatin1String("transpose"))
                texts.transpose();
            else if (words[0] == QLatin1String("moveRow"))
                texts.moveRow(words[1].toInt(), words[2].toInt());
            else
                texts.moveColumn(words[1].toInt(), words[2].toInt());
        };
        run();
        QCOMPARE(cellsOf(texts), cells);
        // Moves are left out because repeating one need not undo it: moving column 2 to 0 twice
        // turns a,b,c into c,a,b and then b,c,a.
        if (!operation.startsWith(QLatin1String("move"))) {
            // Reversing or transposing twice restores the texts exactly.
            run();
            QCOMPARE(cellsOf(texts), cellsOf(original));
            QCOMPARE(texts.columnCount(), original.columnCount());
        }
    }

    void textsBeyondLoweredCountsComeBackUntilRearranged()
    {
        TableTexts texts = importData(QStringLiteral("a,b\nc,d"), QStringLiteral(","), true);
        // Lowering the counts only hides b, c and d; raising them again must bring all three back.
        texts.setRowCount(1);
        texts.setColumnCount(1);
        texts.setRowCount(2);
        texts.setColumnCount(2);
        QCOMPARE(cellsOf(texts), QStringLiteral("a,b|c,d"));
        texts.setRowCount(1);
        // Rearranging drops what is hidden at that moment. With only a,b in view the reversal
        // gives b,a, and the second row returns empty instead of as d,c.
        texts.reverseColumns();
        texts.setRowCount(2);
        QCOMPARE(cellsOf(texts), QStringLiteral("b,a|,"));
    }
};

// The class is declared in a source file, so the moc output has to be included here, after the
// class, to supply its meta-object code.
VYN_TEST_MAIN(TestTableImport)
#include "test_tableimport.moc"
