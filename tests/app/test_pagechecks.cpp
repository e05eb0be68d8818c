// Checking pages in the real main window: "Sprawdź stronę" with its panel, and the marks
// of misspelt words with their context menu, the switch in "Widok" and its setting.

#include "DictionaryFixture.h"
#include "KeyboardSteps.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/PageCheckPanel.h"
#include "app/PageProblemModel.h"
#include "app/SettingsFile.h"
#include "app/SpellChecking.h"
#include "editor/EditorWidget.h"
#include "editor/SpellingMarks.h"

#include <QMenu>
#include <QTreeView>

namespace {

// The texts the spelling marks of the editor cover, in order.
QStringList markedWords(EditorWidget *editor, int indicator)
{
    // Scintilla cuts the text into runs that are marked or unmarked by the indicator, and the loop
    // jumps from run to run. Positions are byte offsets, so lengths here are counted in bytes and
    // not in letters.
    QStringList words;
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (long at = 0; at < length;) {
        const long end = editor->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, static_cast<unsigned long>(indicator), at);
        // A run whose end does not lie past its start position would keep the loop at the same
        // place for ever, so the walk stops there.
        if (end <= at)
            break;
        // The gaps between marks are runs too, with the value 0, and are passed over.
        if (editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), at)) {
            // SCI_GETCHARAT yields one byte at a time. The bytes are collected first and decoded
            // together, because a letter such as "ż" takes two bytes in UTF-8 and would be lost if
            // each byte were converted alone.
            QByteArray word(end - at, '\0');
            for (long i = at; i < end; ++i)
                word[i - at] = char(editor->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, static_cast<unsigned long>(i)));
            words << QString::fromUtf8(word);
        }
        at = end;
    }
    return words;
}

// The marks of a document once its lines in view were checked with a loaded dictionary.
QStringList checkedWords(MainWindowFixture &app, int index)
{
    // The check runs on both sides of the wait. The first pass may meet a dictionary that is still
    // loading; the second comes after the wait, so the marks that are returned come from it.
    SpellingMarks *marks = app.form(index)->spellingMarks();
    marks->checkNow();
    app.window().commands().spellChecking().waitForDictionaries();
    marks->checkNow();
    return markedWords(app.control(index), marks->indicator());
}

// A window whose spell checking reads a small Polish dictionary of its own.
struct SpellingWindow {
    // The members exist before this body runs, so the window is already up. The dictionary is
    // written before its folder is handed to the spell checking, and the user's own words go to a
    // folder under the fixture's path.
    SpellingWindow()
    {
        QVERIFY(writeTestDictionary(dictionaries.path(), QStringLiteral("pl_PL"),
                                    {"kot", "żółw", "pies", "strona", "zdjęcie", "tekst", "ala", "ma"}));
        SpellChecking &spelling = app.window().commands().spellChecking();
        spelling.setDictionaryFolders({dictionaries.path()});
        spelling.setUserWordsFolder(app.path(QStringLiteral("dane/vyn")));
    }
    QString open(const QString &name, const QByteArray &page)
    {
        // Writes the page, opens it and focuses the tab that has become current. The tests then
        // address documents by the order in which they were opened: the first is 0, the second is
        // 1.
        const QString file = app.writeFile(name, page);
        app.window().openDocument(file);
        app.focusDocument(app.currentTab());
        MainWindowFixture::settle();
        return file;
    }

    // Declared before the window, and so destroyed after it: the dictionary folder outlives the
    // window that reads from it.
    QTemporaryDir dictionaries;
    MainWindowFixture app;
};

// The lower-case "kott" stands only in places that are not to be read: a selector, a script, a
// comment, an entity, and class, src and href values. The text has "Kott" and the alt has "Żółww",
// so a lower-case "kott" among the marks tells at once that one of those places was read.
const QByteArray MixedPage =
    "<html lang=\"pl\"><head><title>Strona</title>\r\n"
    "<style>kott { color: red }</style><script>var kott = 'pies';</script></head>\r\n"
    "<body><!-- kott --><p class=\"kott\">Ala ma kota i żółwia. Kott &kott; pies</p>\r\n"
    "<img src=\"kott.png\" alt=\"Żółww\" title=\"zdjęcie\"><a href=\"kott.html\">tekst</a>\r\n"
    "</body></html>";

} // namespace

