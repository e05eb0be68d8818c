// Which files load again for each answer to the one question about changed files.
#include "TestMain.h"

#include "dialogs/DiskChangeQuestion.h"

// Puts a table of cases through two functions that share one list of changed files:
// diskChangeQuestion makes the text, the buttons and the default button from it, and filesToReload
// turns it and an answer into one flag for each file. Qt Test runs answers() once for each row of
// answers_data(). The answer comes from the row, so the case itself opens no message box.
class TestDiskChangeQuestion : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QList<bool>>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<bool>>("reloaded");
        QTest::addColumn<int>("defaultButton");
        // Kept as int because a row's values must have exactly the types of their columns; the
        // enumerators themselves would not match.
        const int yes = QMessageBox::Yes, no = QMessageBox::No, all = QMessageBox::YesToAll;
        QTest::newRow("one unmodified, yes") << QList<bool>{false} << yes << QList<bool>{true} << yes;
        QTest::newRow("one modified, yes") << QList<bool>{true} << yes << QList<bool>{true} << no;
        QTest::newRow("one modified, no") << QList<bool>{true} << no << QList<bool>{false} << no;
        // With both kinds present, Yes takes only the unmodified files, here the first and third;
        // Yes to All takes the modified ones too.
        QTest::newRow("mixed, yes") << QList<bool>{false, true, false} << yes << QList<bool>{true, false, true} << yes;
        QTest::newRow("mixed, yes to all") << QList<bool>{false, true} << all << QList<bool>{true, true} << yes;
        QTest::newRow("mixed, no") << QList<bool>{false, true} << no << QList<bool>{false, false} << yes;
        // With no unmodified file to take, Yes means the modified ones, and the default moves to
        // No, so that accepting the default reloads nothing.
        QTest::newRow("all modified, yes") << QList<bool>{true, true} << yes << QList<bool>{true, true} << no;
        QTest::newRow("question closed") << QList<bool>{false, false} << int(QMessageBox::Cancel)
                                         << QList<bool>{false, false} << yes;
    }
    void answers()
    {
        QFETCH(QList<bool>, modified);
        QFETCH(int, answer);
        QFETCH(QList<bool>, reloaded);
        QFETCH(int, defaultButton);
        QList<ChangedFile> files;
        for (qsizetype i = 0; i < modified.size(); ++i)
            files << ChangedFile{QStringLiteral("/strony/plik%1.htm").arg(i), modified.at(i)};
        const DiskQuestion question = diskChangeQuestion(files);
        QCOMPARE(int(question.defaultButton), defaultButton);
        QVERIFY(question.buttons.testFlag(QMessageBox::StandardButton(defaultButton)));
        // Yes to All is offered exactly when it means something other than Yes.
        QCOMPARE(question.buttons.testFlag(QMessageBox::YesToAll), modified.contains(true) && modified.contains(false));
        for (const ChangedFile &file : files)
            QVERIFY(question.text.contains(file.name));
        // The flags come back in the order of the files: flag i tells whether file i loads again.
        QCOMPARE(filesToReload(files, QMessageBox::StandardButton(answer)), reloaded);
    }
};

VYN_TEST_MAIN(TestDiskChangeQuestion)
#include "test_diskchangequestion.moc"
