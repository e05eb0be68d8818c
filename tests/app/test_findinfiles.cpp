// Find and replace in files through the real window: Ctrl+Shift+F and Ctrl+Shift+H, the
// dialogs, the results panel (Enter opens the file at the occurrence), files in all three
// code pages written back byte for byte, a document open in a tab changed in its editor as
// one undoable step, a file that cannot be written named while the others are done.

#include "DialogScript.h"
#include "MainWindowFixture.h"
#include "TestMain.h"
#include "UnprivilegedStep.h"

#include "app/FindInFiles.h"
#include "app/IdleUpdates.h"
#include "editor/EditorWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using Sci = QsciScintillaBase;

const QByteArray IsoDeclaration = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-2\">";
const QByteArray WinDeclaration = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">";

// A small site: pages in UTF-8 (LF), ISO-8859-2 (CR LF) and Windows-1250 (CR LF, in a
// subfolder), a style sheet, a picture whose bytes hold the word, and a text file that the
// patterns leave out.
struct Site {
    explicit Site(MainWindowFixture &app) : app(app)
    {
        QVERIFY(QDir(app.folder.path()).mkpath(QStringLiteral("strona/dzial")));
        app.writeFile(QStringLiteral("strona/index.html"), "<p>Łódź to miasto.</p>\n<p>łódź na rzece</p>\n");
        app.writeFile(QStringLiteral("strona/iso.htm"), IsoDeclaration + "\r\n<p>\xA3\xF3" "d\xBC \xB1</p>\r\n");
        app.writeFile(QStringLiteral("strona/dzial/win.htm"), WinDeclaration + "\r\n<p>\xA3\xF3" "d\x9F \xB9</p>\r\n");
        app.writeFile(QStringLiteral("strona/styl.css"), "/* Łódź */\r\nbody { color: red }\r\n");
        app.writeFile(QStringLiteral("strona/obraz.htm"), QByteArray("GIF89a\0\0\xC5\x81\xC3\xB3" "d\xC5\xBA", 16));
        app.writeFile(QStringLiteral("strona/notatki.txt"), "Łódź");
    }
    QString folder() const { return app.path(QStringLiteral("strona")); }
    MainWindowFixture &app;
};

// Fills the dialog as the user would and presses the named button.
Answer fillAndPress(const QString &text, const QString &folder, const char *button,
                    const QString &replacement = {}, bool matchCase = false)
{
    return [=](QDialog &dialog) {
        fillField(dialog, "searchTextBox", text);
        fillField(dialog, "replaceTextBox", replacement);
        fillField(dialog, "folderField", folder);
        findControl<QCheckBox>(dialog, "matchCaseBox")->setChecked(matchCase);
        findControl<QPushButton>(dialog, button)->click();
        return dialog.result();
    };
}

QStringList listedFiles(const QTreeWidget *list, const QString &folder)
{
    QStringList files;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        files << QDir(folder).relativeFilePath(list->topLevelItem(i)->toolTip(0));
    files.sort();
    return files;
}

void pressKeys(MainWindowFixture &app, Qt::Key key)
{
    IdleUpdates::runNow(); // the commands' enable rules, as the idle window runs them
    QWidget *target = app.documentCount() > 0 ? static_cast<QWidget *>(app.control(app.currentTab()))
                                              : static_cast<QWidget *>(&app.window());
    QTest::keyClick(target, key, Qt::ControlModifier | Qt::ShiftModifier);
    app.window().findInFiles()->waitForSearch();
    MainWindowFixture::settle();
}

} // namespace

