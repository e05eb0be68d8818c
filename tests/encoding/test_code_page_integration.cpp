// The code pages through the real main window: opening declared pages, the title tag, the
// code-page command with its dialog, and saving with characters a code page cannot hold.

#include "dialogs/Icons.h"
#include "dialogs/CodePageDialog.h"

#include "KeyboardSteps.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/EditorWidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>

namespace {

// Drives the real main window through the life of a page: opening it by its declared code page,
// changing that code page by command, undo and redo, typing or pasting a declaration, and saving.
// Answers for dialogs and questions are queued in the fixture's prompts before the action that
// needs them, and an empty unexpected list shows that nothing else was asked. Most checks compare
// three things that must move together: the text shown, the tag in the tab title, and the bytes in
// the saved file. Several pages show the same letters under different bytes, so the file is what
// tells the cases apart.
QByteArray declaration(const char *charset)
{
    return QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + charset + "\">";
}

// What the dialog showed when the command opened it.
struct DialogSeen {
    // -1 matches none of the presets expected here, so a dialog that was never answered cannot
    // pass for one that was.
    int source = -1;
    int destination = -1;
    bool changeCharset = false;
    QString objectName;
};

// A scripted answer for the code-page dialog: records its presets, chooses as a user would
// and closes it with OK or Cancel.
std::function<int(QDialog &)> chooseCodePages(DialogSeen &seen, int source, int destination, bool changeCharset,
                                              bool ok = true)
{
    // Only seen is captured by reference: it must outlive the queued answer. The other values are
    // copied, since the lambda runs after this function has returned.
    return [&seen, source, destination, changeCharset, ok](QDialog &dialog) {
        auto *sourceBox = dialog.findChild<QComboBox *>(QStringLiteral("sourceBox"));
        auto *destinationBox = dialog.findChild<QComboBox *>(QStringLiteral("destinationBox"));
        auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("changeCharsetBox"));
        // The presets are read before the choices below overwrite them.
        seen.objectName = dialog.objectName();
        seen.source = sourceBox->currentIndex();
        seen.destination = destinationBox->currentIndex();
        seen.changeCharset = check->isChecked();
        sourceBox->setCurrentIndex(source);
        destinationBox->setCurrentIndex(destination);
        check->setChecked(changeCharset);
        // The click runs the dialog's own accept or reject, so the result returned is the one the
        // dialog itself set.
        dialog.findChild<QPushButton *>(ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton"))->click();
        return dialog.result();
    };
}

} // namespace

class TestCodePageIntegration : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensDeclaredPages_data();
    void opensDeclaredPages();
    void newAndMissingDocuments();
    void commandIsDefined();
    void changesWindowsPageToUtf8();
    void changesCodePageWithoutCharset();
    void sameCodePageOrCancelChangesNothing();
    void recodesBytesOfUndefinedPage();
    void undoingARecodingRestoresTheBytes();
    void undoAndRedoTakeTheCodePageWithTheDeclaration();
    void recodingAfterTypingIsAStepOfItsOwn();
    void savingAsksAboutCharactersTheCodePageLacks_data();
    void savingAsksAboutCharactersTheCodePageLacks();
    void byteOrderMarkSurvivesUneditedSave();
    void followsADeclarationTypedOrPasted_data();
    void followsADeclarationTypedOrPasted();
    void asksAboutCharactersTheFollowedCodePageLacks();
};

void TestCodePageIntegration::initTestCase()
{
    // The offscreen platform knows no icon folders of its own.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    // Comes after the search paths are extended, and before the first window is made.
    // commandIsDefined needs a theme with icons, as it checks that the action's icon is not null.
    setUpIconTheme();
}

