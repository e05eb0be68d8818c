// The typing aids in the real main window, through keys: completion lists, end tags, folding,
// their switches in "Widok" and the settings file, and the last session opened again.

#include "KeyboardSteps.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/SettingsFile.h"
#include "editor/EditorWidget.h"
#include "editor/FoldMargin.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

using Sci = QsciScintillaBase;

// The document's text with "|" where the caret is.
QString textWithCaret(MainWindowFixture &app, int index = 0)
{
    // Scintilla counts positions in bytes and QString in UTF-16 units, so the caret is converted
    // before it can index the string. Without that, in UTF-8 text one "ę" before the caret would
    // put the mark one place too far to the right.
    const SciText text = app.form(index)->text();
    QString all = text.text();
    const qint64 caret = text.offsetFromPosition(app.control(index)->SendScintilla(Sci::SCI_GETCURRENTPOS));
    all.insert(caret, u'|');
    return all;
}

bool listShown(EditorWidget *control)
{
    // Scintilla answers 1 while its completion list is on the screen and 0 otherwise. Tests ask
    // this beside comparing the text, because an open list that has written nothing leaves the
    // text looking right.
    return control->SendScintilla(Sci::SCI_AUTOCACTIVE) != 0;
}

// The list's entry that Enter would write.
QString listChoice(EditorWidget *control)
{
    QByteArray chosen(256, '\0');
    const long size = control->SendScintilla(Sci::SCI_AUTOCGETCURRENTTEXT, 0UL, chosen.data());
    return QString::fromUtf8(chosen.left(size));
}

// A page opened in the window, ready for typing with the caret at its "|" (taken out), or
// at its end.
void openPage(MainWindowFixture &app, const QString &name, QByteArray bytes)
{
    // The mark is looked up in the bytes and removed before the file is written, so its index is
    // also the byte position of the caret afterwards. For "<p>|</p>" that is 3. Just the first "|"
    // counts; a second one would stay in the page as text.
    const qsizetype caret = bytes.indexOf('|');
    if (caret >= 0)
        bytes.remove(caret, 1);
    QVERIFY(app.window().openDocument(app.writeFile(name, bytes)));
    // The page just opened is taken to be the last document, so a test that opens a second page
    // finds it at index 1 and has to pass that index to the other helpers.
    const int index = app.documentCount() - 1;
    app.focusDocument(index);
    // With no mark the caret goes to bytes.size(). This may lie past the end of the text, since a
    // page's final line break is not part of what the editor holds; Scintilla cuts such a position
    // down to the end of the document.
    app.control(index)->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(caret >= 0 ? caret : bytes.size()));
}

// Keys in a document's editor: text as typed characters, with {Enter}, {Tab}, {Esc} and
// {Ctrl+Z} for those keys.
void typeKeys(MainWindowFixture &app, const QString &keys, int index = 0)
{
    // A name here stands for one key press with its modifiers. Braces that match no entry, such as
    // the "{" of a CSS rule, are typed as ordinary characters, so a misspelt key name shows up as
    // text in the result.
    static const QList<QPair<QString, QPair<Qt::Key, Qt::KeyboardModifiers>>> named = {
        {QStringLiteral("{Enter}"), {Qt::Key_Return, Qt::NoModifier}},
        {QStringLiteral("{Tab}"), {Qt::Key_Tab, Qt::NoModifier}},
        {QStringLiteral("{Esc}"), {Qt::Key_Escape, Qt::NoModifier}},
        {QStringLiteral("{Ctrl+Z}"), {Qt::Key_Z, Qt::ControlModifier}},
    };
    qsizetype i = 0;
    while (i < keys.size()) {
        bool matched = false;
        for (const auto &[name, key] : named) {
            // The rest of the string is compared with the names at every step. In "<ta{Enter}" the
            // characters "<", "t" and "a" go out one at a time, then at i = 3 the name matches,
            // Return is pressed and i moves on by 7 to the end.
            if (keys.sliced(i).startsWith(name)) {
                pressInDocument(app, index, key.first, key.second);
                i += name.size();
                matched = true;
                break;
            }
        }
        // Characters are sent singly, so the editor can react after each one, as it does for a
        // person typing: "<" may open a list and ">" may bring an end tag.
        if (!matched)
            typeText(app.control(index), keys.at(i++));
    }
    // Done once, after the last key, so that callers look at the text, the list and the folds when
    // the pending work of the window has run.
    MainWindowFixture::settle();
    IdleUpdates::runNow();
}

