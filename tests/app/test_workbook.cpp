// The main window driven as a user would: opening, naming, saving and closing documents.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/Commands.h"
#include "editor/EditorWidget.h"
#include "editor/HighlighterInfo.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <sys/stat.h>


// Builds a real main window in each test, triggers its actions by object name and reads back the
// tabs, documents, files and recorded messages. Dialogs are answered from queues in the fixture's
// prompts, so an answer has to be queued before the action that asks for it. Messages are recorded
// as title and text joined by a bar. Each test makes its own window and temporary folder, so
// numbering and open documents start afresh.
class TestWorkbook : public QObject {
    Q_OBJECT
private slots:

    void commandLineFilesOpenInOrder()
    {
        // The files need a folder of their own, since they must exist before the fixture that
        // opens them is built.
        QTemporaryDir dir;
        QStringList files;
        for (const char *name : {"a.htm", "b.css", "c.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x\r\n");
            files << f.fileName();
        }
        MainWindowFixture app(files);
        QCOMPARE(app.documentCount(), 3);
        QCOMPARE(app.tabTitle(0), QStringLiteral("a.htm"));
        QCOMPARE(app.tabTitle(1), QStringLiteral("b.css"));
        QCOMPARE(app.tabTitle(2), QStringLiteral("c.txt"));
        // Each opened file takes the focus, so the last one named ends up in front.
        QCOMPARE(app.currentTab(), 2);
        QCOMPARE(app.window().documents().count(), 3);
        // The document list keeps the same order as the tabs, and the name is the full path
        // although the tab shows only its last part.
        QCOMPARE(app.window().documents().at(0)->fileName(), files.at(0));
    }

    void noDocumentDisablesDocumentCommands()
    {
        MainWindowFixture app;
        QCOMPARE(app.documentCount(), 0);
        QVERIFY(!app.window().documents().active());
        // Every action here needs a document to work on. The name is also the failure message,
        // since one loop checks them all and the line alone would not tell which failed.
        for (const char *name : {"actFileSave", "actFileSaveAs", "actFileClose", "actFileCloseAll", "actFileSaveAll",
                                 "actEditCut", "actEditCopy", "actEditPaste", "actEditDelete", "actEditUndo",
                                 "actEditRedo", "actEditSelectAll", "actSearchFind", "actSearchFindNext",
                                 "actSearchFindPrev", "actSearchReplace", "hgHTML", "hgNone"})
            QVERIFY2(!app.isEnabled(QString::fromLatin1(name)), name);
        // These two stay enabled, or there would be no way out of the empty window.
        QVERIFY(app.isEnabled(QStringLiteral("actFileNew")));
        QVERIFY(app.isEnabled(QStringLiteral("actFileOpen")));
    }