void TestCodePageIntegration::opensDeclaredPages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("title");

    // These are the same five letters as in the next row under other bytes: ą is B1 here and B9 in
    // Windows-1250. A wrong choice of code page would show in the text.
    QTest::newRow("ISO-8859-2") << declaration("iso-8859-2") + "\r\n<p>\xB1\xB6\xBC \xA9\xBB</p>\r\n"
                                << QStringLiteral("<p>ąśź Šť</p>") << 1 << QStringLiteral("page.html (ISO)");
    // This page uses lone line feeds, and the unedited save must bring them back as they were.
    QTest::newRow("Windows-1250") << declaration("WINDOWS-1250") + "\n<p>\xB9\x9C\x9F \x8A\x9D</p>\n"
                                  << QStringLiteral("<p>ąśź Šť</p>") << 0 << QStringLiteral("page.html (Win)");
    // The four characters take 2, 2, 3 and 4 bytes, so each length of a multi-byte sequence
    // occurs.
    QTest::newRow("UTF-8") << declaration("utf-8") + "\r\n<p>\xC4\x85\xD0\xB6\xE4\xBD\xA0\xF0\x9F\x98\x80</p>\r\n"
                           << QStringLiteral("<p>ąж你😀</p>") << 2 << QStringLiteral("page.html (UTF)");
    // B9 cannot start a UTF-8 sequence, so the page is shown as Windows-1250. Its code page stays
    // undefined, and the title carries no tag.
    QTest::newRow("no declaration, not UTF-8") << QByteArray("<html>\r\n<p>\xB9\x9C\x9F</p>\r\n") << QStringLiteral("<p>ąśź</p>")
                                               << 255 << QStringLiteral("page.html");
    // The declaration does not count without Content-Type, yet C4 85 is shown as one letter: valid
    // UTF-8 is read as UTF-8 while the code page stays 255.
    QTest::newRow("charset without Content-Type") << QByteArray("<meta charset=\"utf-8\">\r\n<p>\xC4\x85</p>\n")
                                                  << QStringLiteral("<p>ą</p>") << 255 << QStringLiteral("page.html");
}

void TestCodePageIntegration::opensDeclaredPages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(int, codePage);
    QFETCH(QString, title);

    // The page as given, and repeated to a few megabytes, which are read a piece at a time.
    QByteArray large;
    // Whole pages are appended until 3 MiB are reached, so the first lines, and with them the
    // checks below, are the same for both sizes.
    while (large.size() < (3 << 20))
        large += bytes;
    for (const QByteArray &page : {bytes, large}) {
        // A new fixture for each page, so that the document under test is document 0 again.
        MainWindowFixture fixture;
        const QString file = fixture.writeFile(QStringLiteral("page.html"), page);
        QVERIFY(fixture.window().openDocument(file));
        QCOMPARE(fixture.documentCount(), 1);
        Document *editor = fixture.document(0);
        QCOMPARE(editor->codePage(), codePage);
        QCOMPARE(fixture.form(0)->text().line(1), shown);
        QCOMPARE(fixture.tabTitle(0), title);
        QVERIFY(!editor->isModified());
        // Detection on the text in the editor agrees with detection on the file.
        QCOMPARE(editor->declaredCodePage(), codePage);
        // Saved unedited, the file comes back as it was.
        QVERIFY(fixture.form(0)->writeFile());
        QCOMPARE(MainWindowFixture::readFile(file), page);
    }
}

void TestCodePageIntegration::newAndMissingDocuments()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.trigger(QStringLiteral("actFileNew")));
    // A new document starts as Windows-1250, while a file without a declaration, missing or empty,
    // is undefined.
    QCOMPARE(fixture.document(0)->codePage(), 0);
    QVERIFY(fixture.tabTitle(0).endsWith(QStringLiteral(" (Win)")));

    // Opening a path that does not exist succeeds and gives a document under that name.
    QVERIFY(fixture.window().openDocument(fixture.path(QStringLiteral("missing.html"))));
    QCOMPARE(fixture.document(1)->codePage(), 255);
    QCOMPARE(fixture.tabTitle(1), QStringLiteral("missing.html"));

    QVERIFY(fixture.window().openDocument(fixture.writeFile(QStringLiteral("empty.html"), QByteArray())));
    QCOMPARE(fixture.document(2)->codePage(), 255);
    QCOMPARE(fixture.tabTitle(2), QStringLiteral("empty.html"));
}