QString settingsFile(const QTemporaryDir &dir)
{
    // Gives a path and creates nothing. Two windows made one after the other with this same path
    // share their settings and session through the file, so the QTemporaryDir has to outlive both.
    return dir.filePath(QStringLiteral("vyn.ini"));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// "_data" fills the table for the test of the same name, which then runs once per row. The tests
// build their own main window, so documents and switches do not carry over from one to the next;
// what has to survive a window goes through a settings file.
class TestEditingAids : public QObject {
    Q_OBJECT

private slots:
    void completesWhatIsTyped_data();
    void completesWhatIsTyped();
    void listGoesWithoutWritingAnything_data();
    void listGoesWithoutWritingAnything();
    void endTagsWhileTyping_data();
    void endTagsWhileTyping();
    void undoTakesBackTheEndTagAlone();
    void pastedStartTagGetsNoEndTag();
    void switchedOffAidsDoNothing();
    void foldsByKeyAndClick();
    void foldsChangeNeitherTextNorSearch();
    void switchesAreKeptInTheSettings();
    void viewMenuHoldsTheSwitches();
    void lastSessionOpensAgain();
    void lastSessionSwitchedOff();
};

void TestEditingAids::completesWhatIsTyped_data()
{
    // The page may hold a "|" for the starting caret, and the result holds one for the final
    // caret. Rows whose page ends in "\r\n" expect a result without it, because the final line
    // break is not part of the opened text.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("element with Enter") << "a.html" << QByteArray("<p>x</p>\r\n|\r\n") << "<ta{Enter}"
                                        << "<p>x</p>\r\n<table|";
    QTest::newRow("element with Tab") << "a.html" << QByteArray() << "<fo{Tab}" << "<font|";
    // The letters typed are lower case, yet the result is "<TABLE": the completion follows the
    // case of the tags already in the page and replaces the typed "ta" as well, instead of adding
    // "ble" to it.
    QTest::newRow("upper-case page") << "a.html" << QByteArray("<P>x</P>\r\n|\r\n") << "<ta{Enter}"
                                     << "<P>x</P>\r\n<TABLE|";
    // Choosing an attribute writes ="" after it and leaves the caret between the quotes, ready for
    // the value.
    QTest::newRow("attribute gets its quotes") << "a.html" << QByteArray() << "<a hre{Enter}" << "<a href=\"|\"";
    // The second Enter works because the list of values opens by itself once the attribute is
    // written. The closing quote is already there, so the chosen value steps over it and the caret
    // ends behind the quote.
    QTest::newRow("attribute's values follow") << "a.html" << QByteArray() << "<a targ{Enter}_b{Enter}"
                                               << "<a target=\"_blank\"|";
    // Here the opening quote was typed by hand and no closing one follows, so the value is written
    // alone and the caret stays right after "post".
    QTest::newRow("values after a typed quote") << "a.html" << QByteArray() << "<form method=\"p{Enter}"
                                                << "<form method=\"post|";
    QTest::newRow("entity gets its ;") << "a.html" << QByteArray("<p>") << "&nbs{Tab}" << "<p>&nbsp;|";
    // A property brings its colon and a space with it, so the value can be typed at once.
    QTest::newRow("CSS in a style element") << "a.html" << QByteArray("<style>\r\np { ") << "backg{Enter}"
                                            << "<style>\r\np { background: |";
    // The typed colon alone opens the list of values, and Enter takes the entry selected at that
    // moment. No space is added, since the colon came from the keyboard and not from a completed
    // property.
    QTest::newRow("CSS keyword after :") << "a.html" << QByteArray("<style>\r\np { ") << "float:{Enter}"
                                         << "<style>\r\np { float:inherit|";
    QTest::newRow("style sheet") << "a.css" << QByteArray("a {\r\n  ") << "disp{Enter}bl{Enter}"
                                 << "a {\r\n  display: block|";
    // Three completions in a row: the element, then "type" with its quotes, then "s" narrowed to
    // "submit". They have to work after a PHP block, where the page is HTML again.
    QTest::newRow("PHP page's HTML") << "a.php" << QByteArray("<?php echo 1; ?>\r\n|\r\n") << "<butt{Enter} ty{Enter}s{Enter}"
                                     << "<?php echo 1; ?>\r\n<button type=\"submit\"|";
}

void TestEditingAids::completesWhatIsTyped()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, page);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    MainWindowFixture app;
    // The extension in the file name is what tells the HTML, CSS and PHP rows apart, so it has to
    // reach the window through a real file.
    openPage(app, fileName, page);
    typeKeys(app, keys);
    QCOMPARE(textWithCaret(app), result);
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestEditingAids::listGoesWithoutWritingAnything_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    // Esc closes the list; the next Enter is a line break again.
    QTest::newRow("Esc") << "&nb{Esc}{Enter}" << "&nb\r\n|";
    // Typed on past every name: the list goes, the text is what was typed.
    QTest::newRow("no name fits") << "<tabx" << "<tabx|";
    // The space ends the entity's name. It must close the list without taking the selected entry,
    // otherwise the text would read "&nbsp;" where "&nb" was typed.
    QTest::newRow("entity ended by a space") << "&nb x" << "&nb x|";
    // A word in text opens nothing: Enter breaks the line.
    QTest::newRow("text") << "ala ma{Enter}" << "ala ma\r\n|";
}