    void openingAnOpenFileActivatesItsTab_data()
    {
        // How the open dialog names the file; "Index.htm" is open in the first tab.
        QTest::addColumn<QString>("name");
        // False means the name must open a third tab instead of returning to the first.
        QTest::addColumn<bool>("sameFile");
        QTest::newRow("same name") << "Index.htm" << true;
        QTest::newRow("with . and ..") << "./sub/../Index.htm" << true;
        QTest::newRow("symbolic link to the file") << "link.htm" << true;
        QTest::newRow("through a linked folder") << "linked/Index.htm" << true;
        // Needs a file system that tells letter case apart; otherwise the two files written below
        // would be one.
        QTest::newRow("other letter case is another file") << "INDEX.HTM" << false;
    }
    void openingAnOpenFileActivatesItsTab()
    {
        QFETCH(QString, name);
        QFETCH(bool, sameFile);
        MainWindowFixture app;
        const QString first = app.writeFile(QStringLiteral("Index.htm"), "<p>a</p>\r\n");
        // Differs from the first file only by its capital A, so the text shows which of the two
        // was read.
        app.writeFile(QStringLiteral("INDEX.HTM"), "<p>A</p>\r\n");
        const QString second = app.writeFile(QStringLiteral("other.htm"), "b\r\n");
        // The folder has to exist for the path "./sub/../Index.htm" to resolve.
        QVERIFY(QDir().mkpath(app.path(QStringLiteral("sub"))));
        QVERIFY(QFile::link(first, app.path(QStringLiteral("link.htm"))));
        // The link lies inside the folder it points to, so every file here also has a second path
        // through "linked".
        QVERIFY(QFile::link(app.folder.path(), app.path(QStringLiteral("linked"))));
        QVERIFY(app.window().openDocument(first));
        QVERIFY(app.window().openDocument(second));
        // The second tab must be in front first; otherwise finding tab 0 active later would prove
        // nothing.
        QCOMPARE(app.currentTab(), 1);

        app.prompts.openNames.push_back(app.path(name));
        QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
        if (sameFile) {
            QCOMPARE(app.documentCount(), 2);
            QCOMPARE(app.currentTab(), 0);
        } else {
            QCOMPARE(app.documentCount(), 3);
            QCOMPARE(app.currentTab(), 2);
            // The line break that ends the file is not part of the editor's text.
            QCOMPARE(app.control(2)->text(), QStringLiteral("<p>A</p>"));
        }
        // The dialog offers every supported type first.
        QCOMPARE(app.prompts.openRequests.size(), 1);
        QVERIFY(app.prompts.openRequests.at(0).filter.startsWith(QStringLiteral("Wszystkie obsługiwane (")));
        // Filters are counted from 1, so this selects the first entry, the one checked above.
        QCOMPARE(app.prompts.openRequests.at(0).filterIndex, 1);
    }

    // A new document takes the lowest free number, not the next higher one. Closing number 1 while
    // number 2 stays open frees 1 for the next document.
    void untitledNumbering()
    {
        MainWindowFixture app;
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        QCOMPARE(app.tabTitle(0), QStringLiteral("bez_nazwy1 (Win)"));
        QCOMPARE(app.tabTitle(1), QStringLiteral("bez_nazwy2 (Win)"));
        app.focusDocument(0);
        QVERIFY(app.trigger(QStringLiteral("actFileClose")));
        QCOMPARE(app.documentCount(), 1);
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        // Number 2 moved to tab 0 when the first tab closed, so the reused number 1 appears at
        // index 1.
        QCOMPARE(app.tabTitle(1), QStringLiteral("bez_nazwy1 (Win)"));
    }

    void fileOpenedInTheShownWindowKeepsNoUntitledNumber()
    {
        // Its tab is shown before the file is read, under a number it gives back.
        MainWindowFixture app;
        // The case depends on a window already on screen; files opened before it is shown would
        // not take this path.
        QVERIFY(app.window().isVisible());
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.htm"), "x\r\n")));
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        // Were the borrowed number kept by a.htm, this title would carry a 2.
        QCOMPARE(app.tabTitle(1), QStringLiteral("bez_nazwy1 (Win)"));
    }

    void activeDocumentFollowsFocus()
    {
        MainWindowFixture app;
        app.trigger(QStringLiteral("actFileNew"));
        app.trigger(QStringLiteral("actFileNew"));
        app.focusDocument(0);
        QCOMPARE(app.window().documents().active().get(), static_cast<Document *>(app.document(0)));
        // Asked twice in a row, because looking up the active document must not alter the answer.
        QCOMPARE(app.window().documents().active().get(), static_cast<Document *>(app.document(0)));
        app.focusDocument(1);
        QCOMPARE(app.window().documents().active().get(), static_cast<Document *>(app.document(1)));
        QCOMPARE(app.window().documents().active().get(), static_cast<Document *>(app.document(1)));
        // Deactivating the first document leaves the second one's references alone.
        app.form(0)->setActive(false);
        // A late deactivation of one document must clear only its own claim, not that of the
        // document focused since.
        QCOMPARE(app.window().documents().active().get(), static_cast<Document *>(app.document(1)));
        // Closing the only remaining tabs leaves no active document.
        app.trigger(QStringLiteral("actFileClose"));
        // The remaining document moved to index 0. Focusing it makes it the target of the next
        // close.
        app.focusDocument(0);
        app.trigger(QStringLiteral("actFileClose"));
        QCOMPARE(app.documentCount(), 0);
        QVERIFY(!app.window().documents().active());
        QVERIFY(!app.window().documents().active());
    }