void TestCodePageIntegration::commandIsDefined()
{
    MainWindowFixture fixture;
    QAction *action = fixture.window().action(QStringLiteral("actCodePage"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Zmień &kodowanie..."));
    QCOMPARE(action->toolTip(), QStringLiteral("Zmień kodowanie dokumentu"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F4));
    QVERIFY(!action->icon().isNull());
    // Enabled exactly while a document is active.
    QVERIFY(!fixture.isEnabled(QStringLiteral("actCodePage")));
    // trigger reports false for a disabled action, and with no dialog answer queued the command
    // must not get as far as its dialog.
    QVERIFY(!fixture.trigger(QStringLiteral("actCodePage")));
    QVERIFY(fixture.trigger(QStringLiteral("actFileNew")));
    fixture.focusDocument(0);
    QVERIFY(fixture.isEnabled(QStringLiteral("actCodePage")));

    // F4 in the editor opens the dialog.
    DialogSeen seen;
    // The last argument closes the dialog with Cancel, so the new document is left as it is.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 0, 1, true, false));
    QTest::keyClick(fixture.control(0), Qt::Key_F4);
    MainWindowFixture::settle();
    QCOMPARE(seen.objectName, QStringLiteral("codePageDialog"));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
    QVERIFY(fixture.window().findChildren<CodePageDialog *>().isEmpty()); // freed when the command ends
}

void TestCodePageIntegration::changesWindowsPageToUtf8()
{
    MainWindowFixture fixture;
    const QByteArray head = declaration("windows-1250");
    // BF F3 B3 E6 are żółć in Windows-1250.
    const QString file = fixture.writeFile(QStringLiteral("win.html"), head + "\r\n<p>Za\xBF\xF3\xB3\xE6</p>\r\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    Document *editor = fixture.document(0);
    // Taken once before the command and read again after it: the text is changed in place, not
    // swapped for another.
    SciText text = fixture.form(0)->text();
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("win.html (Win)"));

    DialogSeen seen;
    // The answer picks item 2, UTF-8, over the proposed ISO-8859-2, so the outcome comes from the
    // choice and not from the preset.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 0, 2, true));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
    // Presets: Windows-1250 proposes ISO-8859-2, the check box is checked.
    QCOMPARE(seen.source, 0);
    QCOMPARE(seen.destination, 1);
    QVERIFY(seen.changeCharset);

    // The declaration averages below 91: it comes out in capitals with the new name.
    QCOMPARE(text.line(0), QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=UTF-8">)"));
    // The letters shown stay the same; it is the way they will be written that changes.
    QCOMPARE(text.line(1), QStringLiteral("<p>Zażółć</p>"));
    QCOMPARE(editor->codePage(), 2);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("win.html (UTF)"));
    QVERIFY(editor->isModified());
    QCOMPARE(editor->declaredCodePage(), 2);

    QVERIFY(fixture.trigger(QStringLiteral("actFileSave")));
    // The four Polish letters, one byte each when read, are now two bytes each, and the
    // declaration in the file names the code page they are in.
    QCOMPARE(MainWindowFixture::readFile(file),
             QByteArray(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=UTF-8">)")
                 + "\r\n<p>Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87</p>\r\n");
    QVERIFY(!editor->isModified());
    QCOMPARE(text.line(1), QStringLiteral("<p>Zażółć</p>"));
}

