// The HTML authoring commands driven through the real main window: the text they leave,
// where the caret and selection end, one undo restoring the text, their input boxes and
// questions, and when they are enabled.

#include "KeyboardSteps.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "dialogs/Icons.h"
#include "app/Commands.h"
#include "editor/EditorWidget.h"
#include "html/PageSnippets.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// The commands of this group, by name.
const QStringList HtmlCommandNames = {
    "htmBold", "htmItalic", "htmUnderline", "htmStrikeOut", "htmSup", "htmSub", "htmHead1", "htmHead2",
    "htmHead3", "htmHead4", "htmHead5", "htmHead6", "htmParagraph", "htmToLeft", "htmToCenter", "htmToRight",
    "htmToJustify", "htmLineFeed", "htmLine", "htmTable", "htmRow", "htmCell", "htmListItem", "htmComment",
    "htmFrameSet", "htmNoFrames", "htmFrame", "htmIFrame", "frmForm", "frmEditBox", "frmCheckBox", "frmRadio",
    "frmSubmit", "frmReset", "frmButton", "frmTextArea", "frmComboBox", "frmListBox", "frmOption",
    "htmNumList", "htmNonNumList", "htmNBSP", "htmLT", "htmGT", "htmQuota", "htmAmp", "htmCopy", "htmReg",
    "htmSect", "htmPlusMinus", "htmSup2", "htmSup3", "htmMicro", "htmFrac12", "htmFrac14", "htmFrac34",
    "htmEuro", "htmShy", "htmTrade", "htmPermil", "htmColor", "htmDelEmpty", "edtDoubleSpaces",
    "edtClearMarks", "edtMarksToUpper", "edtMarksToLower", "edtToUpper", "edtToLower", "edtAddIndent",
    "edtDelIndent", "edtWrapText", "edtGoToLine", "edtInsertDateTime", "edtClearCode", "htmClearWordTable",
    "htmTemplate", "htmCSS", "htmArchon"};
// These need a selection: enableRules() expects them to be off without one, while the names in the
// list above are on as soon as a document is open.
const QStringList SelectionCommandNames = {"htmToRows", "htmToCells", "htmToParagraphs", "htmToListItems",
                                           "frmToOptions", "actSortAsc", "actSortDesc"};

// Shortens access to document 0 of the fixture. It holds only a reference and asks for the form
// anew on each call, so it can be made before the text is set but must not outlive the fixture,
// and document 0 has to exist when it is used.
struct EditedPage {
    MainWindowFixture &app;

    // A SciText is a handle on the editor's text: set() works on a local copy of it, and the
    // document changes all the same.
    SciText text() const { return app.form(0)->text(); }
    QString content() const { return text().text(); }
    // The text goes in before the selection, because both ends are positions in the new content.
    // They count characters, so a line break is two and an emoji is one.
    void set(const QString &content, qint64 start, qint64 end)
    {
        SciText t = text();
        t.setText(content);
        t.setSelectionStart(start);
        t.setSelectionEnd(end);
    }
    qint64 selectionStart() const { return text().selectionStart(); }
    qint64 selectionEnd() const { return text().selectionEnd(); }
    void undo() const { app.control(0)->undo(); }
};

// Goes through the menu depth first. A submenu is replaced by the names of its own entries, and
// separators are left out, so the names come in the order in which the menu shows them. The check
// of the first symbol in commandsHaveTheirPlaces() depends on that order.
QStringList MenuActionNames(const QMenu *menu)
{
    QStringList names;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            names << MenuActionNames(action->menu());
        else if (!action->isSeparator())
            names << action->objectName();
    }
    return names;
}

} // namespace

// Each test builds a main window of its own through MainWindowFixture. The usual course is to open
// a document, set its text and selection, trigger a command by name, and compare the text, the
// caret and what undo brings back. Answers to input boxes, questions and the colour dialog have to
// be queued in app.prompts before the command runs; askedTexts then tells what was asked, and
// unexpected has to stay empty. Where shortcuts matter, keys go to the editor control instead, and
// settle() lets their effects arrive before the text is compared.
class TestHtmlCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform searches no system folder for icon themes.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
        // Done once, before the first window is built. commandsHaveTheirPlaces() relies on this
        // theme when it asks the toolbar buttons for their pictures.
        setUpIconTheme();
    }
    void rewritesTextAndPlacesCaret_data();
    void rewritesTextAndPlacesCaret();
    void shiftIndentSelectsTheRewrittenBlock();
    void wholeDocumentKeysUndoInOneStep_data();
    void wholeDocumentKeysUndoInOneStep();
    void commandThatChangesNothingLeavesNoUndoStep_data();
    void commandThatChangesNothingLeavesNoUndoStep();
    void wholeTextCommandsKeepTheView();
    void caseChangesNeedASelection();
    void skeletonCannotBeUndone();
    void skeletonIsSavedAsSeventeenLines_data();
    void skeletonIsSavedAsSeventeenLines();
    void styleSheetLinkGoesAboveTheLastHeadEnd();
    void anchorAsksForItsName();
    void colourDialogRemembersTheLastColour();
    void wrapAndGoToLineAskForNumbers();
    void wordCleanupAsksBeforeTakingEverything();
    void wordCleanupKeepsThePicturesOfASavedPage();
    void enableRules();
    void commandsStayEnabledInAMenuOpenedByKey();
    void shortcutsReachTheCommands();
    void commandsHaveTheirPlaces();
};