void TestEditingAids::listGoesWithoutWritingAnything()
{
    QFETCH(QString, keys);
    QFETCH(QString, result);
    MainWindowFixture app;
    openPage(app, QStringLiteral("a.html"), QByteArray());
    typeKeys(app, keys);
    // Asked apart from the text: with "<tabx" the text would be the same if a list were still open
    // and waiting for Enter.
    QVERIFY(!listShown(app.control(0)));
    QCOMPARE(textWithCaret(app), result);
}

void TestEditingAids::endTagsWhileTyping_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    // The end tag takes the element's name without its attributes, and the caret stays in front of
    // it, between the two tags.
    QTest::newRow("start tag") << QByteArray() << "<div class=\"a\">" << "<div class=\"a\">|</div>";
    QTest::newRow("upper case kept") << QByteArray() << "<TD>" << "<TD>|</TD>";
    QTest::newRow("void element") << QByteArray() << "<br>" << "<br>|";
    QTest::newRow("image") << QByteArray() << "<img src=\"a.png\">" << "<img src=\"a.png\">|";
    QTest::newRow("closed with />") << QByteArray() << "<span/>" << "<span/>|";
    QTest::newRow("> in text") << QByteArray() << "a > b" << "a > b|";
    // The caret starts before an end tag that is already there, so typing the start tag must not
    // add a second one. The next row asks the same with a line break between the caret and the end
    // tag.
    QTest::newRow("end tag follows") << QByteArray("|</p>") << "<p>" << "<p>|</p>";
    QTest::newRow("end tag follows on the next line") << QByteArray("|\r\n</DIV>") << "<DIV>" << "<DIV>|\r\n</DIV>";
    // Both ul and li are open at this point. "</" closes li, the one opened last, and the caret
    // moves behind the finished tag.
    QTest::newRow("</ completes the innermost") << QByteArray("<ul>\r\n<li>a") << "</"
                                                << "<ul>\r\n<li>a</li>|";
    // After "<p>" the text is "<p>|</p>", and the word goes in before the end tag. Typing "</p>"
    // by hand must then use up the tag that was put in, leaving one and not two.
    QTest::newRow("element typed whole") << QByteArray() << "<p>tekst</p>" << "<p>tekst</p>|";
    // The same with two end tags waiting: "</li></ul>" already stands after the caret when "a" is
    // typed, and both hand-typed tags have to meet their own.
    QTest::newRow("nested elements typed whole") << QByteArray() << "<ul><li>a</li></ul>"
                                                 << "<ul><li>a</li></ul>|";
    // "</" alone would be completed to "</b>". The "i" typed next shows that another tag is meant,
    // so nothing of the completion may remain in the text.
    QTest::newRow("another end tag typed") << QByteArray("<b>x") << "</i>" << "<b>x</i>|";
    QTest::newRow("completion then a line") << QByteArray("<p>x") << "</{Enter}" << "<p>x</p>\r\n|";
}