void TestCodePageIntegration::changesCodePageWithoutCharset()
{
    // Without a declaration the code page changes, and the next save writes it.
    MainWindowFixture fixture;
    QVERIFY(fixture.trigger(QStringLiteral("actFileNew")));
    fixture.focusDocument(0);
    typeText(fixture.control(0), QStringLiteral("<p>ąśź</p>"));
    DialogSeen seen;
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 0, 1, false));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    // Nothing in the text says so, but the code page has changed, and the title shows it at once.
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("bez_nazwy1 (ISO)"));
    const QString bare = fixture.path(QStringLiteral("bare.html"));
    // The document has no file yet, so saving asks for a name; it is queued first.
    fixture.prompts.saveNames.push_back(bare);
    QVERIFY(fixture.trigger(QStringLiteral("actFileSave")));
    // ąśź come out as the ISO-8859-2 bytes. The line break at the end was not typed; saving adds
    // it.
    QCOMPARE(MainWindowFixture::readFile(bare), QByteArray("<p>\xB1\xB6\xBC</p>\r\n"));

    // A page that declares its code page is written in it, whatever the command chose.
    const QByteArray head = declaration("iso-8859-2");
    const QString file = fixture.writeFile(QStringLiteral("iso.html"), head + "\r\n<p>\xB1\xB6\xBC</p>\r\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(1);
    // The declaration is deliberately left alone, so that the command and the page disagree about
    // the code page.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 1, 0, false));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    QCOMPARE(seen.destination, 0); // ISO-8859-2 proposes Windows-1250
    QCOMPARE(fixture.form(1)->text().line(0), QString::fromLatin1(head));
    // The declaration still in the text wins: the title stays ISO although Windows-1250 was
    // chosen.
    QCOMPARE(fixture.tabTitle(1), QStringLiteral("iso.html (ISO)"));
    // The command counts as an edit all the same, which can be undone and redone below.
    QVERIFY(fixture.document(1)->isModified());
    // Undone, the document is as saved again.
    fixture.document(1)->undo();
    QVERIFY(!fixture.document(1)->isModified());
    fixture.document(1)->redo();
    QVERIFY(fixture.document(1)->isModified());
    QCOMPARE(fixture.tabTitle(1), QStringLiteral("iso.html (ISO)"));
    QVERIFY(fixture.trigger(QStringLiteral("actFileSave")));
    // The file holds the bytes it had before: the letters are still written as ISO-8859-2, in line
    // with the unchanged declaration.
    QCOMPARE(MainWindowFixture::readFile(file), head + "\r\n<p>\xB1\xB6\xBC</p>\r\n");
}

void TestCodePageIntegration::sameCodePageOrCancelChangesNothing()
{
    MainWindowFixture fixture;
    const QByteArray bytes = declaration("iso-8859-2") + "\r\n";
    QVERIFY(fixture.window().openDocument(fixture.writeFile(QStringLiteral("iso.html"), bytes)));
    fixture.focusDocument(0);
    Document *editor = fixture.document(0);

    DialogSeen seen;
    // Accepted with source and destination equal, this must end as planCodePageChange's Nothing,
    // check box or not.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 1, 1, true));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    // Here the choice would change the page, and only Cancel prevents it.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 1, 2, true, false));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
    QVERIFY(!editor->isModified());
    QCOMPARE(editor->codePage(), 1);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("iso.html (ISO)"));
    // Had either command rewritten the declaration, the line would be in capitals by now.
    QCOMPARE(fixture.form(0)->text().line(0), QString::fromLatin1(declaration("iso-8859-2")));
}

void TestCodePageIntegration::recodesBytesOfUndefinedPage()
{
    MainWindowFixture fixture;
    // ISO-8859-2 bytes without a declaration: shown as Windows-1250, so the letters are wrong.
    const QString file = fixture.writeFile(QStringLiteral("bare.html"), "<p>\xB1\xB6\xBC</p>\r\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    Document *editor = fixture.document(0);
    SciText text = fixture.form(0)->text();
    // B1, B6 and BC are ąśź in ISO-8859-2 but ±, ¶ and Ľ in Windows-1250, in which the page is
    // shown.
    QCOMPARE(text.line(0), QStringLiteral("<p>±¶Ľ</p>"));

    DialogSeen seen;
    // Undefined to Windows-1250 treats the bytes as ISO-8859-2: B1 B6 BC become B9 9C 9F, and the
    // same view now shows the right letters.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 3, 0, true));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    QCOMPARE(seen.source, 3);      // "niezdefiniowane"
    QCOMPARE(seen.destination, 2); // proposes UTF-8
    QCOMPARE(text.line(0), QStringLiteral("<p>ąśź</p>"));
    // Recoding changes bytes and declares nothing, so the page stays undefined and its title
    // without a tag.
    QCOMPARE(editor->codePage(), 255);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("bare.html"));
    QVERIFY(editor->isModified());

    // One undoable step.
    editor->undo();
    QCOMPARE(text.line(0), QStringLiteral("<p>±¶Ľ</p>"));
    editor->redo();
    QCOMPARE(text.line(0), QStringLiteral("<p>ąśź</p>"));

    // Then to UTF-8: the bytes become UTF-8 and are saved as shown.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 3, 2, true));
    // This recoding reads the bytes as Windows-1250, which is right only because the first one has
    // already turned them into that. Applied to the original bytes it would have kept the wrong
    // letters.
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    QCOMPARE(text.line(0), QStringLiteral("<p>ąśź</p>"));
    QCOMPARE(editor->codePage(), 255);
    QVERIFY(fixture.trigger(QStringLiteral("actFileSave")));
    // Two bytes for each letter: B9 9C 9F have become C4 85, C5 9B and C5 BA.
    QCOMPARE(MainWindowFixture::readFile(file), QByteArray("<p>\xC4\x85\xC5\x9B\xC5\xBA</p>\r\n"));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
}