// The positions count characters of the text, a line break as two. The column caret is where both
// ends of the selection stand afterwards: a command that wraps the selection leaves it before the
// closing tag, one that replaces the selection leaves it behind the new text. For abc in bold that
// is 3 for <B> and 3 for the letters, 6 together.
void TestHtmlCommands::rewritesTextAndPlacesCaret_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("before");
    QTest::addColumn<qint64>("selectionStart");
    QTest::addColumn<qint64>("selectionEnd");
    QTest::addColumn<QString>("after");
    QTest::addColumn<qint64>("caret");

    QTest::newRow("bold, nothing selected") << "htmBold" << "" << 0ll << 0ll << "<B></B>" << 3ll;
    QTest::newRow("bold around abc") << "htmBold" << "abc" << 0ll << 3ll << "<B>abc</B>" << 6ll;
    QTest::newRow("bold counts Polish letters as characters")
        << "htmBold" << "x żółw y" << 2ll << 6ll << "x <B>żółw</B> y" << 9ll;
    // A QString holds this emoji as two units, but the selection from 0 to 1 covers all of it, and
    // the caret ends at 3 + 1 = 4.
    QTest::newRow("bold counts a character beyond 16 bits once")
        << "htmBold" << "\U0001F600" << 0ll << 1ll << "<B>\U0001F600</B>" << 4ll;
    QTest::newRow("line break before abc") << "htmLineFeed" << "abc" << 0ll << 3ll << "<BR>abc" << 7ll;
    QTest::newRow("paragraph over two lines")
        << "htmParagraph" << "a\r\nb" << 0ll << 4ll << "<P>a\r\nb</P>" << 7ll;
    QTest::newRow("comment before abc") << "htmComment" << "abc" << 0ll << 3ll << "<!--  -->abc" << 8ll;
    // The caret goes between the quotes of SRC, the first value to fill in: <FRAME SRC=" has 12
    // characters, and the tag in the next row has one more.
    QTest::newRow("frame") << "htmFrame" << "" << 0ll << 0ll << "<FRAME SRC=\"\" NAME=\"\">" << 12ll;
    QTest::newRow("iframe") << "htmIFrame" << "" << 0ll << 0ll
                            << "<IFRAME SRC=\"\" NAME=\"\" WIDTH=\"\" HEIGHT=\"\"></IFRAME>" << 13ll;
    // The parts are 6 + 11 + 11 + 7 = 35 characters long with their line breaks, so the caret
    // stands behind the whole list.
    QTest::newRow("numbered list") << "htmNumList" << "a\r\nb" << 0ll << 4ll
                                   << "<OL>\r\n    <LI>a\r\n    <LI>b\r\n</OL>\r\n" << 35ll;
    QTest::newRow("cells, the empty line too") << "htmToCells" << "a\r\n\r\nb" << 0ll << 6ll
                                               << "<TD>a</TD>\r\n<TD></TD>\r\n<TD>b</TD>\r\n" << 35ll;
    // Only the a is selected. The cell written for it ends with a line break, so the b moves to a
    // line of its own, and the caret at 12 stands before it.
    QTest::newRow("partial line gains a break") << "htmToCells" << "ab" << 0ll << 1ll << "<TD>a</TD>\r\nb" << 12ll;
    QTest::newRow("non-breaking space") << "htmNBSP" << "x" << 0ll << 1ll << "&nbsp;" << 6ll;
    // Nothing is selected, so the whole text is taken. The line with two spaces counts as empty as
    // well, and the last line gains a line break: 3 + 3 = 6.
    QTest::newRow("delete empty lines of the whole text")
        << "htmDelEmpty" << "a\r\n\r\n  \r\nb" << 3ll << 3ll << "a\r\nb\r\n" << 6ll;
    QTest::newRow("double spaces") << "edtDoubleSpaces" << "a    b" << 0ll << 0ll << "a b" << 3ll;
    QTest::newRow("remove tags of the selection")
        << "edtClearMarks" << "<b>x</b> <i>y</i>" << 0ll << 8ll << "x <i>y</i>" << 1ll;
    // The selection of one character does not narrow this command. A quoted value keeps its
    // letters, so y stays, while the unquoted x is raised together with the names.
    QTest::newRow("tags to upper case, the whole text")
        << "edtMarksToUpper" << "x <a href=\"y\" title=x>z</a>" << 0ll << 1ll
        << "x <A HREF=\"y\" TITLE=X>z</A>" << 27ll;
    QTest::newRow("tags to lower case") << "edtMarksToLower" << "<P ALIGN=\"LEFT\">" << 0ll << 0ll
                                        << "<p align=\"LEFT\">" << 16ll;
    QTest::newRow("selection to upper case") << "edtToUpper" << "zażółć gęślą" << 0ll << 6ll
                                             << "ZAŻÓŁĆ gęślą" << 6ll;
    QTest::newRow("selection to lower case") << "edtToLower" << "ŻÓŁW" << 0ll << 4ll << "żółw" << 4ll;
    QTest::newRow("sort ascending by trimmed text") << "actSortAsc" << "b\r\n a" << 0ll << 5ll
                                                    << " a\r\nb\r\n" << 7ll;
    QTest::newRow("sort descending") << "actSortDesc" << "b\r\n a" << 0ll << 5ll << "b\r\n a\r\n" << 7ll;
    // The selection covers all 39 characters, so the command has no reason to ask whether it
    // should take everything.
    QTest::newRow("Word clean-up of the selection")
        << "htmClearWordTable" << "<p class=MsoNormal>Tekst<o:p></o:p></p>" << 0ll << 39ll << "<p>Tekst</p>"
        << 12ll;
    // The four lines have 12 + 17 + 17 + 13 = 59 characters, so the caret goes to the end of the
    // new text.
    QTest::newRow("reformat the whole text")
        << "edtClearCode" << "<html><body>x</body></html>" << 0ll << 0ll
        << "    <html>\r\n        <body>x\r\n        </body>\r\n    </html>\r\n" << 59ll;
    // Each part of the colour is written with two digits, so 1, 2 and 3 keep their leading zeros.
    QTest::newRow("colour") << "htmColor" << "x" << 0ll << 1ll << "#010203" << 7ll;
}