class TestFindInFiles : public QObject {
    Q_OBJECT
public:
    // replaceInFolder <folder>: "łódź" replaced with "Żółw" in the folder through Ctrl+Shift+H
    // and "Zamień wszystkie"; prints what the program told the user.
    static int unprivilegedStep(const QString &step, const QStringList &arguments)
    {
        if (step != QLatin1String("replaceInFolder") || arguments.isEmpty())
            return 2;
        MainWindowFixture app;
        app.prompts.dialogs.push_back(fillAndPress(QStringLiteral("łódź"), arguments.at(0), "replaceAllButton",
                                                   QStringLiteral("Żółw")));
        app.prompts.answers = {QMessageBox::Yes};
        pressKeys(app, Qt::Key_H);
        for (const QString &text : std::as_const(app.prompts.toldTexts))
            reportFromStep(text);
        return app.prompts.unexpected.isEmpty() ? 0 : 3;
    }

private slots:
    void findsInEveryCodePageAndOpensTheOccurrence()
    {
        MainWindowFixture app;
        const Site site(app);
        app.prompts.dialogs.push_back(afterChecks(
            [&](QDialog &dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Znajdź w plikach"));
                QCOMPARE(fieldText(dialog, "patternsBox"), QStringLiteral("*.htm;*.html;*.php;*.css;*.js;*.xml"));
            },
            fillAndPress(QStringLiteral("ŁÓDŹ"), site.folder(), "findButton")));
        pressKeys(app, Qt::Key_F);
        QVERIFY(app.prompts.unexpected.isEmpty());

        FindResultsPanel *panel = app.window().findInFiles()->panel();
        QVERIFY(panel->isVisible());
        QCOMPARE(listedFiles(panel->list(), site.folder()),
                 QStringList({"dzial/win.htm", "index.html", "iso.htm", "styl.css"}));
        const QString heading = panel->findChild<QLabel *>(QStringLiteral("findResultsHeading"))->text();
        QVERIFY2(heading.contains(QStringLiteral("wystąpienia: 5, pliki z wystąpieniami: 4, przeszukane pliki: 5")), qPrintable(heading));
        QVERIFY2(heading.contains(QStringLiteral("binarne: 1")), qPrintable(heading));

        // Enter on the ISO page's occurrence opens it with the occurrence selected.
        QTreeWidgetItem *isoFile = nullptr;
        for (int i = 0; i < panel->list()->topLevelItemCount(); ++i)
            if (panel->list()->topLevelItem(i)->toolTip(0).endsWith(QStringLiteral("iso.htm")))
                isoFile = panel->list()->topLevelItem(i);
        QVERIFY(isoFile);
        QCOMPARE(isoFile->child(0)->text(0), QStringLiteral("2: <p>Łódź ą</p>"));
        panel->list()->setCurrentItem(isoFile->child(0));
        QTest::keyClick(panel->list(), Qt::Key_Return);
        MainWindowFixture::settle();
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.document(0)->fileName(), app.path(QStringLiteral("strona/iso.htm")));
        EditorWidget *editor = app.control(0);
        QCOMPARE(editor->selectedText(), QStringLiteral("Łódź"));
    }

    void listsFilesInTheirOrderWhateverCoreSearchedThem()
    {
        // More files than are searched at once: the list still follows the files' order.
        MainWindowFixture app;
        QVERIFY(QDir(app.folder.path()).mkpath(QStringLiteral("strona")));
        QStringList expected;
        for (int i = 0; i < 300; ++i) {
            const QString name = QStringLiteral("strona/p%1.html").arg(i, 3, 10, QLatin1Char('0'));
            const bool holdsWord = i % 7 == 3;
            app.writeFile(name, holdsWord ? QByteArray("<p>Żółw</p>\n") : QByteArray("<p>nic</p>\n").repeated(1 + i % 50));
            if (holdsWord)
                expected << name.mid(7);
        }
        app.prompts.dialogs.push_back(fillAndPress(QStringLiteral("żółw"), app.path(QStringLiteral("strona")), "findButton"));
        pressKeys(app, Qt::Key_F);
        const QTreeWidget *list = app.window().findInFiles()->panel()->list();
        QStringList listed;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << QFileInfo(list->topLevelItem(i)->toolTip(0)).fileName();
        QCOMPARE(listed, expected);
        const QString heading = app.window().findInFiles()->panel()->findChild<QLabel *>(QStringLiteral("findResultsHeading"))->text();
        QVERIFY2(heading.contains(QStringLiteral("przeszukane pliki: 300")), qPrintable(heading));
    }

    void replacesAllByteForByteAndInOpenTabs()
    {
        MainWindowFixture app;
        const Site site(app);
        // A page declared UTF-8 whose bytes are not: it cannot be written without changing
        // other bytes, so it is named and left alone, and the others are done.
        const QByteArray brokenBytes = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\nŁódź \xB1\r\n";
        const QString broken = app.writeFile(QStringLiteral("strona/zepsuta.htm"), brokenBytes);
        // The UTF-8 page is open in a tab, with a change not yet saved.
        QVERIFY(app.window().openDocument(app.path(QStringLiteral("strona/index.html"))));
        app.focusDocument(0);
        QTest::keyClicks(app.control(0), "x");

        app.prompts.dialogs.push_back(fillAndPress(QStringLiteral("łódź"), site.folder(), "replaceAllButton",
                                                   QStringLiteral("Żółw")));
        app.prompts.answers = {QMessageBox::Yes};
        pressKeys(app, Qt::Key_H);
        QVERIFY2(app.prompts.unexpected.isEmpty(), qPrintable(app.prompts.unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(app.prompts.askedTexts.size(), 1);
        QVERIFY2(app.prompts.askedTexts.at(0).contains(QStringLiteral("wystąpienia: 6, pliki: 5")),
                 qPrintable(app.prompts.askedTexts.at(0)));

        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/iso.htm"))),
                 IsoDeclaration + "\r\n<p>\xAF\xF3\xB3w \xB1</p>\r\n");
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/dzial/win.htm"))),
                 WinDeclaration + "\r\n<p>\xAF\xF3\xB3w \xB9</p>\r\n");
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/styl.css"))),
                 QByteArray("/* Żółw */\r\nbody { color: red }\r\n"));
        QCOMPARE(MainWindowFixture::readFile(broken), brokenBytes);
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/notatki.txt"))), QByteArray("Łódź"));
        // The open page: changed in its editor, not on disk; one undo takes the replacing back.
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/index.html"))),
                 QByteArray("<p>Łódź to miasto.</p>\n<p>łódź na rzece</p>\n"));
        QCOMPARE(app.control(0)->text(), QStringLiteral("x<p>Żółw to miasto.</p>\r\n<p>Żółw na rzece</p>"));
        QVERIFY(app.trigger(QStringLiteral("actEditUndo")));
        QCOMPARE(app.control(0)->text(), QStringLiteral("x<p>Łódź to miasto.</p>\r\n<p>łódź na rzece</p>"));

        QCOMPARE(app.prompts.toldTexts.size(), 1);
        const QString report = app.prompts.toldTexts.at(0);
        QVERIFY2(report.contains(QStringLiteral("Zamienione wystąpienia: 5, zmienione pliki: 4.")), qPrintable(report));
        QVERIFY2(report.contains(QDir::toNativeSeparators(broken)), qPrintable(report));
    }

    void namesAFileItMayNotWriteAndChangesTheOthers()
    {
        // As an ordinary user: a read-only page is named with the reason and left as it was;
        // a writable page in a read-only folder is written in place, the others as usual.
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("strona"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/zablokowany")));
        const QByteArray page = "<p>Łódź</p>\n";
        for (const char *name : {"a.htm", "b.htm", "zablokowany/c.htm"}) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(page) == page.size());
        }
        QVERIFY(handToUnprivilegedUser(base.path()));
        constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/b.htm"), ReadOnly));
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/zablokowany"), ReadOnly));

        const UnprivilegedRun run = runUnprivilegedStep(QStringLiteral("replaceInFolder"), {folder});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.output.contains(QStringLiteral("Zamienione wystąpienia: 2, zmienione pliki: 2.")), qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("b.htm – Brak prawa zapisu do tego pliku.")), qPrintable(run.output));
        QCOMPARE(MainWindowFixture::readFile(folder + QStringLiteral("/a.htm")), QByteArray("<p>Żółw</p>\n"));
        QCOMPARE(MainWindowFixture::readFile(folder + QStringLiteral("/zablokowany/c.htm")), QByteArray("<p>Żółw</p>\n"));
        QCOMPARE(MainWindowFixture::readFile(folder + QStringLiteral("/b.htm")), page);
    }

    void replacesWithAQuestionForEachOccurrence()
    {
        MainWindowFixture app;
        const Site site(app);
        // Tak, Nie, then Tak na wszystkie for the rest.
        app.prompts.dialogs.push_back(fillAndPress(QStringLiteral("Łódź"), site.folder(), "replaceWithQuestionsButton",
                                                   QStringLiteral("Kraków"), true));
        QStringList asked;
        for (int answer : {2, 3, 4})
            app.prompts.dialogs.push_back([&asked, answer](QDialog &question) {
                asked << findControl<QLabel>(question, "questionLabel")->text();
                return answer;
            });
        pressKeys(app, Qt::Key_H);
        QVERIFY2(app.prompts.unexpected.isEmpty(), qPrintable(app.prompts.unexpected.join(QLatin1Char('\n'))));
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(0), QStringLiteral("Zastąpić wystąpienie \"Łódź\" w pliku win.htm (wiersz 2)?"));
        QCOMPARE(asked.at(1), QStringLiteral("Zastąpić wystąpienie \"Łódź\" w pliku index.html (wiersz 1)?"));
        // In file order: dzial/win.htm replaced, index.html skipped, the rest all replaced.
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/dzial/win.htm"))),
                 WinDeclaration + "\r\n<p>Krak\xF3w \xB9</p>\r\n");
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/index.html"))),
                 QByteArray("<p>Łódź to miasto.</p>\n<p>łódź na rzece</p>\n"));
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/iso.htm"))),
                 IsoDeclaration + "\r\n<p>Krak\xF3w \xB1</p>\r\n");
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona/styl.css"))),
                 QByteArray("/* Kraków */\r\nbody { color: red }\r\n"));
    }
};

VYN_TEST_MAIN(TestFindInFiles)
#include "test_findinfiles.moc"