void TestCodePageIntegration::undoingARecodingRestoresTheBytes()
{
    MainWindowFixture fixture;
    // Not UTF-8, so shown as Windows-1250; recoded to UTF-8 it reads as UTF-8.
    const QByteArray original("<p>\xB9\x9C\x9F</p>\r\n");
    const QString file = fixture.writeFile(QStringLiteral("bytes.html"), original);
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    Document *editor = fixture.document(0);
    SciText text = fixture.form(0)->text();

    DialogSeen seen;
    // The bytes already are Windows-1250, so going to UTF-8 changes what will be written but not
    // what is shown.
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 3, 2, true));
    QVERIFY(fixture.trigger(QStringLiteral("actCodePage")));
    QCOMPARE(text.line(0), QStringLiteral("<p>ąśź</p>"));

    // The same letters, now written back as UTF-8.
    QVERIFY(editor->isModified());
    // Undone, the way the text is written back returns too: the document is as saved, and
    // saving it writes the file's own bytes.
    editor->undo();
    // The text looks the same before and after the undo, so only the modified state and the saved
    // bytes can show that the recoding was taken back.
    QCOMPARE(text.line(0), QStringLiteral("<p>ąśź</p>"));
    QVERIFY(!editor->isModified());
    QVERIFY(fixture.form(0)->saveOrSaveAs());
    // Had the undo restored the text alone, UTF-8 bytes would be written here.
    QCOMPARE(MainWindowFixture::readFile(file), original);

    // Redone, the recoded bytes are written.
    editor->redo();
    // The save in between has not dropped the redo step, so the recoding can still be brought
    // back.
    QVERIFY(fixture.trigger(QStringLiteral("actFileSave")));
    QCOMPARE(MainWindowFixture::readFile(file), QByteArray("<p>\xC4\x85\xC5\x9B\xC5\xBA</p>\r\n"));
}

void TestCodePageIntegration::undoAndRedoTakeTheCodePageWithTheDeclaration()
{
    MainWindowFixture fixture;
    const QByteArray head = declaration("windows-1250");
    const QString file = fixture.writeFile(QStringLiteral("win.html"), head + "\r\n<p>\x9C\xB9</p>\r\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    SciText text = fixture.form(0)->text();
    // Caret lines and columns count from 1, unlike line(): column 6 stands behind the five
    // characters.
    text.setCaretLineColumn(2, 6); // after "<p>śą"
    pressInDocument(fixture, 0, Qt::Key_X);

    // F4, Enter: Windows-1250 becomes ISO-8859-2, the declaration with it.
    fixture.prompts.dialogs.push_back(acceptWithEnter);
    pressInDocument(fixture, 0, Qt::Key_F4);
    // The queued answer was used, so F4 did open the dialog.
    QVERIFY(fixture.prompts.dialogs.empty());
    // The original line averages below 91, so the whole declaration turns to capitals along with
    // the name.
    const QString isoHead = QStringLiteral(R"(<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="TEXT/HTML; CHARSET=ISO-8859-2">)");
    QCOMPARE(text.line(0), isoHead);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("win.html (ISO)"));

    // One Ctrl+Z takes back the declaration and the code page together.
    pressInDocument(fixture, 0, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text.line(0), QString::fromLatin1(head));
    // Text and code page are checked apart: taking back the line but not the number would later
    // write the letters in the wrong code page.
    QCOMPARE(fixture.document(0)->codePage(), 0);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("win.html (Win)"));
    QCOMPARE(text.line(1), QStringLiteral("<p>śąx</p>")); // the typing before stays
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);
    // ś and ą are written as 9C and B9, which agrees with the restored windows-1250 declaration.
    QCOMPARE(MainWindowFixture::readFile(file), head + "\r\n<p>\x9C\xB9x</p>\r\n");

    // Redo (Ctrl+Shift+Z; Ctrl+Y defines a table) brings both back.
    pressInDocument(fixture, 0, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Saving after the undo must not cut off the redo.
    QCOMPARE(text.line(0), isoHead);
    QCOMPARE(fixture.document(0)->codePage(), 1);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("win.html (ISO)"));
    QVERIFY(fixture.document(0)->isModified());
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);
    // The same letters are now B6 and B1, in agreement with the declaration above them.
    QCOMPARE(MainWindowFixture::readFile(file), isoHead.toLatin1() + "\r\n<p>\xB6\xB1x</p>\r\n");
    QVERIFY(fixture.prompts.unexpected.isEmpty());
}