void TestHtmlCommands::rewritesTextAndPlacesCaret()
{
    QFETCH(QString, command);
    QFETCH(QString, before);
    QFETCH(qint64, selectionStart);
    QFETCH(qint64, selectionEnd);
    QFETCH(QString, after);
    QFETCH(qint64, caret);

    MainWindowFixture app;
    QVERIFY(app.trigger(QStringLiteral("actFileNew")));
    EditedPage doc{app};
    doc.set(before, selectionStart, selectionEnd);
    // Queued for all rows, since they share this body; it is the answer for the htmColor row.
    app.prompts.colors.push_back(QColor(1, 2, 3));
    QVERIFY2(app.trigger(command), "command disabled");
    QCOMPARE(doc.content(), after);
    QCOMPARE(doc.selectionStart(), caret);
    // Equal to the start, so no selection is left behind.
    QCOMPARE(doc.selectionEnd(), caret);
    QVERIFY(app.document(0)->isModified());
    // One undo brings the text back as it was.
    doc.undo();
    QCOMPARE(doc.content(), before);
}

// Indenting is the exception to the rule that the selection is dropped: the block stays selected,
// so that the same lines can be moved again at once.
void TestHtmlCommands::shiftIndentSelectsTheRewrittenBlock()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    // Characters 3 to 11 are the second and third lines with their breaks, 3 + 5 = 8. Each line
    // gains four spaces, which makes the block 16 long.
    doc.set(QStringLiteral("x\r\na\r\n  b\r\ny"), 3, 11);
    QVERIFY(app.trigger(QStringLiteral("edtAddIndent")));
    QCOMPARE(doc.content(), QStringLiteral("x\r\n    a\r\n      b\r\ny"));
    QCOMPARE(doc.selectionStart(), 3);
    QCOMPARE(doc.selectionEnd(), 3 + 16);

    // Works on the selection left by the command before; no new one is set here.
    QVERIFY(app.trigger(QStringLiteral("edtDelIndent")));
    QCOMPARE(doc.content(), QStringLiteral("x\r\na\r\n  b\r\ny"));
    QCOMPARE(doc.selectionEnd(), 3 + 8);
    // Takes back the second command only, so the text is the indented one again and not the first.
    doc.undo();
    QCOMPARE(doc.content(), QStringLiteral("x\r\n    a\r\n      b\r\ny"));

    // Offsets count characters: Polish letters and an emoji before and inside the block.
    doc.set(QStringLiteral("ż\r\nął\r\n\U0001F600\r\n"), 3, 11);
    QVERIFY(app.trigger(QStringLiteral("edtAddIndent")));
    QCOMPARE(doc.content(), QStringLiteral("ż\r\n    ął\r\n    \U0001F600\r\n"));
    QCOMPARE(doc.selectionStart(), 3);
    // The two lines have 4 + 3 characters with their breaks and gain 4 each, 15 in all. Counted in
    // the units of a QString, the emoji would make it 16.
    QCOMPARE(doc.selectionEnd(), 3 + 15);

    // With nothing selected the whole text is indented, a tab is never taken away.
    doc.set(QStringLiteral("\tc"), 0, 0);
    QVERIFY(app.trigger(QStringLiteral("edtDelIndent")));
    // There were no spaces to take away, but the lines are written back with a break after each,
    // and this one had none.
    QCOMPARE(doc.content(), QStringLiteral("\tc\r\n"));
}

void TestHtmlCommands::wholeDocumentKeysUndoInOneStep_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("after");
    // The two indent rows end with a line break and the two letter-case rows do not: the indent
    // commands end each line they write with a break, while the others change only the letters of
    // tags.
    QTest::newRow("add indent") << Qt::Key_Right << "      <p>\r\n        a b\r\n    </P>\r\n";
    // At most four spaces go from a line: two from the first, four from the second and none from
    // the third.
    QTest::newRow("remove indent") << Qt::Key_Left << "<p>\r\na b\r\n</P>\r\n";
    QTest::newRow("tags in capitals") << Qt::Key_Up << "  <P>\r\n    a b\r\n</P>";
    QTest::newRow("tags in small letters") << Qt::Key_Down << "  <p>\r\n    a b\r\n</p>";
}