void TestEditingAids::endTagsWhileTyping()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    MainWindowFixture app;
    openPage(app, QStringLiteral("a.html"), page);
    typeKeys(app, keys);
    QCOMPARE(textWithCaret(app), result);
}

void TestEditingAids::undoTakesBackTheEndTagAlone()
{
    MainWindowFixture app;
    openPage(app, QStringLiteral("a.html"), "<body>\r\n|\r\n");
    typeKeys(app, QStringLiteral("<div>"));
    // The body is open as well, but the end tag belongs to the element whose ">" was just typed.
    QCOMPARE(textWithCaret(app), QStringLiteral("<body>\r\n<div>|</div>"));
    typeKeys(app, QStringLiteral("{Ctrl+Z}"));
    // The end tag is an undo step of its own. If it shared one with the typing, Ctrl+Z would also
    // take "<div>" away and the user could not refuse just the end tag.
    QCOMPARE(textWithCaret(app), QStringLiteral("<body>\r\n<div>|"));
    typeKeys(app, QStringLiteral("x</"));
    QCOMPARE(textWithCaret(app), QStringLiteral("<body>\r\n<div>x</div>|"));
    typeKeys(app, QStringLiteral("{Ctrl+Z}"));
    // The same rule for the tag finished after "</": undo takes back "div>" and keeps the two
    // characters that were typed.
    QCOMPARE(textWithCaret(app), QStringLiteral("<body>\r\n<div>x</|"));
}

void TestEditingAids::pastedStartTagGetsNoEndTag()
{
    MainWindowFixture app;
    openPage(app, QStringLiteral("a.html"), QByteArray());
    // The pasted text holds both triggers, a ">" that would bring an end tag and a final "<" that
    // would open the list. Neither may act, because the characters did not come from the keyboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("<div><"));
    pressInDocument(app, 0, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textWithCaret(app), QStringLiteral("<div><|"));
    QVERIFY(!listShown(app.control(0)));
    // A command's mark-up neither.
    QVERIFY(app.trigger(QStringLiteral("htmNBSP")));
    QCOMPARE(textWithCaret(app), QStringLiteral("<div><&nbsp;|"));
}

void TestEditingAids::switchedOffAidsDoNothing()
{
    MainWindowFixture app;
    openPage(app, QStringLiteral("a.html"), "<p>\r\n  <b>x</b>\r\n</p>\r\n");
    // Checked before switching anything, so that the width of 0 found further down is known to
    // come from the switch and not from a margin that was never there.
    QVERIFY(app.control(0)->SendScintilla(Sci::SCI_GETMARGINWIDTHN, static_cast<unsigned long>(FoldMargin::Margin)) > 0);
    for (const char *name : {"vwCompletion", "vwCloseTags", "vwFoldMargin"})
        QVERIFY(app.trigger(QString::fromLatin1(name)));
    // One string tries both typing aids: "<div>" would get its end tag and "&nb" would open the
    // list if they were still on. The page has no "|", so typing goes on right behind "</p>".
    typeKeys(app, QStringLiteral("<div>&nb"));
    QVERIFY(!listShown(app.control(0)));
    QCOMPARE(textWithCaret(app), QStringLiteral("<p>\r\n  <b>x</b>\r\n</p><div>&nb|"));
    QCOMPARE(app.control(0)->SendScintilla(Sci::SCI_GETMARGINWIDTHN, static_cast<unsigned long>(FoldMargin::Margin)), 0L);
    // With the margin hidden the folding command is disabled too, so no block can be folded
    // without a mark to open it again.
    QVERIFY(!app.isEnabled(QStringLiteral("vwFoldBlock")));
    // Back on, in a document opened afterwards too.
    for (const char *name : {"vwCompletion", "vwCloseTags", "vwFoldMargin"})
        QVERIFY(app.trigger(QString::fromLatin1(name)));
    openPage(app, QStringLiteral("b.html"), QByteArray());
    typeKeys(app, QStringLiteral("<i>"), 1);
    QCOMPARE(textWithCaret(app, 1), QStringLiteral("<i>|</i>"));
}