void TestCodePageIntegration::recodingAfterTypingIsAStepOfItsOwn()
{
    // Bytes as read, shown as Windows-1250; recoded to UTF-8 only the bytes written change.
    MainWindowFixture fixture;
    const QString file = fixture.writeFile(QStringLiteral("bytes.html"), "<p>\xB9\x9C\x9F</p>\r\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    // This puts an x at the start of the text, an edit just before the recoding that must not
    // merge with it into one undo step.
    pressInDocument(fixture, 0, Qt::Key_X);
    DialogSeen seen;
    fixture.prompts.dialogs.push_back(chooseCodePages(seen, 3, 2, true));
    pressInDocument(fixture, 0, Qt::Key_F4);
    QVERIFY(fixture.prompts.dialogs.empty());

    // Ctrl+Z takes back the recoding, not the typing before it.
    pressInDocument(fixture, 0, Qt::Key_Z, Qt::ControlModifier);
    // The x is still there, so the undo went no further than the recoding.
    QCOMPARE(fixture.form(0)->text().line(0), QStringLiteral("x<p>ąśź</p>"));
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);
    // The shown text cannot tell whether the recoding was undone, but the file can: one byte for
    // each letter, not two.
    QCOMPARE(MainWindowFixture::readFile(file), QByteArray("x<p>\xB9\x9C\x9F</p>\r\n"));
}

void TestCodePageIntegration::savingAsksAboutCharactersTheCodePageLacks_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("write references") << QMessageBox::Yes;
    QTest::newRow("cancel the save") << QMessageBox::Cancel;
}