void TestHtmlCommands::wholeDocumentKeysUndoInOneStep()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, after);
    // A saved page, nothing selected, the caret past the end of its last line: the key's
    // command rewrites the whole page, and one Ctrl+Z brings it back, saved as it was.
    MainWindowFixture app;
    QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "  <p>\r\n    a b\r\n</P>\r\n")));
    app.focusDocument(0);
    EditedPage doc{app};
    const QString before = doc.content();
    pressInDocument(app, 0, Qt::Key_End, Qt::ControlModifier);
    pressInDocument(app, 0, Qt::Key_Right);
    pressInDocument(app, 0, key, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(doc.content(), after);
    pressInDocument(app, 0, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc.content(), before);
    // The modified mark goes out only when undo arrives exactly at the saved state. If the rewrite
    // were recorded as several steps, a single Ctrl+Z would stop half way.
    QVERIFY(!app.document(0)->isModified());
    // Redo has to bring the whole rewrite back in one step as well.
    pressInDocument(app, 0, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(doc.content(), after);
}

void TestHtmlCommands::commandThatChangesNothingLeavesNoUndoStep_data()
{
    QTest::addColumn<QString>("command");
    // The page of this test has no indentation and its tags are already in capitals, so none of
    // these commands finds anything to do.
    QTest::newRow("remove indent") << "edtDelIndent";
    QTest::newRow("tags in capitals") << "edtMarksToUpper";
    QTest::newRow("delete empty lines") << "htmDelEmpty";
}

void TestHtmlCommands::commandThatChangesNothingLeavesNoUndoStep()
{
    // A whole-page command that finds nothing to change leaves the page as it was, neither
    // marked as changed nor with an undo step of its own: the next Ctrl+Z takes back the
    // edit before it, not an invisible nothing.
    QFETCH(QString, command);
    MainWindowFixture app;
    // The page ends with line breaks on purpose: a last line without one could gain it from the
    // commands that rewrite lines, and that would be a change.
    QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "<P>a</P>\r\n<P>b</P>\r\n\r\n")));
    app.focusDocument(0);
    EditedPage doc{app};
    const QString saved = doc.content();
    QVERIFY(app.trigger(command));
    QCOMPARE(doc.content(), saved);
    QVERIFY(!app.document(0)->isModified());

    // The command has now run on the untouched page, which tested the modified mark. The typed x
    // gives the undo list one step, and the command runs again: if it added a step of its own,
    // Ctrl+Z would take that and the x would stay.
    pressInDocument(app, 0, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(app.control(0), "x");
    const QString typed = doc.content();
    QVERIFY(app.trigger(command));
    QCOMPARE(doc.content(), typed);
    pressInDocument(app, 0, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc.content(), saved);
    QVERIFY(!app.document(0)->isModified());
}

void TestHtmlCommands::wholeTextCommandsKeepTheView()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    QStringList lines;
    for (int i = 1; i <= 400; ++i)
        lines << QStringLiteral("  <b>linia</b>  %1").arg(i);
    // Each of the four really changes this text. The first adds spaces, the second removes the
    // tags, the last puts them in capitals, and htmDelEmpty at least adds the missing break after
    // the last line.
    for (const char *command : {"edtAddIndent", "edtClearMarks", "htmDelEmpty", "edtMarksToUpper"}) {
        doc.set(lines.join(QStringLiteral("\r\n")), 0, 0);
        doc.text().setTopLine(100);
        MainWindowFixture::settle();
        // Read back once the window has settled and not taken to be 100, so the comparison starts
        // from what is really shown.
        const int top = doc.text().topLine();
        QVERIFY(top > 0);
        QVERIFY(app.trigger(QString::fromLatin1(command)));
        // A command that did nothing would keep the view as well, so the change has to be proved
        // first.
        QVERIFY2(doc.content() != lines.join(QStringLiteral("\r\n")), command);
        QCOMPARE(doc.text().topLine(), top);
    }
}

// Both commands are enabled without a selection, so trigger() succeeds, but they leave the text
// alone. In this they differ from edtMarksToUpper and the other commands that turn to the whole
// text when nothing is selected.
void TestHtmlCommands::caseChangesNeedASelection()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    doc.set(QStringLiteral("abc"), 1, 1);
    QVERIFY(app.trigger(QStringLiteral("edtToUpper")));
    QCOMPARE(doc.content(), QStringLiteral("abc"));
    QVERIFY(app.trigger(QStringLiteral("edtToLower")));
    QCOMPARE(doc.content(), QStringLiteral("abc"));
}