void TestEditingAids::foldsByKeyAndClick()
{
    MainWindowFixture app;
    openPage(app, QStringLiteral("a.html"),
             "<html>\r\n<body>\r\n<div>\r\n<p>a</p>\r\n<p>b</p>\r\n</div>\r\n</body>\r\n</html>\r\n");
    EditorWidget *control = app.control(0);
    // Lines are counted from 0 here, as Scintilla does, while setCaretLineColumn and the status
    // panel count from 1. The page's lines are 0 for html, 1 for body, 2 for div, 3 and 4 for the
    // paragraphs, and 5 to 7 for the end tags.
    const auto lineVisible = [control](int line) {
        return control->SendScintilla(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)) != 0;
    };
    // Ctrl+Alt+F in the div's block folds it, with the caret on its first line.
    app.form(0)->text().setCaretLineColumn(4, 2);
    pressInDocument(app, 0, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(lineVisible(2));
    QVERIFY(!lineVisible(3) && !lineVisible(4) && !lineVisible(5));
    QVERIFY(lineVisible(6));
    QCOMPARE(app.document(0)->caretPosition(), QPoint(1, 3));
    QCOMPARE(app.window().statusPanel(0)->text().simplified(), QStringLiteral("3: 1"));
    // Again: unfolded.
    pressInDocument(app, 0, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(lineVisible(3) && lineVisible(5));

    // A click on the mark of the body's first line folds the body.
    const int lineHeight = int(control->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    // The widths of margins 0 and 1 add up to the left edge of the folding margin, and 5 pixels
    // more land inside it. Taking the widths from the editor keeps the click right when the font
    // or the line numbers change.
    const int marginLeft = int(control->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL)
                               + control->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 1UL));
    // One and a half line heights is the middle of the second line on the screen. That is the
    // body's line as long as the page is not scrolled and nothing above it is folded.
    const QPoint onBodyMark(marginLeft + 5, lineHeight + lineHeight / 2);
    QTest::mouseClick(control->viewport(), Qt::LeftButton, Qt::NoModifier, onBodyMark);
    MainWindowFixture::settle();
    QVERIFY(lineVisible(1));
    QVERIFY(!lineVisible(2) && !lineVisible(6));
    QVERIFY(lineVisible(7));
    // The same point serves again, because folding the body moves nothing above its own first
    // line.
    QTest::mouseClick(control->viewport(), Qt::LeftButton, Qt::NoModifier, onBodyMark);
    MainWindowFixture::settle();
    QVERIFY(lineVisible(4));

    // Every block, and back.
    QVERIFY(app.trigger(QStringLiteral("vwFoldAll")));
    QVERIFY(!lineVisible(1) && !lineVisible(7));
    QVERIFY(app.trigger(QStringLiteral("vwUnfoldAll")));
    for (int line = 0; line < 8; ++line)
        QVERIFY(lineVisible(line));
}