    void saveAllNeedsTwoDocuments()
    {
        MainWindowFixture app;
        app.trigger(QStringLiteral("actFileNew"));
        // The document is modified, so Save is enabled below while Save All stays disabled for
        // want of a second document.
        app.control(0)->insert(QStringLiteral("x"));
        QVERIFY(!app.isEnabled(QStringLiteral("actFileSaveAll")));
        QVERIFY(app.isEnabled(QStringLiteral("actFileSave")));
        app.trigger(QStringLiteral("actFileNew"));
        // The new second document is unmodified: the number of documents decides here, not how
        // many have changes.
        QVERIFY(app.isEnabled(QStringLiteral("actFileSaveAll")));
    }

    void saveAsAddsHtmAndPicksTheHtmlHighlighter()
    {
        MainWindowFixture app;
        app.trigger(QStringLiteral("actFileNew"));
        app.control(0)->insert(QStringLiteral("<p>tekst</p>"));
        // The name has no extension, so the default suffix turns "page" into "page.htm".
        app.prompts.saveNames.push_back(app.path(QStringLiteral("page")));
        QVERIFY(app.trigger(QStringLiteral("actFileSaveAs")));
        // A new document has no highlighter: the dialog offers all files only.
        QCOMPARE(app.prompts.saveRequests.at(0).filter, QStringLiteral("Wszystkie pliki (*.*)|*.*|"));
        QCOMPARE(app.prompts.saveRequests.at(0).defaultSuffix, QStringLiteral("htm"));
        QCOMPARE(app.document(0)->fileName(), app.path(QStringLiteral("page.htm")));
        // The text was inserted without a line break; saving ends the last line with CR LF, as a
        // new document uses.
        QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("page.htm"))), QByteArray("<p>tekst</p>\r\n"));
        QCOMPARE(app.tabTitle(0), QStringLiteral("page.htm (Win)"));
        // The highlighter is chosen from the name after the suffix is added; "page" alone would
        // give none.
        QVERIFY(app.form(0)->highlighter() == &Highlighter::html());
        QVERIFY(!app.document(0)->isModified());
        // The folder of the saved file becomes the work folder, kept with a slash at its end.
        QCOMPARE(app.window().commands().workFolder(), app.folder.path() + QLatin1Char('/'));
        // The CSS highlighter offers only its own filter.
        app.document(0)->selectHighlighter(1);
        // An empty answer stands for a cancelled dialog; only the filter it was offered matters
        // here.
        app.prompts.saveNames.push_back(std::nullopt);
        app.trigger(QStringLiteral("actFileSaveAs"));
        QCOMPARE(app.prompts.saveRequests.at(1).filter, QStringLiteral("Arkusze stylów (*.css)|*.css"));
    }

    void highlighterFollowsTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        // Holds the highlighter's kind number, or -1 when the extension selects no highlighter.
        QTest::addColumn<int>("kind");
        // Letter case in the extension must not matter.
        QTest::newRow("index.HTML") << "index.HTML" << 0;
        QTest::newRow("script.php3") << "script.php3" << 2;
        QTest::newRow("style.xslt") << "style.xslt" << 4;
        QTest::newRow("readme.txt") << "readme.txt" << -1;
    }
    void highlighterFollowsTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(name, "text\r\n")));
        const HighlighterInfo *h = app.form(0)->highlighter();
        // The highlighter pointer is null for plain text, so it is tested before its kind is read.
        QCOMPARE(h ? h->kind : -1, kind);
        // The editor has a lexer exactly when a highlighter is set; colouring and menu state would
        // disagree otherwise.
        QCOMPARE(app.control(0)->lexer() != nullptr, kind != -1);
        // The menu choice overrides it; "Nie koloruj" removes it.
        QVERIFY(app.trigger(QStringLiteral("hgCSS")));
        QVERIFY(app.form(0)->highlighter() == &Highlighter::css());
        QVERIFY(app.trigger(QStringLiteral("hgNone")));
        QVERIFY(!app.form(0)->highlighter());
    }

    void closingWithModifiedDocumentsAsksLastFirst()
    {
        auto app = std::make_unique<MainWindowFixture>();
        app->trigger(QStringLiteral("actFileNew"));
        app->control(0)->insert(QStringLiteral("first"));
        app->trigger(QStringLiteral("actFileNew"));
        app->control(1)->insert(QStringLiteral("second"));
        // Answers the question about the second document, since asking starts at the last tab.
        app->prompts.answers.push_back(QMessageBox::Cancel);
        // close() returns false when the window refuses the close event, which a single Cancel
        // must bring about.
        QVERIFY(!app->window().close());
        // One question only: after the Cancel the first document is not asked about.
        QCOMPARE(app->prompts.askedTexts.size(), 1);
        QCOMPARE(app->prompts.askedTexts.at(0),
                 QStringLiteral("Vyn|Dokument o nazwie \"bez_nazwy2 (Win)\" był zmieniany.\r\n\r\n"
                                "Chcesz teraz zapisać wprowadzone zmiany?"));
        QCOMPARE(app->prompts.askedDefaults.at(0), QMessageBox::Yes);
        // Both documents must survive, including any that could have been closed before the
        // Cancel.
        QCOMPARE(app->documentCount(), 2);
        QVERIFY(app->document(0)->isModified() && app->document(1)->isModified());
        // No to both: the window closes and nothing is written.
        app->prompts.answers.push_back(QMessageBox::No);
        app->prompts.answers.push_back(QMessageBox::No);
        QVERIFY(app->window().close());
        // The count runs on from the first attempt: one question then and two now.
        QCOMPARE(app->prompts.askedTexts.size(), 3);
        // The last question concerns the first document, which confirms the order from the last
        // tab to the first.
        QVERIFY(app->prompts.askedTexts.at(2).contains(QStringLiteral("bez_nazwy1 (Win)")));
        QVERIFY(app->prompts.unexpected.isEmpty());
    }

    // Unlike closing the window, closing all documents treats a Cancel as "keep this one" and
    // carries on with the rest.
    void closeAllGoesOnAfterACancel()
    {
        MainWindowFixture app;
        app.trigger(QStringLiteral("actFileNew"));
        app.control(0)->insert(QStringLiteral("a"));
        app.trigger(QStringLiteral("actFileNew"));
        app.control(1)->insert(QStringLiteral("b"));
        // Asked from the last tab: Cancel keeps "b", then No discards "a". One document is left
        // and its text is "b".
        app.prompts.answers = {QMessageBox::Cancel, QMessageBox::No};
        QVERIFY(app.trigger(QStringLiteral("actFileCloseAll")));
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.control(0)->text(), QStringLiteral("b"));
    }

    void saveIntoAMissingFolderIsRefused()
    {
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("keep.htm"), "old contents\r\n");
        QVERIFY(app.window().openDocument(file));
        app.control(0)->insert(QStringLiteral("new "));
        // Renames the document in memory only. The file it was read from stays at the old path, so
        // the test can see whether the save touched it.
        app.document(0)->setFileName(app.path(QStringLiteral("missing/keep.htm")));
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(app.prompts.toldTexts,
                 QStringList{QStringLiteral("Błąd zapisu|Nie można zapisać pliku „%1”.\r\n\r\nFolder „%2” nie istnieje.")
                                 .arg(app.path(QStringLiteral("missing/keep.htm")), app.path(QStringLiteral("missing")))});
        // The document must still count as modified, or it could be closed without a question and
        // the text lost.
        QVERIFY(app.document(0)->isModified());
        QCOMPARE(MainWindowFixture::readFile(file), QByteArray("old contents\r\n"));
    }

    // Whatever stops the save, the name, title, number, highlighter and modified state must stay
    // as they were. The rows cover a folder that is missing and targets that exist but cannot be
    // written as files.
    void failedSaveAsKeepsTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("opened"); // empty: a new document
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message"); // %1: the path of "named"
        QTest::addColumn<QString>("named");
        const QString missingFolder = QStringLiteral("Zapisz jako|Folder „%1” nie istnieje.\r\n\r\nSprawdź ścieżkę i spróbuj ponownie.");
        // Here the message names the missing folder, while the write failures below name the file;
        // the last column supplies the right path for either.
        QTest::newRow("new document, missing folder") << QString() << "brak/nowa.css" << missingFolder << "brak";
        QTest::newRow("named document, missing folder") << "strona.htm" << "brak/nowa.css" << missingFolder << "brak";
        QTest::newRow("new document, write fails")
            << QString() << "katalog.css"
            << QStringLiteral("Błąd zapisu|Nie można zapisać pliku „%1”.\r\n\r\nPod tą nazwą jest folder, a nie plik.")
            << "katalog.css";
        QTest::newRow("new document, loop of symbolic links")
            << QString() << "pętla.css"
            << QStringLiteral("Błąd zapisu|Nie można zapisać pliku „%1”.\r\n\r\n"
                              "Dowiązania symboliczne w ścieżce pliku tworzą pętlę (albo jest ich zbyt wiele).")
            << "pętla.css";
        QTest::newRow("named document, FIFO")
            << "strona.htm" << "potok.css"
            << QStringLiteral("Błąd zapisu|Nie można zapisać pliku „%1”.\r\n\r\nTo nie jest zwykły plik, lecz potok (FIFO).")
            << "potok.css";
    }
    void failedSaveAsKeepsTheDocumentAsItWas()
    {
        QFETCH(QString, opened);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QFETCH(QString, named);
        MainWindowFixture app;
        // A folder with a file's name: the path exists, yet no file can be written there.
        QVERIFY(QDir().mkpath(app.path(QStringLiteral("katalog.css"))));
        // The two links point at each other. The first is made before its target exists, which a
        // symbolic link allows.
        QVERIFY(QFile::link(app.path(QStringLiteral("pętla.css")), app.path(QStringLiteral("pętla2.css"))));
        QVERIFY(QFile::link(app.path(QStringLiteral("pętla2.css")), app.path(QStringLiteral("pętla.css"))));
        // mkfifo returns 0 on success. Mode 0600 lets the owner read and write, so the refusal
        // cannot come from missing permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(app.path(QStringLiteral("potok.css"))).constData(), 0600), 0);
        if (opened.isEmpty())
            QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        else
            QVERIFY(app.window().openDocument(app.writeFile(opened, "<p>a</p>\r\n")));
        app.focusDocument(0);
        // Makes the document modified, so the check further down can tell whether the failed save
        // cleared that state.
        app.control(0)->insert(QStringLiteral("<p>tekst</p>"));
        // The state is copied before the dialog opens, because the checks compare it with what is
        // left after the failure.
        const QString name = app.document(0)->fileName();
        const QString title = app.tabTitle(0);
        const int number = app.document(0)->untitledNumber();
        const HighlighterInfo *highlighter = app.form(0)->highlighter();

        app.prompts.saveNames.push_back(app.path(chosen));
        QVERIFY(app.trigger(QStringLiteral("actFileSaveAs")));
        QCOMPARE(app.document(0)->fileName(), name);
        QCOMPARE(app.tabTitle(0), title);
        QCOMPARE(app.document(0)->untitledNumber(), number);
        // Each chosen name ends in .css, so taking the highlighter from it before the save
        // succeeded would show up here.
        QVERIFY(app.form(0)->highlighter() == highlighter);
        QVERIFY(app.document(0)->isModified());
        QCOMPARE(app.prompts.toldTexts, QStringList{message.arg(app.path(named))});
        // An untitled document's number stays taken; a named one has none.
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        MainWindowFixture::settle();
        // With an untitled document still holding 1 the new one gets 2; beside a named document 1
        // is free.
        QCOMPARE(app.tabTitle(1), opened.isEmpty() ? QStringLiteral("bez_nazwy2 (Win)") : QStringLiteral("bez_nazwy1 (Win)"));
    }

    void openingInAMissingFolderOpensNothing()
    {
        MainWindowFixture app;
        // Only the folder "brak" is missing from this path, and it is the folder that the message
        // has to name.
        app.prompts.openNames.push_back(app.path(QStringLiteral("brak/nowy.htm")));
        QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
        MainWindowFixture::settle();
        QCOMPARE(app.documentCount(), 0);
        QCOMPARE(app.prompts.toldTexts,
                 QStringList{QStringLiteral("Otwórz|Folder „%1” nie istnieje.\r\n\r\nSprawdź ścieżkę i spróbuj ponownie.")
                                 .arg(app.path(QStringLiteral("brak")))});
        // A new file in an existing folder opens as an empty document carrying its name.
        app.prompts.openNames.push_back(app.path(QStringLiteral("nowy.htm")));
        QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
        QCOMPARE(app.documentCount(), 1);
        // The document carries the full path at once, so a later save has a target without asking.
        QCOMPARE(app.document(0)->fileName(), app.path(QStringLiteral("nowy.htm")));
    }

    void unreadableFileLeavesNoTab()
    {
        MainWindowFixture app;
        const QString folder = app.path(QStringLiteral("sub.htm"));
        // A folder named like a page passes any check of the extension and fails only when it is
        // opened.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!app.window().openDocument(folder));
        // Lets the window finish its pending work, so that a tab removed late is not counted.
        MainWindowFixture::settle();
        QCOMPARE(app.documentCount(), 0);
        QCOMPARE(app.prompts.toldTexts.size(), 1);
        QVERIFY(app.prompts.toldTexts.at(0).startsWith(QStringLiteral("Błąd odczytu|Nie można otworzyć pliku „")));
        // A missing file opens as an empty document that carries its name.
        const QString missing = app.path(QStringLiteral("new.htm"));
        QVERIFY(app.window().openDocument(missing));
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.tabTitle(0), QStringLiteral("new.htm"));
        app.control(0)->insert(QStringLiteral("x"));
        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        // Saving creates the file that was missing when the document was opened.
        QCOMPARE(MainWindowFixture::readFile(missing), QByteArray("x\r\n"));
    }

    // Only regular files open: a FIFO would hold the window up until something writes to
    // it, and /dev/zero would fill the memory. Refused at once, through the open dialog and
    // on the command line, with the file named and what it is; no tab is left behind.
    void irregularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("name"); // in the test's folder, or an absolute path
        QTest::addColumn<QString>("reason");
        const QString fifo = QStringLiteral("To nie jest zwykły plik, lecz potok (FIFO).");
        QTest::newRow("FIFO") << "fifo.htm" << fifo;
        // The reason describes the link's target, so the link has to be followed before the kind
        // of file is judged.
        QTest::newRow("symbolic link to a FIFO") << "link-to-fifo.htm" << fifo;
        // The project extension leads to a different way of opening, which must refuse the FIFO
        // just the same.
        QTest::newRow("FIFO as a project") << "fifo.vyn" << fifo;
        QTest::newRow("endless device") << "/dev/zero" << "To nie jest zwykły plik, lecz urządzenie.";
        QTest::newRow("folder") << "folder.htm" << "To jest folder, a nie plik.";
        QTest::newRow("loop of symbolic links")
            << "loop.htm" << "Dowiązania symboliczne w ścieżce pliku tworzą pętlę (albo jest ich zbyt wiele).";
    }
    void irregularFilesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Two windows are tested on the same files, and the second gets them on its command line,
        // so they live outside either fixture's folder.
        QTemporaryDir dir;
        for (const char *fifo : {"fifo.htm", "fifo.vyn"})
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QString::fromLatin1(fifo))).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo.htm")), dir.filePath(QStringLiteral("link-to-fifo.htm"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.htm"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop.htm")), dir.filePath(QStringLiteral("loop2.htm"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop2.htm")), dir.filePath(QStringLiteral("loop.htm"))));
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        QFile pageFile(page);
        QVERIFY(pageFile.open(QIODevice::WriteOnly));
        pageFile.write("<P>\r\n");
        pageFile.close();
        // Joins a relative name to the test folder and leaves an absolute one such as /dev/zero as
        // it is.
        const QString path = QDir(dir.path()).absoluteFilePath(name);
        // The message quotes the path as it was chosen, so for a link it names the link and not
        // its target.
        const QString told = QStringLiteral("Błąd odczytu|Nie można otworzyć pliku „%1”.\r\n\r\n%2").arg(path, reason);
        {
            MainWindowFixture app;
            app.prompts.openNames.push_back(path);
            QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
            MainWindowFixture::settle();
            QCOMPARE(app.documentCount(), 0);
            QCOMPARE(app.prompts.toldTexts, QStringList{told});
            // A refused file must not enter the recent files, where choosing it would fail again.
            QCOMPARE(app.window().commands().recentFileCount(), 0);
        }
        {
            // The files after it on the command line are not opened.
            MainWindowFixture app({path, page});
            // page.htm is an ordinary file and would open by itself, so zero documents shows that
            // the refused file ended the opening.
            QCOMPARE(app.documentCount(), 0);
            QCOMPARE(app.prompts.toldTexts, QStringList{told});
        }
    }

    // The counterpart of the refusals above: being a link is no reason to refuse, only what it
    // leads to counts.
    void symbolicLinkToARegularFileOpens()
    {
        MainWindowFixture app;
        const QString page = app.writeFile(QStringLiteral("page.htm"), "<P>a</P>\r\n");
        QVERIFY(QFile::link(page, app.path(QStringLiteral("link.htm"))));
        app.prompts.openNames.push_back(app.path(QStringLiteral("link.htm")));
        QVERIFY(app.trigger(QStringLiteral("actFileOpen")));
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.control(0)->text(), QStringLiteral("<P>a</P>"));
        QVERIFY(app.prompts.toldTexts.isEmpty());
    }

    // Line breaks are kept as they are in the file, each line with its own kind, and not unified
    // on saving. The one change allowed is a break added after an unfinished last line.
    void filesRoundTripByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("cr") << QByteArray("a\rb\r") << QByteArray("a\rb\r");
        QTest::newRow("lf") << QByteArray("a\nb\n") << QByteArray("a\nb\n");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\r") << QByteArray("a\r\nb\nc\r");
        // The added break copies the kind the document uses, here LF and not CR LF.
        QTest::newRow("no final break gains one") << QByteArray("a\nb") << QByteArray("a\nb\n");
        // The length is given because a QByteArray made from a plain literal would stop at the
        // first zero byte: 3 + 1 + 1 + 1 + 4 + 1 = 11.
        QTest::newRow("nul bytes") << QByteArray("<p>\0x\0</p>\n", 11) << QByteArray("<p>\0x\0</p>\n", 11);
        // These bytes are ą, ś and ź in Windows-1250 and are not valid UTF-8, so the reader has to
        // fall back and the writer has to convert back.
        QTest::newRow("windows-1250") << QByteArray("\xb9\x9c\x9f\r\n") << QByteArray("\xb9\x9c\x9f\r\n");
    }
    void filesRoundTripByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        MainWindowFixture app;
        const QString file = app.writeFile(QStringLiteral("doc.htm"), bytes);
        QVERIFY(app.window().openDocument(file));
        // Reading and converting the text must not count as an edit.
        QVERIFY(!app.document(0)->isModified());
        // Zero bytes must reach the document's text; a C string on the way would cut it at the
        // first one.
        QCOMPARE(app.form(0)->text().utf8().count('\0'), bytes.count('\0'));
        app.form(0)->saveOrSaveAs();
        QCOMPARE(MainWindowFixture::readFile(file), saved);
    }

    void tenMegabyteLineRoundTrip()
    {
        MainWindowFixture app;
        QByteArray line(10 * 1024 * 1024, 'a');
        // Spreads the byte through the whole line. Each ą takes two bytes in UTF-8, so the text in
        // memory is longer than the file and offsets in the two differ.
        for (qsizetype i = 0; i < line.size(); i += 997)
            line[i] = '\xb9'; // not UTF-8: read as Windows-1250
        line += "\n";
        const QString file = app.writeFile(QStringLiteral("long.txt"), line);
        QVERIFY(app.window().openDocument(file));
        MainWindowFixture::settle();
        // The final break is held back from the editor, which would otherwise show an empty second
        // line.
        QCOMPARE(app.control(0)->lines(), 1);
        QVERIFY(app.form(0)->saveOrSaveAs());
        // A plain truth check keeps the ten-megabyte arrays out of the failure message.
        QVERIFY(MainWindowFixture::readFile(file) == line);
    }

    // Searching needs some text: a document holding only line breaks counts as empty although its
    // length is not zero.
    void emptyLinesDisableSearching()
    {
        MainWindowFixture app;
        app.trigger(QStringLiteral("actFileNew"));
        app.control(0)->insert(QStringLiteral("\r\n\r\n"));
        MainWindowFixture::settle();
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchFind")));
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchReplace")));
        // A single character is enough to enable searching.
        app.control(0)->insert(QStringLiteral("x"));
        MainWindowFixture::settle();
        QVERIFY(app.isEnabled(QStringLiteral("actSearchFind")));
        // Undo is a change like any other.
        app.control(0)->undo();
        MainWindowFixture::settle();
        // The undo takes the x out and leaves nothing but line breaks, so the command must be
        // disabled again.
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchFind")));
    }

    void commandKeysWinOverTheEditor()
    {
        MainWindowFixture app;
        app.trigger(QStringLiteral("actFileNew"));
        app.control(0)->insert(QStringLiteral("abc"));
        QVERIFY(ActionList::anyClaimsKey(QKeySequence(Qt::CTRL | Qt::Key_W)));
        // A plain letter must stay unclaimed, or it could not be typed into the editor.
        QVERIFY(!ActionList::anyClaimsKey(QKeySequence(Qt::Key_A)));
        // Ctrl+L is the editor's line cut, but no command of the program uses it yet:
        // whatever a command binds is kept out of the editor's bindings.
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_W, Qt::ControlModifier);
        // Qt sends this event before it looks for a shortcut; a widget that accepts it takes the
        // key for itself. sendEvent delivers it at once, so the result can be read on the next
        // line.
        QCoreApplication::sendEvent(app.control(0), &override);
        // Left unaccepted, the key goes on to the command bound to Ctrl+W and not to the editor.
        QVERIFY(!override.isAccepted());
    }
};

VYN_TEST_MAIN(TestWorkbook)
#include "test_workbook.moc"