// The skeleton replaces the text without leaving a step to undo. No undo or redo can then lead
// back to the text the document held, so the modified mark must not go out on the way, wherever
// the undo list stands.
void TestHtmlCommands::skeletonCannotBeUndone()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    doc.set(QStringLiteral("stara treść"), 0, 0);
    QVERIFY(app.trigger(QStringLiteral("htmTemplate")));
    QCOMPARE(doc.content(), html::PageSkeletonText(QStringLiteral("windows-1250")));
    QCOMPARE(doc.text().lineCount(), 17);
    QVERIFY(app.document(0)->isModified());
    doc.undo();
    QVERIFY(!doc.content().contains(QStringLiteral("stara treść")));
    // The text still differs from what the document held, so it stays modified whatever
    // is undone or redone.
    QCOMPARE(doc.content(), html::PageSkeletonText(QStringLiteral("windows-1250")));
    QVERIFY(app.document(0)->isModified());
    app.control(0)->redo();
    QVERIFY(app.document(0)->isModified());
    // Typing and undoing the typing, then undoing further, lands on the skeleton still
    // modified.
    SciText text = doc.text();
    text.replaceSelection(QStringLiteral("x"));
    doc.undo();
    // The undo before this one takes back the x. This one finds nothing more to take, and must
    // neither remove the skeleton nor clear the modified mark.
    doc.undo();
    QCOMPARE(doc.content(), html::PageSkeletonText(QStringLiteral("windows-1250")));
    QVERIFY(app.document(0)->isModified());
}

// The rows differ in how the document comes to be, and so in its code page and line breaks. The
// skeleton has to declare the code page the file will be saved in, or its Polish letters would be
// read wrongly later.
void TestHtmlCommands::skeletonIsSavedAsSeventeenLines_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: a new document; null: a file not there yet
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<QString>("charset");  // that the skeleton declares
    QTest::addColumn<QString>("title");
    // The bytes of ł, ś, ć (in the skeleton) and ą, ź (typed) in the declared code page.
    QTest::addColumn<QByteArrayList>("letters");

    // In the order ł, ś, ć, ą, ź. The ISO-8859-2 row shares the bytes of ł and ć but not of the
    // other three, so those tell when the wrong code page was written.
    const QByteArrayList windows1250 = {"\xB3", "\x9C", "\xE6", "\xB9", "\x9F"};
    // QByteArray("") is empty but not null, unlike the QByteArray() in a later row; the test
    // chooses how to make the document by this difference.
    QTest::newRow("new document") << QByteArray("") << QByteArray("\r\n") << "windows-1250"
                                  << "bez_nazwy1 (Win)" << windows1250;
    QTest::newRow("Windows-1250 file with LF breaks")
        << QByteArray("<META HTTP-EQUIV=\"Content-type\" CONTENT=\"text/html; CHARSET=windows-1250\">\n"
                      "<p>stara tre\x9C\xE6</p>\n")
        << QByteArray("\n") << "windows-1250" << "szkielet.html (Win)" << windows1250;
    QTest::newRow("ISO-8859-2 file")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">\r\n")
        << QByteArray("\r\n") << "iso-8859-2" << "szkielet.html (ISO)"
        << QByteArrayList{"\xB3", "\xB6", "\xE6", "\xB1", "\xBC"};
    // Written as UTF-8, the bytes of a new file are declared so.
    QTest::newRow("new file by its name") << QByteArray() << QByteArray("\r\n") << "utf-8" << "szkielet.html (UTF)"
                                          << QByteArrayList{"\xC5\x82", "\xC5\x9B", "\xC4\x87", "\xC4\x85", "\xC5\xBA"};
    QTest::newRow("UTF-8 file") << QByteArray("<p>stara tre\xC5\x9B\xC4\x87</p>\r\n") << QByteArray("\r\n") << "utf-8"
                                << "szkielet.html (UTF)"
                                << QByteArrayList{"\xC5\x82", "\xC5\x9B", "\xC4\x87", "\xC4\x85", "\xC5\xBA"};
}

void TestHtmlCommands::skeletonIsSavedAsSeventeenLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, lineBreak);
    QFETCH(QString, charset);
    QFETCH(QString, title);
    QFETCH(QByteArrayList, letters);
    MainWindowFixture app;
    const QString path = app.path(QStringLiteral("szkielet.html"));
    // Asked before isEmpty(), because a null array is empty too and would otherwise end up as a
    // new document.
    if (file.isNull()) {
        QVERIFY(app.window().openDocument(path));
    } else if (file.isEmpty()) {
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        // A new document has no file yet, so saving asks for a name and gets this one. The other
        // rows already have their path.
        app.prompts.saveNames.push_back(path);
    } else {
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("szkielet.html"), file)));
    }
    app.focusDocument(0);
    QVERIFY(app.trigger(QStringLiteral("htmTemplate")));
    SciText text = app.form(0)->text();
    QCOMPARE(text.lineCount(), 17);
    QCOMPARE(text.line(16), QStringLiteral("</HTML>"));
    QCOMPARE(app.tabTitle(0), title);
    // Polish typed where the page's content goes.
    typeText(app.control(0), QStringLiteral("ąź"));
    const QString typed = text.text();
    QVERIFY(app.trigger(QStringLiteral("actFileSave")));
    QVERIFY(app.prompts.unexpected.isEmpty());

    // Each line followed by one break, in the document's style; nothing after the last;
    // every letter in the code page that the page declares.
    QStringList lines = html::PageSkeletonLines(charset);
    // Index 13 is the fourteenth line, where the skeleton leaves the caret, so the typed letters
    // stand at its start.
    lines[13].prepend(QStringLiteral("ąź"));
    QByteArray expected;
    for (const QString &line : lines) {
        QByteArray bytes = line.toUtf8();
        // The literals are UTF-8, two bytes for each letter, and give way to the bytes of the row.
        // In the rows for UTF-8 each is replaced by itself.
        bytes.replace("ł", letters[0]).replace("ś", letters[1]).replace("ć", letters[2]);
        expected += bytes.replace("ą", letters[3]).replace("ź", letters[4]) + lineBreak;
    }
    QCOMPARE(MainWindowFixture::readFile(path), expected);

    // Opened again, the page reads as it was written.
    QVERIFY(app.trigger(QStringLiteral("actFileClose")));
    // Lets the closing finish, so that document 0 is the page opened next and not the one just
    // closed.
    MainWindowFixture::settle();
    QVERIFY(app.window().openDocument(path));
    QCOMPARE(app.form(0)->text().text(), typed);
    // Only the end of the expected title, such as " (Win)", is taken over: the new document was
    // still called bez_nazwy1 when the row's title was checked.
    QCOMPARE(app.tabTitle(0), QStringLiteral("szkielet.html") + title.mid(title.indexOf(u' ')));
}