// No test shares a window with another: each builds its own, and so starts with fresh documents,
// dictionaries and ignored words. A slot ending in _data only supplies rows to the slot of the
// same name.
class TestPageChecks : public QObject {
    Q_OBJECT

private slots:
    void marksMisspeltWordsOfTheTextOnly();
    void viewStartingInsideAScriptOrAStyle_data();
    void viewStartingInsideAScriptOrAStyle();
    void contextMenuPutsTheWordRight();
    void addedAndIgnoredWordsLoseTheirMarksEverywhere();
    void pageLanguageChoosesTheDictionary();
    void switchOffClearsTheMarks();
    void withoutTheDictionaryTheSwitchSaysSoAndStaysOff();
    void spellCheckSettingIsKept();
    void checkPageListsProblemsAndGoesToThem();
    void checkPageRunsOffTheInterfaceThread();
};

void TestPageChecks::marksMisspeltWordsOfTheTextOnly()
{
    // The marks are compared in document order. "Ala" passes through the dictionary's "ala", so a
    // capital at the start is accepted, and the single letter "i" gets no mark although the
    // dictionary lacks it.
    SpellingWindow w;
    w.open(QStringLiteral("strona.html"), MixedPage);
    // "kota" and "żółwia" are forms this small dictionary lacks; tags, attribute values
    // other than alt and title, comments, scripts, styles and entities are never read.
    QCOMPARE(checkedWords(w.app, 0), (QStringList{"kota", "żółwia", "Kott", "Żółww"}));
    // Marks are indicators laid over the text and not edits, so they must leave the document
    // unmodified.
    QVERIFY(!w.app.control(0)->isModified());
    // A style sheet is no page: nothing in it is marked.
    w.open(QStringLiteral("styl.css"), "kott { color: red }");
    QCOMPARE(checkedWords(w.app, 1), QStringList());
}

void TestPageChecks::viewStartingInsideAScriptOrAStyle_data()
{
    // Each row gives an opening that leaves the page inside some construct over many lines, and
    // the closing that ends it.
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("closing");

    QTest::newRow("script") << QByteArray("<script>") << QByteArray("</script>");
    QTest::newRow("style") << QByteArray("<style type=\"text/css\">") << QByteArray("</style>");
    QTest::newRow("comment") << QByteArray("<!--") << QByteArray("-->");
    // The opening has no ">", so the filler lines count as part of the img tag. The tag ends only
    // in the closing, whose alt value is text to be checked.
    QTest::newRow("tag") << QByteArray("<img src=\"a.png\"") << QByteArray("alt=\"kott\">");
}

void TestPageChecks::viewStartingInsideAScriptOrAStyle()
{
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, closing);
    SpellingWindow w;
    // Only the lines in view are read: the context they start in comes from before them.
    QByteArray page = "<html><body><p>kott</p>\r\n" + opening + "\r\n";
    for (int i = 0; i < 200; ++i)
        page += "  zmienna" + QByteArray::number(i) + " kott ppies\r\n";
    page += closing + "<p>ala żółww</p></body></html>";
    w.open(QStringLiteral("strona.html"), page);
    EditorWidget *editor = w.app.control(0);
    editor->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 195UL);
    MainWindowFixture::settle();
    const QStringList after = closing.contains("kott") ? QStringList{"kott", "żółww"} : QStringList{"żółww"};
    QCOMPARE(checkedWords(w.app, 0), after);
}

void TestPageChecks::contextMenuPutsTheWordRight()
{
    SpellingWindow w;
    w.open(QStringLiteral("strona.html"), "<p>Ala ma kott.</p>");
    QCOMPARE(checkedWords(w.app, 0), QStringList{"kott"});
    EditorWidget *editor = w.app.control(0);
    // "<p>Ala ma " is 10 bytes long, so this is position 11, between the "k" and the "o" of
    // "kott". A position inside the word leaves no doubt about which word is meant.
    const long word = QByteArray("<p>Ala ma ").size() + 1;
    // Turns the text position into a point in the widget. The two pixels added to the top of the
    // line put the point inside the line and not on its edge.
    const QPoint at(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, word)),
                    int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, word)) + 2);
    // Emitting the signal stands in for a right click. The menu is shown without blocking, so the
    // test can go on to read it while it is open.
    emit editor->customContextMenuRequested(at);
    auto *menu = w.app.form(0)->findChild<QMenu *>(QStringLiteral("m_contextMenu"));
    QVERIFY(menu && menu->isVisible());
    QStringList captions;
    for (QAction *entry : menu->actions())
        captions << entry->text();
    // The empty captions are separators: the one suggestion, a separator, the two dictionary
    // entries, another separator, and then the ordinary editing entries such as "Cofnij".
    QCOMPARE(captions.mid(0, 5), (QStringList{"kot", "", "&Dodaj do słownika", "&Ignoruj", ""}));
    QVERIFY(captions.contains(QStringLiteral("&Cofnij")));
    // Triggering an action from code does not close a menu, so it is hidden first. The first entry
    // is the suggestion "kot".
    menu->hide();
    menu->actions().constFirst()->trigger();
    QCOMPARE(SciText(editor).text(), QStringLiteral("<p>Ala ma kot.</p>"));
    // A single undo has to bring the old word back, so the replacement must stay one undo step.
    editor->undo();
    QCOMPARE(SciText(editor).text(), QStringLiteral("<p>Ala ma kott.</p>"));
    // From the keyboard's menu key, the word at the caret.
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(word));
    // The replacement and the undo have changed the text, so the marks are brought up to date
    // before the menu is asked for again.
    w.app.form(0)->spellingMarks()->checkNow();
    emit editor->customContextMenuRequested(QPoint(-1, -1));
    // The pointer found earlier is still used here: the form fills the same menu again for the
    // next request.
    QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("kot"));
    menu->hide();
}