void TestEditingAids::foldsChangeNeitherTextNorSearch()
{
    MainWindowFixture app;
    const QString file = app.writeFile(QStringLiteral("a.html"), "<div>\r\n<p>ukryty tekst</p>\r\n</div>\r\nkoniec\r\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    EditorWidget *control = app.control(0);
    const auto lineVisible = [control](int line) {
        return control->SendScintilla(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)) != 0;
    };
    pressInDocument(app, 0, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!lineVisible(1));
    // Typed after the fold and saved: the folded text is written as it is, and the line
    // numbers are the text's.
    pressInDocument(app, 0, Qt::Key_End, Qt::ControlModifier);
    typeKeys(app, QStringLiteral("!"));
    // "koniec!" has seven characters, so the caret is in column 8. It is the second line on the
    // screen while the div is folded, and the panel must still say 4.
    QCOMPARE(app.window().statusPanel(0)->text().simplified(), QStringLiteral("4: 8"));
    pressInDocument(app, 0, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(MainWindowFixture::readFile(file), QByteArray("<div>\r\n<p>ukryty tekst</p>\r\n</div>\r\nkoniec!\r\n"));
    // Neither typing below the fold nor saving may open it.
    QVERIFY(!lineVisible(1));
    // F3 finds the folded text and shows it.
    app.window().documents().lastSearch().text = QStringLiteral("ukryty");
    pressInDocument(app, 0, Qt::Key_Home, Qt::ControlModifier);
    pressInDocument(app, 0, Qt::Key_F3);
    QCOMPARE(app.form(0)->text().selectedText(), QStringLiteral("ukryty"));
    QVERIFY(lineVisible(1));
    // The caret is at the end of the match: "<p>" and "ukryty" are nine characters, which makes
    // column 10.
    QCOMPARE(app.window().statusPanel(0)->text().simplified(), QStringLiteral("2: 10"));
}

void TestEditingAids::switchesAreKeptInTheSettings()
{
    QTemporaryDir dir;
    const QString ini = settingsFile(dir);
    // An old settings file: every aid is on.
    QFile old(ini);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // None of the switches' keys is in this file, so the state found below is the default.
    // FontSize is there to show later that a value nobody touched is written back.
    old.write("[Main]\nShowStatusbar=1\nFontSize=10\n");
    old.close();
    {
        MainWindowFixture app({}, ini);
        for (const char *name : {"vwCompletion", "vwCloseTags", "vwFoldMargin", "vwLastSession"})
            QVERIFY2(app.window().action(QString::fromLatin1(name))->isChecked(), name);
        QVERIFY(app.trigger(QStringLiteral("vwCloseTags")));
        QVERIFY(app.trigger(QStringLiteral("vwLastSession")));
    }
    const QByteArray bytes = MainWindowFixture::readFile(ini);
    // The line breaks around the key make this a match of the whole line; without them
    // "FontSize=10" would also be found in "FontSize=100".
    QVERIFY(bytes.contains("\nAutoComplete=1\n"));
    QVERIFY(bytes.contains("\nAutoCloseTags=0\n"));
    QVERIFY(bytes.contains("\nShowFoldMargin=1\n"));
    QVERIFY(bytes.contains("\nRestoreSession=0\n"));
    QVERIFY(bytes.contains("\nFontSize=10\n"));

    MainWindowFixture again({}, ini);
    QVERIFY(!again.window().action(QStringLiteral("vwCloseTags"))->isChecked());
    QVERIFY(!again.window().action(QStringLiteral("vwLastSession"))->isChecked());
    QVERIFY(again.window().action(QStringLiteral("vwCompletion"))->isChecked());
    openPage(again, QStringLiteral("a.html"), QByteArray());
    // The menu's check mark alone could be right while the editor ignores the setting, so a start
    // tag is typed as well.
    typeKeys(again, QStringLiteral("<b>"));
    QCOMPARE(textWithCaret(again), QStringLiteral("<b>|"));
}

void TestEditingAids::viewMenuHoldsTheSwitches()
{
    MainWindowFixture app;
    QMenu *view = app.window().menuNamed(QStringLiteral("mView"));
    QVERIFY(view);
    // Each item's mnemonic, by the item's name.
    QHash<QString, QChar> mnemonics;
    for (const QAction *item : view->actions()) {
        const QString caption = item->text();
        const qsizetype mark = caption.indexOf(u'&');
        // The letter is stored in lower case, as Alt with a letter does not tell "F" from "f".
        // Items without a mnemonic are left out and fail the check below if they are one of the
        // switches or folding commands.
        if (mark >= 0 && mark + 1 < caption.size())
            mnemonics.insert(item->objectName(), caption.at(mark + 1).toLower());
    }
    for (const char *name : {"vwCompletion", "vwCloseTags", "vwFoldMargin", "vwFoldBlock", "vwFoldAll",
                             "vwUnfoldAll", "vwLastSession"}) {
        const QString aid = QString::fromLatin1(name);
        QVERIFY2(mnemonics.contains(aid), name);
        // Each listed item is compared with every other item of the menu that has a mnemonic, the
        // older ones included. Two older items sharing a letter are not reported here.
        for (auto other = mnemonics.cbegin(); other != mnemonics.cend(); ++other)
            QVERIFY2(other.key() == aid || other.value() != mnemonics.value(aid),
                     qPrintable(aid + QStringLiteral(" and ") + other.key()));
    }
    QCOMPARE(app.window().action(QStringLiteral("vwFoldBlock"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
}

void TestEditingAids::lastSessionOpensAgain()
{
    QTemporaryDir dir;
    const QString ini = settingsFile(dir);
    QStringList files;
    for (const char *name : {"jeden.html", "dwa.css", "znika.html", "trzy.html"}) {
        QByteArray lines;
        for (int i = 1; i <= 200; ++i)
            lines += "<p>linia " + QByteArray::number(i) + "</p>\r\n";
        files << dir.filePath(QString::fromLatin1(name));
        QFile out(files.last());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines);
    }
    {
        MainWindowFixture app({}, ini);
        for (const QString &file : files)
            QVERIFY(app.window().openDocument(file));
        QVERIFY(app.trigger(QStringLiteral("actFileNew"))); // never saved: not kept
        app.form(1)->text().setSelectionStart(1234);
        app.form(1)->text().setTopLine(100);
        app.form(3)->text().setSelectionStart(17);
        app.focusDocument(1);
    }
    // Removed after the window has stored its session, so the list still names it. It has to be
    // skipped without a message, and "trzy.html" moves from index 3 to index 2.
    QVERIFY(QFile::remove(files.at(2)));
    const QString named = dir.filePath(QStringLiteral("z wiersza poleceń.html"));
    QFile out(named);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.close();

    // As start-up does it: the window, the session, then the command line's files. (The
    // windows write the settings file given here when they go.)
    overrideProgramSettingsFilePath(ini);
    ScriptedPrompts prompts; // a question would fail the test
    {
        MainWindow window({named});
        window.show();
        // The session comes before the command line's files, which gives the order of documents
        // expected below and lets the named file end up active.
        window.restoreLastSession();
        MainWindowFixture::settle();
        // The document that had the focus when the first window closed is active again, though it
        // is not the last one opened.
        QCOMPARE(window.commands().activeDocument()->fileName(), files.at(1));
        window.openCommandLineFiles(true);
        MainWindowFixture::settle();
        QVERIFY(prompts.unexpected.isEmpty());
        QVERIFY(prompts.toldTexts.isEmpty());
        // Three files of the session and the one from the command line: the new document had no
        // file and "znika.html" is gone.
        QCOMPARE(window.documents().count(), 4);
        const QStringList expected = {files.at(0), files.at(1), files.at(3), named};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(window.documents().at(i)->fileName(), expected.at(i));
        QCOMPARE(window.documents().at(1)->caretOffset(), 1234);
        QCOMPARE(window.documents().at(1)->firstVisibleLine(), 100);
        QCOMPARE(window.documents().at(2)->caretOffset(), 17);
        // The command line's file is opened last and active.
        QCOMPARE(window.commands().activeDocument()->fileName(), named);
    }
}

void TestEditingAids::lastSessionSwitchedOff()
{
    QTemporaryDir dir;
    const QString ini = settingsFile(dir);
    const QString page = dir.filePath(QStringLiteral("a.html"));
    {
        MainWindowFixture app({}, ini);
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "x")));
        // The copy lies in the outer folder, which lives as long as the test, while the original
        // goes away with the fixture. Both are called "a.html", so the comparison at the end is of
        // whole paths.
        QFile::copy(app.path(QStringLiteral("a.html")), page);
        QVERIFY(app.window().openDocument(page));
        QVERIFY(app.trigger(QStringLiteral("vwLastSession")));
    }
    MainWindowFixture again({}, ini);
    again.window().restoreLastSession();
    // Nothing opens although the settings file names a session, because the switch was stored as
    // off when the first window went.
    QCOMPARE(again.documentCount(), 0);
    // The session is kept while the switch is off: on again, it opens. (The first file's
    // folder went with its fixture: it is skipped.)
    QVERIFY(again.trigger(QStringLiteral("vwLastSession")));
    again.window().restoreLastSession();
    QCOMPARE(again.documentCount(), 1);
    QCOMPARE(again.document(0)->fileName(), page);
}

VYN_TEST_MAIN(TestEditingAids)
#include "test_editingaids.moc"