void TestHtmlCommands::styleSheetLinkGoesAboveTheLastHeadEnd()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    const QString link = html::StyleSheetLinkLine();
    // The last </HEAD> of this page is in capitals and inside a comment, and the link still goes
    // above its line. So the search ignores letter case and does not skip comments, and the
    // selection from 2 to 5 plays no part.
    const QString page = QStringLiteral("<head>\r\n<title>x</title></head><body>\r\n<!-- </HEAD> -->\r\n</body>");
    doc.set(page, 2, 5);
    QVERIFY(app.trigger(QStringLiteral("htmCSS")));
    QCOMPARE(doc.content(), QStringLiteral("<head>\r\n<title>x</title></head><body>\r\n") + link
                                + QStringLiteral("\r\n<!-- </HEAD> -->\r\n</body>"));
    QVERIFY(app.document(0)->isModified());
    doc.undo();
    QCOMPARE(doc.content(), page);

    // Without a head the link replaces the selection.
    doc.set(QStringLiteral("abc"), 1, 2);
    QVERIFY(app.trigger(QStringLiteral("htmCSS")));
    // Only the selected b gives way to the link, which gets no line of its own here.
    QCOMPARE(doc.content(), QStringLiteral("a") + link + QStringLiteral("c"));
}

void TestHtmlCommands::anchorAsksForItsName()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    doc.set(QStringLiteral("Rozdział1"), 0, 9);
    app.prompts.inputs.push_back(QStringLiteral("Rozdział1"));
    QVERIFY(app.trigger(QStringLiteral("htmArchon")));
    // The title, the question and the text offered in the box are joined with "|". The selected
    // text is what the box offers.
    QCOMPARE(app.prompts.askedTexts.last(),
             QStringLiteral("Wstawianie kotwicy|Wpisz nazwę kotwicy:|Rozdział1"));
    QCOMPARE(doc.content(), QStringLiteral("<A NAME=\"Rozdział1\">Rozdział1</A>"));
    // <A NAME="Rozdział1"> has 9 + 9 + 2 = 20 characters and the text after it 9, so the caret
    // stands just before </A>.
    QCOMPARE(doc.selectionStart(), 29);

    // Nothing selected, the name typed: an empty anchor with the caret inside.
    doc.set(QString(), 0, 0);
    app.prompts.inputs.push_back(QStringLiteral("top"));
    QVERIFY(app.trigger(QStringLiteral("htmArchon")));
    QCOMPARE(doc.content(), QStringLiteral("<A NAME=\"top\"></A>"));
    // 9 + 3 + 2 = 14, between the two tags.
    QCOMPARE(doc.selectionStart(), 14);

    // Cancelled: nothing changes.
    doc.set(QStringLiteral("abc"), 0, 3);
    app.prompts.inputs.push_back(std::nullopt);
    QVERIFY(app.trigger(QStringLiteral("htmArchon")));
    QCOMPARE(doc.content(), QStringLiteral("abc"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// The colour chosen last is kept with the commands of the window, and an accepted choice replaces
// it.
void TestHtmlCommands::colourDialogRemembersTheLastColour()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    doc.set(QString(), 0, 0);
    app.prompts.colors.push_back(QColor(255, 0, 0));
    QVERIFY(app.trigger(QStringLiteral("htmColor")));
    QCOMPARE(doc.content(), QStringLiteral("#FF0000"));
    QCOMPARE(app.window().commands().lastColour(), QColor(255, 0, 0));

    // An empty answer means the dialog was cancelled. It must neither write a colour nor replace
    // the remembered one.
    app.prompts.colors.push_back(std::nullopt);
    QVERIFY(app.trigger(QStringLiteral("htmColor")));
    QCOMPARE(doc.content(), QStringLiteral("#FF0000"));
    QCOMPARE(app.window().commands().lastColour(), QColor(255, 0, 0));
}

void TestHtmlCommands::wrapAndGoToLineAskForNumbers()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    doc.set(QStringLiteral("aaaa bbbb cccc"), 0, 0);
    app.prompts.inputs.push_back(QStringLiteral("10"));
    QVERIFY(app.trigger(QStringLiteral("edtWrapText")));
    QCOMPARE(app.prompts.askedTexts.last(), QStringLiteral("Ustal długość linii|Podaj liczbę znaków w linii:|80"));
    // The two words with the space after each are exactly 10 characters. The space stays at the
    // end of the first line, and removing the breaks would give the old text again.
    QCOMPARE(doc.content(), QStringLiteral("aaaa bbbb \r\ncccc"));
    // A cancelled box, a word and a negative number all leave the text as it was. It is set anew
    // each time, so one failure does not spoil the next case.
    for (const std::optional<QString> &answer : {std::optional<QString>(), std::optional<QString>("abc"),
                                                 std::optional<QString>("-5")}) {
        doc.set(QStringLiteral("aaaa bbbb cccc"), 0, 0);
        app.prompts.inputs.push_back(answer);
        QVERIFY(app.trigger(QStringLiteral("edtWrapText")));
        QCOMPARE(doc.content(), QStringLiteral("aaaa bbbb cccc"));
    }

    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("linia %1").arg(i);
    doc.set(lines.join(QStringLiteral("\r\n")), 0, 0);
    const struct {
        const char *typed;
        int line;
    } cases[] = {{"10", 10}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"100000", 300}};
    for (const auto &c : cases) {
        app.prompts.inputs.push_back(QString::fromLatin1(c.typed));
        QVERIFY(app.trigger(QStringLiteral("edtGoToLine")));
        // The point holds the column and the line, both counted from 1.
        QCOMPARE(app.document(0)->caretPosition(), QPoint(1, c.line));
    }
    QCOMPARE(app.prompts.askedTexts.last(), QStringLiteral("Przejdź do linii|Podaj numer linii:|1"));
    app.prompts.inputs.push_back(QStringLiteral("10"));
    QVERIFY(app.trigger(QStringLiteral("edtGoToLine")));
    QCOMPARE(doc.text().topLine(), 9);
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// Without a selection the clean-up asks before it takes the whole text. The test answers No first
// and expects no change, then Yes, which removes the style attribute but keeps width and valign,
// and one undo brings it back.
void TestHtmlCommands::wordCleanupAsksBeforeTakingEverything()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    const QString word = QStringLiteral("<td width=200 valign=top style='width:150.0pt'>");
    doc.set(word, 0, 0);
    app.prompts.answers.push_back(QMessageBox::No);
    QVERIFY(app.trigger(QStringLiteral("htmClearWordTable")));
    QCOMPARE(app.prompts.askedTexts.last(),
             QStringLiteral("Uwaga|Nie zaznaczyłeś tekstu. Czy zaznaczyć wszystko i kontynuować?"));
    QCOMPARE(doc.content(), word);

    app.prompts.answers.push_back(QMessageBox::Yes);
    QVERIFY(app.trigger(QStringLiteral("htmClearWordTable")));
    QCOMPARE(doc.content(), QStringLiteral("<td width=200 valign=top>"));
    doc.undo();
    QCOMPARE(doc.content(), word);
}