void TestCodePageIntegration::savingAsksAboutCharactersTheCodePageLacks()
{
    QFETCH(QMessageBox::StandardButton, answer);

    MainWindowFixture fixture;
    // The page declares ISO-8859-2, which has no euro sign, so the character typed below cannot be
    // written directly.
    const QByteArray original = declaration("iso-8859-2") + "\r\n<p>\xB1</p>\r\n";
    const QString file = fixture.writeFile(QStringLiteral("iso.html"), original);
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    Document *editor = fixture.document(0);
    SciText text = fixture.form(0)->text();
    // Column 5 counts from 1 and stands behind four characters.
    text.setCaretLineColumn(2, 5); // after "<p>ą"
    // Typed: a key that produces the euro sign.
    QTest::sendKeyEvent(QTest::Press, fixture.control(0), Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
    // Press and release together make one keystroke; the key code is unknown and the character
    // comes from the event's text.
    QTest::sendKeyEvent(QTest::Release, fixture.control(0), Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
    QCOMPARE(text.line(1), QStringLiteral("<p>ą€</p>"));

    // Queued first, because the question comes up while the save is running.
    fixture.prompts.answers.push_back(answer);
    QVERIFY(fixture.trigger(QStringLiteral("actFileSave")));
    QVERIFY(fixture.prompts.unexpected.isEmpty());
    // One question for the save, not one for each attempt to encode the text.
    QCOMPARE(fixture.prompts.askedTexts.size(), 1);
    QVERIFY(fixture.prompts.askedTexts.first().contains(QStringLiteral("ISO-8859-2")));
    QCOMPARE(fixture.prompts.askedDefaults.first(), QMessageBox::Yes); // Enter writes references

    // The text in the editor is the same either way.
    QCOMPARE(text.line(1), QStringLiteral("<p>ą€</p>"));
    if (answer == QMessageBox::Yes) {
        // The reference goes into the file only, while the editor keeps the euro sign. The
        // document counts as saved even so.
        QCOMPARE(MainWindowFixture::readFile(file), declaration("iso-8859-2") + "\r\n<p>\xB1&#8364;</p>\r\n");
        QVERIFY(!editor->isModified());
    } else {
        // Cancelling stops before the file is touched, so it still has its old bytes and the edit
        // stays unsaved.
        QCOMPARE(MainWindowFixture::readFile(file), original);
        QVERIFY(editor->isModified());
        fixture.document(0)->view()->text().setModified(false); // no question at shutdown
    }
}

void TestCodePageIntegration::byteOrderMarkSurvivesUneditedSave()
{
    MainWindowFixture fixture;
    // EF BB BF is the UTF-8 byte order mark, set right before the declaration.
    const QByteArray bytes = "\xEF\xBB\xBF" + declaration("utf-8") + "\r\n<p>\xC5\xBC</p>\r\n";
    const QString file = fixture.writeFile(QStringLiteral("bom.html"), bytes);
    QVERIFY(fixture.window().openDocument(file));
    QCOMPARE(fixture.document(0)->codePage(), 2);
    // The mark is not part of the text shown, yet it has to be remembered, because the save below
    // writes it back.
    QCOMPARE(fixture.form(0)->text().line(0), QString::fromLatin1(declaration("utf-8")));
    QVERIFY(fixture.form(0)->writeFile());
    QCOMPARE(MainWindowFixture::readFile(file), bytes);
}

void TestCodePageIntegration::followsADeclarationTypedOrPasted_data()
{
    QTest::addColumn<bool>("opened"); // a page opened from a file, else a new document
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QByteArray>("letters"); // ąś in the declared code page

    // The same two letters as in the ISO row, where they are the single bytes B1 and B6.
    const QByteArray utf8 = "\xC4\x85\xC5\x9B";
    QTest::newRow("typed UTF-8") << false << false << QByteArray("utf-8") << "UTF" << utf8;
    // The name in capitals, so the match must ignore letter case; the line itself stays as pasted.
    QTest::newRow("pasted UTF-8") << false << true << QByteArray("UTF-8") << "UTF" << utf8;
    QTest::newRow("pasted ISO-8859-2") << false << true << QByteArray("iso-8859-2") << "ISO" << QByteArray("\xB1\xB6");
    QTest::newRow("typed into an opened page") << true << false << QByteArray("utf-8") << "UTF" << utf8;
}

void TestCodePageIntegration::followsADeclarationTypedOrPasted()
{
    QFETCH(bool, opened);
    QFETCH(bool, paste);
    QFETCH(QByteArray, charset);
    QFETCH(QString, tag);
    QFETCH(QByteArray, letters);

    // A new document or a page without a declaration (both Windows-1250) with Polish in it,
    // and a declaration put in above.
    MainWindowFixture fixture;
    const QString file = fixture.path(QStringLiteral("page.html"));
    if (opened) {
        // B9 9C are ąś in Windows-1250 and no valid UTF-8, so the page opens with the right
        // letters and an undefined code page.
        QVERIFY(fixture.window().openDocument(fixture.writeFile(QStringLiteral("page.html"), "<p>\xB9\x9C</p>\r\n")));
    } else {
        QVERIFY(fixture.trigger(QStringLiteral("actFileNew")));
        fixture.focusDocument(0);
        typeText(fixture.control(0), QStringLiteral("<p>ąś</p>"));
    }
    // The title shows this name until the document is saved. A new one becomes page.html only
    // then.
    const QString name = opened ? QStringLiteral("page.html") : QStringLiteral("bez_nazwy1");
    fixture.focusDocument(0);
    // The caret goes to the very start, so the declaration ends up on a line of its own above the
    // paragraph.
    pressInDocument(fixture, 0, Qt::Key_Home, Qt::ControlModifier);
    const QString head = QString::fromLatin1(declaration(charset.constData()));
    if (paste) {
        // The line break is part of the pasted text, which makes declaration and break one step to
        // undo. The typed case adds it with Return.
        QGuiApplication::clipboard()->setText(head + QStringLiteral("\r\n"));
        pressInDocument(fixture, 0, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Typed key by key, the declaration is incomplete for a while; the code page has to follow
        // once the line can be recognised.
        QTest::keyClicks(fixture.control(0), head);
        pressInDocument(fixture, 0, Qt::Key_Return);
    }
    QCOMPARE(fixture.form(0)->text().line(0), head);
    QCOMPARE(fixture.document(0)->codePage(), tag == u"UTF" ? 2 : 1);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("%1 (%2)").arg(name, tag));
    // Undo is checked for the paste alone, since the typed line was not entered as a single step.
    if (paste) {
        // One Ctrl+Z takes back the paste and the code page with it; redo brings both.
        pressInDocument(fixture, 0, Qt::Key_Z, Qt::ControlModifier);
        // The Polish letters survive the change of code page in both directions.
        QCOMPARE(fixture.form(0)->text().line(0), QStringLiteral("<p>ąś</p>"));
        // Only the new document is pasted into, and it began as Windows-1250, so that tag has to
        // return.
        QCOMPARE(fixture.tabTitle(0), QStringLiteral("%1 (Win)").arg(name));
        pressInDocument(fixture, 0, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(fixture.tabTitle(0), QStringLiteral("%1 (%2)").arg(name, tag));
    }

    // An opened page has its file already and is saved without asking for a name.
    if (!opened)
        fixture.prompts.saveNames.push_back(file);
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fixture.prompts.unexpected.isEmpty());
    // The letters must be in the code page the new first line declares, not in the one the
    // document started with.
    QCOMPARE(MainWindowFixture::readFile(file), declaration(charset.constData()) + "\r\n<p>" + letters + "</p>\r\n");
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("page.html (%1)").arg(tag));

    // Opened again, the page reads as it was written.
    QVERIFY(fixture.trigger(QStringLiteral("actFileClose")));
    MainWindowFixture::settle();
    QVERIFY(fixture.window().openDocument(file));
    // The file ends in a line break, but the editor's text does not show it; saving writes it
    // again.
    QCOMPARE(fixture.form(0)->text().text(), head + QStringLiteral("\r\n<p>ąś</p>"));
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("page.html (%1)").arg(tag));
}