void TestPageChecks::addedAndIgnoredWordsLoseTheirMarksEverywhere()
{
    SpellingWindow w;
    w.open(QStringLiteral("a.html"), "<p>Gżegżółka i Vynowa</p>");
    w.open(QStringLiteral("b.html"), "<p>Gżegżółka znowu</p>");
    QCOMPARE(checkedWords(w.app, 0), (QStringList{"Gżegżółka", "Vynowa"}));
    QCOMPARE(checkedWords(w.app, 1), (QStringList{"Gżegżółka", "znowu"}));
    w.app.focusDocument(0);
    auto *menu = w.app.form(0)->findChild<QMenu *>(QStringLiteral("m_contextMenu"));
    // Goes the keyboard's way: puts the caret into a word, asks for the menu without a point and
    // triggers an entry by its object name. The entry is looked up on each call because the menu
    // may have been filled anew since the last one.
    const auto chooseFor = [&](long position, const QString &entryName) {
        w.app.control(0)->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
        emit w.app.control(0)->customContextMenuRequested(QPoint(-1, -1));
        menu->hide();
        QAction *entry = menu->findChild<QAction *>(entryName);
        QVERIFY(entry);
        entry->trigger();
    };
    // The tag "<p>" takes positions 0 to 2 and the word starts at 3, so position 4 is just after
    // its first letter. The word is added from the first document, and the second must lose its
    // mark as well.
    chooseFor(4, QStringLiteral("spellingAddWord"));
    QCOMPARE(checkedWords(w.app, 0), QStringList{"Vynowa"});
    QCOMPARE(checkedWords(w.app, 1), QStringList{"znowu"});
    // The added words are kept in a file named after the language, in UTF-8 with one word on a
    // line.
    QCOMPARE(MainWindowFixture::readFile(w.app.path(QStringLiteral("dane/vyn/slownik-pl_PL.dic"))),
             QByteArray("Gżegżółka\n"));
    // The length is taken in bytes because Scintilla counts so. "Gżegżółka" has 9 letters but 13
    // bytes, which makes this 3 + 13 + 3 + 1 = 20. Counting letters would give 16, the end of the
    // first word.
    const long vynowa = QByteArray("<p>Gżegżółka i ").size() + 1;
    chooseFor(vynowa, QStringLiteral("spellingIgnore"));
    QCOMPARE(checkedWords(w.app, 0), QStringList());
    // Ignoring keeps nothing on the disk.
    QCOMPARE(MainWindowFixture::readFile(w.app.path(QStringLiteral("dane/vyn/slownik-pl_PL.dic"))),
             QByteArray("Gżegżółka\n"));
    QVERIFY(w.app.prompts.toldTexts.isEmpty());
}

void TestPageChecks::pageLanguageChoosesTheDictionary()
{
    SpellingWindow w;
    // No English dictionary: an English page gets no marks rather than Polish ones.
    w.open(QStringLiteral("en.html"), "<html lang=\"en\"><p>The cat kott</p></html>");
    QCOMPARE(checkedWords(w.app, 0), QStringList());
    QVERIFY(writeTestDictionary(w.dictionaries.path(), QStringLiteral("en_US"), {"the", "cat"}));
    // The folder is the same as before, but it is set again after the English dictionary was
    // written, so that the new file is taken into account. The page says only "en" and is served
    // by "en_US".
    w.app.window().commands().spellChecking().setDictionaryFolders({w.dictionaries.path()});
    QCOMPARE(checkedWords(w.app, 0), QStringList{"kott"});
    // A page without lang is checked in the default language.
    w.open(QStringLiteral("bez.html"), "<p>The cat kot</p>");
    // The default is Polish, so the English words are now the marked ones and "kot" passes.
    QCOMPARE(checkedWords(w.app, 1), (QStringList{"The", "cat"}));
}