void TestHtmlCommands::wordCleanupKeepsThePicturesOfASavedPage()
{
    // A picture as a word processor writes it: a drawing in a conditional comment, closed
    // straight before the picture for browsers; a later comment ends its line.
    MainWindowFixture app;
    // The bytes beyond ASCII are Windows-1250, as the page declares. The comment with the drawing
    // and the marks around the img have to go, but not the img between them. Cutting from the
    // first <!-- to a later --> instead of the nearest one would take the picture and the text
    // after it too.
    const QString file = app.writeFile(
        QStringLiteral("eksport.htm"),
        "<META HTTP-EQUIV=\"Content-type\" CONTENT=\"text/html; CHARSET=windows-1250\">\r\n"
        "<p class=MsoNormal>Przed<!--[if gte vml 1]><v:shape style='width:60pt'><v:imagedata src=\"a_files/image001.png\"/>"
        "</v:shape><![endif]--><![if !vml]><img width=80 height=53 src=\"a_files/image002.jpg\"><![endif]>po \xBF\xF3\xB3w</p>\r\n"
        "<p class=MsoNormal>Dalej<!-- koniec -->\r\n"
        "</p>\r\n");
    QVERIFY(app.window().openDocument(file));
    app.focusDocument(0);
    app.prompts.answers.push_back(QMessageBox::Yes);
    QVERIFY(app.trigger(QStringLiteral("htmClearWordTable")));
    QVERIFY(app.trigger(QStringLiteral("actFileSave")));
    QVERIFY(app.prompts.unexpected.isEmpty());
    // Compared as bytes on the disk, so the code page is checked as well. The line break after
    // Dalej shows that the comment there goes without the end of its line.
    QCOMPARE(MainWindowFixture::readFile(file),
             QByteArray("<META HTTP-EQUIV=\"Content-type\" CONTENT=\"text/html; CHARSET=windows-1250\">\r\n"
                        "<p>Przed<img width=80 height=53 src=\"a_files/image002.jpg\">po \xBF\xF3\xB3w</p>\r\n"
                        "<p>Dalej\r\n"
                        "</p>\r\n"));
}