void TestCodePageIntegration::asksAboutCharactersTheFollowedCodePageLacks()
{
    // A UTF-8 page with a letter that ISO-8859-2 lacks gets an ISO-8859-2 declaration.
    MainWindowFixture fixture;
    // C4 85 is ą, which ISO-8859-2 has; D0 96 is the Cyrillic letter U+0416, which it lacks.
    const QString file = fixture.writeFile(QStringLiteral("utf.html"),
                                           declaration("utf-8") + "\r\n<p>\xC4\x85\xD0\x96</p>\r\n");
    QVERIFY(fixture.window().openDocument(file));
    fixture.focusDocument(0);
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("utf.html (UTF)"));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(declaration("iso-8859-2")));
    // From the start of the text this selects the old declaration without its line break, so the
    // paste replaces that line and leaves the paragraph on the next.
    pressInDocument(fixture, 0, Qt::Key_End, Qt::ShiftModifier);
    pressInDocument(fixture, 0, Qt::Key_V, Qt::ControlModifier);
    // The code page follows the new declaration at once; the Cyrillic letter becomes a matter only
    // when the page is saved.
    QCOMPARE(fixture.tabTitle(0), QStringLiteral("utf.html (ISO)"));

    fixture.prompts.answers.push_back(QMessageBox::Yes);
    pressInDocument(fixture, 0, Qt::Key_S, Qt::ControlModifier);
    // The question is reached through a pasted declaration just as through the command, and it
    // names the code page now in force.
    QCOMPARE(fixture.prompts.askedTexts.size(), 1);
    QVERIFY(fixture.prompts.askedTexts.first().contains(QStringLiteral("ISO-8859-2")));
    // ą becomes the single byte B1, and U+0416 is written as its decimal value 1046.
    QCOMPARE(MainWindowFixture::readFile(file), declaration("iso-8859-2") + "\r\n<p>\xB1&#1046;</p>\r\n");
    QVERIFY(fixture.prompts.unexpected.isEmpty());
}

VYN_TEST_MAIN(TestCodePageIntegration)
#include "test_code_page_integration.moc"