void TestPageChecks::switchOffClearsTheMarks()
{
    SpellingWindow w;
    w.open(QStringLiteral("strona.html"), "<p>Ala ma kott.</p>");
    QCOMPARE(checkedWords(w.app, 0), QStringList{"kott"});
    QAction *toggle = w.app.window().action(QStringLiteral("vwSpellCheck"));
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->text(), QStringLiteral("Sprawdzaj p&isownię"));
    QVERIFY(w.app.window().menuNamed(QStringLiteral("mView"))->actions().contains(toggle));
    QVERIFY(w.app.trigger(QStringLiteral("vwSpellCheck")));
    QVERIFY(!toggle->isChecked());
    // The helper asks for a check directly, and even so no marks may appear while the switch is
    // off.
    QCOMPARE(checkedWords(w.app, 0), QStringList());
    QVERIFY(w.app.trigger(QStringLiteral("vwSpellCheck")));
    // Switching on again restores the mark without an edit to the text.
    QCOMPARE(checkedWords(w.app, 0), QStringList{"kott"});
}

void TestPageChecks::withoutTheDictionaryTheSwitchSaysSoAndStaysOff()
{
    SpellingWindow w;
    QTemporaryDir empty;
    w.app.window().commands().spellChecking().setDictionaryFolders({empty.path()});
    w.open(QStringLiteral("strona.html"), "<p>Ala ma kott.</p>");
    QCOMPARE(checkedWords(w.app, 0), QStringList());
    QVERIFY(w.app.trigger(QStringLiteral("vwSpellCheck"))); // off: nothing to say
    // Covers the opening of the page as well: a missing dictionary is not reported until the user
    // turns the switch on.
    QVERIFY(w.app.prompts.toldTexts.isEmpty());
    QVERIFY(w.app.trigger(QStringLiteral("vwSpellCheck"))); // on again: no dictionary
    QCOMPARE(w.app.prompts.toldTexts.size(), 1);
    // The fixture records a message as its title and its text with "|" between them.
    const QString told = w.app.prompts.toldTexts.constFirst();
    QVERIFY2(told.startsWith(QStringLiteral("Sprawdzanie pisowni|Nie znaleziono słownika „pl_PL”")), qPrintable(told));
    QVERIFY(told.contains(QStringLiteral("hunspell-pl")));
    // The action was triggered to switch on, yet both it and the spell checking behind it must end
    // up off, so that the menu does not show a check that cannot run.
    QVERIFY(!w.app.window().action(QStringLiteral("vwSpellCheck"))->isChecked());
    QVERIFY(!w.app.window().commands().spellChecking().isEnabled());
    QVERIFY(!w.app.control(0)->isModified());
    QCOMPARE(SciText(w.app.control(0)).text(), QStringLiteral("<p>Ala ma kott.</p>"));
}

void TestPageChecks::spellCheckSettingIsKept()
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("vyn.ini"));
    {
        // An older settings file without the keys: checking is on, in Polish.
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Main]\nFontSize=11\n");
    }
    {
        // The inner blocks matter: the file above is closed before this window reads it, and this
        // window is gone before the settings are read again below.
        MainWindowFixture app({}, settings);
        QVERIFY(app.window().action(QStringLiteral("vwSpellCheck"))->isChecked());
        QCOMPARE(app.window().commands().spellChecking().defaultLanguage(), QStringLiteral("pl_PL"));
    }
    StoredSettings stored = readSettings(settings, QString());
    QCOMPARE(stored.fontSize, 11);
    stored.spellCheck = false;
    stored.spellLanguage = QStringLiteral("en_GB");
    QCOMPARE(writeSettings(settings, stored), std::nullopt);
    MainWindowFixture app({}, settings);
    QVERIFY(!app.window().action(QStringLiteral("vwSpellCheck"))->isChecked());
    QVERIFY(!app.window().commands().spellChecking().isEnabled());
    QCOMPARE(app.window().commands().spellChecking().defaultLanguage(), QStringLiteral("en_GB"));
    app.closeWindow();
    const QByteArray written = MainWindowFixture::readFile(settings);
    // The line breaks on both sides make the search match the whole line, so "SpellCheck=01" would
    // not do. The values must still stand after the window has closed.
    QVERIFY(written.contains("\nSpellCheck=0\n"));
    QVERIFY(written.contains("\nSpellLanguage=en_GB\n"));
}