// Goes through three states in turn: no document, a document with only a caret, and one with a
// selection. The first check has to come before actFileNew.
void TestHtmlCommands::enableRules()
{
    MainWindowFixture app;
    for (const QString &name : HtmlCommandNames + SelectionCommandNames)
        QVERIFY2(!app.isEnabled(name), qPrintable(name + QStringLiteral(" enabled without a document")));

    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    // An empty selection in the middle of the text, so there is text to work on but nothing
    // selected.
    doc.set(QStringLiteral("abc"), 1, 1);
    for (const QString &name : HtmlCommandNames)
        QVERIFY2(app.isEnabled(name), qPrintable(name));
    for (const QString &name : SelectionCommandNames)
        QVERIFY2(!app.isEnabled(name), qPrintable(name + QStringLiteral(" enabled without a selection")));

    doc.set(QStringLiteral("abc"), 0, 2);
    for (const QString &name : SelectionCommandNames)
        QVERIFY2(app.isEnabled(name), qPrintable(name));
}

void TestHtmlCommands::commandsStayEnabledInAMenuOpenedByKey()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    app.focusDocument(0);
    QVERIFY(app.window().documents().active());
    // Alt+H gives the menu bar the keyboard and opens the HTML menu; the document stays the
    // active one, so its commands can be chosen there.
    QTest::keyClick(app.control(0), Qt::Key_H, Qt::AltModifier);
    MainWindowFixture::settle();
    QMenu *htmlMenu = app.window().menuNamed(QStringLiteral("mHtml"));
    QVERIFY(htmlMenu->isVisible());
    // An open menu holds the keyboard. If the active document were judged by focus alone, there
    // would be none now, and the commands in the menu would be disabled just when they are to be
    // chosen.
    QVERIFY(app.window().documents().active());
    QVERIFY(app.isEnabled(QStringLiteral("htmComment")));
    htmlMenu->hide();
}

void TestHtmlCommands::shortcutsReachTheCommands()
{
    MainWindowFixture app;
    app.trigger(QStringLiteral("actFileNew"));
    EditedPage doc{app};
    doc.set(QStringLiteral("abc"), 0, 3);
    EditorWidget *editor = app.control(0);
    // What the idle time between two key presses does: the commands' states are updated.
    IdleUpdates::runNow();
    // Ctrl+I, Ctrl+Space and Ctrl+Enter are keys of the editor control too; the commands win.
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    MainWindowFixture::settle();
    QCOMPARE(doc.content(), QStringLiteral("<I>abc</I>"));
    // The caret was left between abc and </I>, so the three keys write one after another there:
    // the space, the line break and the < sign.
    QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Comma, Qt::ControlModifier);
    MainWindowFixture::settle();
    QCOMPARE(doc.content(), QStringLiteral("<I>abc&nbsp;<BR>&lt;</I>"));
    doc.set(QStringLiteral("<i>x</i>"), 0, 0);
    // The text was replaced directly and not by a key, so the states of the commands are brought
    // up to date before the next shortcut.
    IdleUpdates::runNow();
    QTest::keyClick(editor, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    MainWindowFixture::settle();
    QCOMPARE(doc.content(), QStringLiteral("<I>x</I>"));
    doc.set(QString(), 0, 0);
    IdleUpdates::runNow();
    QTest::keyClick(editor, Qt::Key_F5);
    MainWindowFixture::settle();
    // Only the year is looked for, so it does not matter if the clock moves on between the key and
    // the comparison.
    QVERIFY2(doc.content().contains(QDate::currentDate().toString(QStringLiteral("yyyy"))), qPrintable(doc.content()));
}

void TestHtmlCommands::commandsHaveTheirPlaces()
{
    MainWindowFixture app;
    QMenu *htmlMenu = app.window().menuNamed(QStringLiteral("mHtml"));
    QVERIFY(htmlMenu);
    // The two menus are taken together, since a command may have its entry in either of them.
    const QStringList inMenus = MenuActionNames(htmlMenu)
        + MenuActionNames(app.window().menuNamed(QStringLiteral("mEdit")));
    for (const QString &name : HtmlCommandNames + SelectionCommandNames) {
        if (name == QLatin1String("htmQuota") || name == QLatin1String("edtClearCode"))
            continue; // no menu entry of their own
        QVERIFY2(inMenus.contains(name), qPrintable(name + QStringLiteral(" not in a menu")));
    }
    // The second toolbar's symbol button opens the symbol menu.
    QToolBar *tags = app.window().toolBar(QStringLiteral("htmlToolBar"));
    QVERIFY(tags);
    auto *symbols = tags->findChild<QToolButton *>(QStringLiteral("mSymbolsButton"));
    QVERIFY(symbols);
    QVERIFY(symbols->menu());
    // Works because the names come in the order of the menu, with the entries of a submenu in its
    // place.
    QCOMPARE(MenuActionNames(symbols->menu()).first(), QStringLiteral("htmNBSP"));
    // Every visible toolbar button of these commands shows an icon.
    for (const char *bar : {"editToolBar", "htmlToolBar", "formatToolBar"}) {
        for (QAction *action : app.window().toolBar(QString::fromLatin1(bar))->actions()) {
            // The toolbars hold other actions too; only those named in the two lists at the top
            // are checked here.
            if (action->isSeparator() || !(HtmlCommandNames + SelectionCommandNames).contains(action->objectName()))
                continue;
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
            // An icon can exist and still have nothing to draw, so a picture of 20 by 20 is asked
            // for as well.
            QVERIFY2(!action->icon().pixmap(20, 20).isNull(), qPrintable(action->objectName()));
        }
    }
}

VYN_TEST_MAIN(TestHtmlCommands)
#include "test_htmlcommands.moc"