void TestPageChecks::checkPageListsProblemsAndGoesToThem()
{
    MainWindowFixture app;
    QVERIFY(!app.isEnabled(QStringLiteral("htmCheckPage")));
    QAction *check = app.window().action(QStringLiteral("htmCheckPage"));
    QCOMPARE(check->text(), QStringLiteral("Sprawdź stro&nę"));
    QCOMPARE(check->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    QVERIFY(app.window().menuNamed(QStringLiteral("mHtml"))->actions().contains(check));
    const QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
                            "<p>tekst\r\n\t\t<img src=\"a.png\">\r\n</body></html>";
    app.window().openDocument(app.writeFile(QStringLiteral("strona.html"), page));
    app.focusDocument(0);
    PageCheckPanel *panel = app.window().pageCheckPanel();
    QVERIFY(panel->isHidden());

    pressInDocument(app, 0, Qt::Key_F9, Qt::ShiftModifier);
    panel->waitForResult();
    QVERIFY(panel->isVisible());
    PageProblemModel *problems = panel->problems();
    // The page may have other problems too, so the row is found by its code and not by a fixed
    // place in the list.
    int row = -1;
    for (int i = 0; i < problems->rowCount(); ++i)
        if (problems->problem(i).code == "MISSING_ATTRIBUTE")
            row = i;
    QVERIFY(row >= 0);
    QCOMPARE(problems->data(problems->index(row, PageProblemModel::LineColumn)).toInt(), 4);
    // Columns count from 1 and tabs are widened to four: 2 × 4 + 1 = 9. Counted in bytes, the tag
    // would start at column 3.
    QCOMPARE(problems->data(problems->index(row, PageProblemModel::ColumnColumn)).toInt(), 9);
    QCOMPARE(problems->data(problems->index(row, PageProblemModel::KindColumn)).toString(), QStringLiteral("Ostrzeżenie"));
    QCOMPARE(problems->data(problems->index(row, PageProblemModel::MessageColumn)).toString(),
             QStringLiteral("<img> nie ma atrybutu „alt”"));
    QVERIFY(panel->summary().startsWith(QStringLiteral("strona.html")));
    // Checking never changes the text.
    QVERIFY(!app.control(0)->isModified());
    QCOMPARE(MainWindowFixture::readFile(app.path(QStringLiteral("strona.html"))), page);
    QCOMPARE(SciText(app.control(0)).utf8(), page);

    // Enter on the problem goes to its place: two tabs of four columns before the tag.
    QTreeView *list = panel->problemList();
    // The index comes straight from the problem model, so the list has to show that model itself,
    // with no sorting model between them.
    list->setCurrentIndex(problems->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
    const long caret = app.control(0)->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The caret is compared as an offset into the page's bytes. Two is added to step over the
    // tabs, so the place meant is the "<" of the tag.
    QCOMPARE(SciText(app.control(0)).offsetFromPosition(caret), qint64(page.indexOf("\t\t<img") + 2));
}

void TestPageChecks::checkPageRunsOffTheInterfaceThread()
{
    MainWindowFixture app;
    QByteArray page = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";
    // The shift binds tighter than the comparison, so the limit is 4 MiB. A line takes 85 bytes,
    // which gives about 49,000 lines, and the missing alt on each is enough to pass the 10,000
    // rows expected below.
    while (page.size() < 4 << 20)
        page += "<p class=a>Zażółć <b>gęślą <i>jaźń</b></i> &nbsp &qwe; <img src=a.png></p>\r\n";
    page += "</body></html>\r\n";
    app.window().openDocument(app.writeFile(QStringLiteral("duza.html"), page));
    app.focusDocument(0);
    // The key returns before the result is there: the window keeps handling events.
    QTest::keyClick(app.control(0), Qt::Key_F9, Qt::ShiftModifier);
    PageCheckPanel *panel = app.window().pageCheckPanel();
    // The dots at the end and the empty list are the state while the check is running. Both are
    // looked at before waitForResult, or the check could already be over.
    QVERIFY(panel->summary().endsWith(QStringLiteral("...")));
    QCOMPARE(panel->problems()->rowCount(), 0);
    panel->waitForResult();
    QCOMPARE(panel->problems()->rowCount(), 10000);
    QVERIFY2(panel->summary().contains(QStringLiteral("Pokazano pierwsze 10000")), qPrintable(panel->summary()));
    QVERIFY(!app.control(0)->isModified());
}

// The test class has Q_OBJECT and is defined in a .cpp file, so the generated moc file has to be
// included after it.
VYN_TEST_MAIN(TestPageChecks)
#include "test_pagechecks.moc"
