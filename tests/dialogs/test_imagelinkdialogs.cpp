// The image and link dialogs: opened by their keys and menu items in the real main window,
// their fields on opening, the mark-up they put in place of the selection (one undo step),
// Cancel and Esc, the state they keep between openings, and files chosen for a link.

#include "DialogScript.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "dialogs/Icons.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/PicturePreview.h"
#include "editor/EditorWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace {

// Gives the tests short access to the document at index 0 of the fixture's window. It holds only a
// reference, so the fixture must outlive it. The form, text and control are looked up anew on each
// call, so openDocument must have run before any method is used.
struct EditedPage {
    MainWindowFixture &app;

    // Returned by value, yet it works as a handle on the open document: what set() changes through
    // one copy, content() reads back through another.
    SciText text() const { return app.form(0)->text(); }
    QString content() const { return text().text(); }
    // Replaces the whole text and then selects from start up to, but not including, end. The text
    // goes in first because both offsets refer to the new content: with "Oto Mapa miasta", 4 and 8
    // select "Mapa".
    void set(const QString &content, qint64 start, qint64 end) const
    {
        SciText t = text();
        t.setText(content);
        t.setSelectionStart(start);
        t.setSelectionEnd(end);
    }
    // Presses a key in the document, as a user does after the idle-time updates.
    void press(Qt::Key key) const
    {
        // The order matters: pending updates run first, so the shortcut meets commands in their
        // current state. Then Ctrl with the key goes to the editor, and settle() runs before the
        // caller reads the result. A dialog script must already be queued, since the dialog opens
        // and closes within this call.
        IdleUpdates::runNow();
        QTest::keyClick(app.control(0), key, Qt::ControlModifier);
        MainWindowFixture::settle();
    }
    void undo() const { app.control(0)->undo(); }
};

// A main window with one document: index.htm saved in the fixture's folder, or untitled.
void openDocument(MainWindowFixture &app, bool titled)
{
    // A titled document has a folder, which the browse tests need: a chosen file is named relative
    // to it. The file starts empty, so the text comes from EditedPage::set() alone.
    if (titled)
        app.window().openDocument(app.writeFile(QStringLiteral("index.htm"), QByteArray()));
    else
        app.trigger(QStringLiteral("actFileNew"));
    // The shortcuts are sent to this document's control, so it needs the focus before a test
    // presses anything.
    app.focusDocument(0);
}

} // namespace

// Each test queues callbacks in app.prompts.dialogs and then gives the command that opens a
// dialog. A callback receives that dialog, works its controls and returns the result code.
// Callbacks are used up in the order queued, one for each opening, and names in openNames likewise
// answer the browse button. Where a test ends by checking that prompts.unexpected is empty, it
// also proves that nothing else was asked.
class TestImageLinkDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The search path is extended before
    // setUpIconTheme(), so that the setup already finds the added folder;
    // commandsHaveTheirMenuAndToolbarPlaces() later requires non-null icons.
    void initTestCase()
    {
        // The offscreen platform searches no system folder for icon themes.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
        setUpIconTheme();
    }
    void imageDialogByKeyWritesTheTag();
    void imageDialogCancelAndEscChangeNothing();
    void imageDialogResetsItsFieldsAndKeepsTheSlashOption();
    void linkDialogByKeyWritesTheElement();
    void linkDialogProposesAMailLink();
    void linkDialogKeepsSelectedTextWhole();
    void linkDialogListsEachTargetOnce();
    void linkDialogBrowseNamesFilesRelatively();
    void dialogsEscapeWhatTheyWrite();
    void enterInAnyFieldConfirmsWhatItShows_data();
    void enterInAnyFieldConfirmsWhatItShows();
    void commandsHaveTheirMenuAndToolbarPlaces();
};

// Checks the dialog's state on opening, fills some fields and compares the resulting tag. Fields
// left empty give no attribute, so WIDTH, HEIGHT and VSPACE are absent from the expected text.
void TestImageLinkDialogs::imageDialogByKeyWritesTheTag()
{
    MainWindowFixture app;
    openDocument(app, true);
    EditedPage doc{app};
    doc.set(QStringLiteral("Oto Mapa miasta"), 4, 8);
    // A failed QCOMPARE or QVERIFY inside the callback returns from the callback only, not from
    // the test. The flag is set after the last check of the opening state, so verifying it later
    // shows that the dialog did open and that those checks were all passed.
    bool inspected = false;
    app.prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wstaw grafikę"));
        for (const char *name : {"fileNameField", "altField", "widthField", "heightField", "verticalSpaceField",
                                 "horizontalSpaceField", "borderField"})
            QVERIFY2(findControl<QLineEdit>(dialog, name), name);
        QVERIFY(findControl<QPushButton>(dialog, "browseButton"));
        QVERIFY(findControl<QGroupBox>(dialog, "attributesGroup"));
        QVERIFY(findControl<PicturePreview>(dialog, "preview"));
        QCOMPARE(findControl<QPushButton>(dialog, "insertButton")->text(), QStringLiteral("&Wstaw"));
        QCOMPARE(findControl<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("&Anuluj"));
        QCOMPARE(itemsOf(findControl<QComboBox>(dialog, "alignmentBox")),
                 QStringList({"left", "center", "right", "top", "middle", "bottom", "baseline", "texttop", ""}));
        QVERIFY(!findControl<QComboBox>(dialog, "alignmentBox")->isEditable());
        QVERIFY(findControl<QCheckBox>(dialog, "slashesBox")->isChecked());
        QCOMPARE(fieldText(dialog, "altField"), QStringLiteral("Mapa"));
        QCOMPARE(fieldText(dialog, "borderField"), QStringLiteral("0"));
        QCOMPARE(fieldText(dialog, "fileNameField"), QString());
        // Index -1 means that nothing is chosen yet. That differs from choosing the empty entry,
        // which is the last of the nine, at index 8.
        QCOMPARE(findControl<QComboBox>(dialog, "alignmentBox")->currentIndex(), -1);
        QCOMPARE(dialog.focusWidget(), findControl<QLineEdit>(dialog, "fileNameField"));
        inspected = true;
        // With the slash option ticked, the backslash is written as a slash. The border "007"
        // comes out as the number 7, and alignment index 0 is "left".
        fillField(dialog, "fileNameField", QStringLiteral("img\\mapa.png"));
        fillField(dialog, "borderField", QStringLiteral("007"));
        fillField(dialog, "horizontalSpaceField", QStringLiteral("5"));
        findControl<QComboBox>(dialog, "alignmentBox")->setCurrentIndex(0);
    }));
    doc.press(Qt::Key_G);
    QVERIFY(inspected);
    QCOMPARE(doc.content(), QStringLiteral(R"(Oto <IMG SRC="img/mapa.png" BORDER="7" HSPACE="5" ALT="Mapa" ALIGN="left"> miasta)"));
    // A single undo must bring back the selected word as well as remove the tag, so replacing the
    // selection has to be one undo step.
    doc.undo();
    QCOMPARE(doc.content(), QStringLiteral("Oto Mapa miasta"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// Closes the dialog in three ways: the cancel button, Esc and Enter. The text is set and selected
// only once, so the final ALT="abc" also shows that the selection survived both cancelled dialogs.
void TestImageLinkDialogs::imageDialogCancelAndEscChangeNothing()
{
    MainWindowFixture app;
    openDocument(app, true);
    EditedPage doc{app};
    doc.set(QStringLiteral("abc"), 0, 3);
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        fillField(dialog, "fileNameField", QStringLiteral("a.gif"));
        findControl<QPushButton>(dialog, "cancelButton")->click();
        return dialog.result();
    });
    QVERIFY(app.trigger(QStringLiteral("htmImage")));
    bool closedByEsc = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        // The dialog has to be visible before the key is sent, or the isVisible() test below would
        // be false from the start and prove nothing about Esc.
        dialog.show();
        fillField(dialog, "fileNameField", QStringLiteral("a.gif"));
        QTest::keyClick(findControl<QLineEdit>(dialog, "fileNameField"), Qt::Key_Escape);
        closedByEsc = !dialog.isVisible();
        return dialog.result();
    });
    doc.press(Qt::Key_G);
    QVERIFY(closedByEsc);
    QCOMPARE(doc.content(), QStringLiteral("abc"));
    // The dialog was shown: the main window and the document take the focus back, as after
    // a modal dialog.
    QApplication::setActiveWindow(&app.window());
    app.focusDocument(0);
    // Enter in a field confirms with "&Wstaw".
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        dialog.show();
        fillField(dialog, "fileNameField", QStringLiteral("a.gif"));
        QTest::keyClick(findControl<QLineEdit>(dialog, "fileNameField"), Qt::Key_Return);
        // If Enter leaves the dialog open, -1 is returned, which is neither QDialog::Accepted (1)
        // nor QDialog::Rejected (0), so an open dialog is not reported as confirmed.
        return dialog.isVisible() ? -1 : dialog.result();
    });
    doc.press(Qt::Key_G);
    // The border field still holds its initial "0" here and no BORDER attribute appears: a zero
    // border is not written.
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="a.gif" ALT="abc">)"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// Opens the dialog twice in one window. The first opening changes every field and is rejected; the
// second must show the initial values again, except for the slash option.
void TestImageLinkDialogs::imageDialogResetsItsFieldsAndKeepsTheSlashOption()
{
    MainWindowFixture app;
    openDocument(app, false);
    EditedPage doc{app};
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        for (const char *name : {"fileNameField", "altField", "widthField", "heightField", "verticalSpaceField",
                                 "horizontalSpaceField", "borderField"})
            fillField(dialog, name, QStringLiteral("9"));
        findControl<QComboBox>(dialog, "alignmentBox")->setCurrentIndex(2);
        // The option is kept although this dialog is then rejected, so its state does not depend
        // on confirming.
        findControl<QCheckBox>(dialog, "slashesBox")->setChecked(false);
        return int(QDialog::Rejected);
    });
    doc.press(Qt::Key_G);
    bool reset = false;
    app.prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
        for (const char *name : {"fileNameField", "altField", "widthField", "heightField", "verticalSpaceField", "horizontalSpaceField"})
            QCOMPARE(fieldText(dialog, name), QString());
        QCOMPARE(fieldText(dialog, "borderField"), QStringLiteral("0"));
        QCOMPARE(findControl<QComboBox>(dialog, "alignmentBox")->currentIndex(), -1);
        QVERIFY(!findControl<QCheckBox>(dialog, "slashesBox")->isChecked());
        reset = true;
        // With the option still unticked, the backslashes must reach the tag unchanged, which
        // shows that the kept state takes effect and is not just displayed.
        fillField(dialog, "fileNameField", QStringLiteral("C:\\img\\a.gif"));
    }));
    doc.press(Qt::Key_G);
    QVERIFY(reset);
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="C:\img\a.gif">)"));
}

// Goes through the link dialog in one window: the state on first opening, a full element with
// undo, then cancelling. The steps build on each other, as the target list checked at the end
// depends on the links confirmed earlier.
void TestImageLinkDialogs::linkDialogByKeyWritesTheElement()
{
    MainWindowFixture app;
    openDocument(app, true);
    EditedPage doc{app};
    bool inspected = false;
    app.prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wstaw odnośnik"));
        for (const char *name : {"linkTextField", "hintField"})
            QVERIFY2(findControl<QLineEdit>(dialog, name), name);
        QVERIFY(findControl<QPushButton>(dialog, "browseButton"));
        QVERIFY(findControl<QComboBox>(dialog, "targetField")->isEditable());
        QCOMPARE(itemsOf(findControl<QComboBox>(dialog, "targetField")), QStringList({"http://", "ftp://", "mailto:"}));
        QCOMPARE(itemsOf(findControl<QComboBox>(dialog, "windowField")), QStringList({"_blank", "_parent", "_top", "_self", ""}));
        QVERIFY(findControl<QCheckBox>(dialog, "slashesBox")->isChecked());
        QCOMPARE(fieldText(dialog, "targetField"), QStringLiteral("http://"));
        QCOMPARE(findControl<QComboBox>(dialog, "targetField")->lineEdit()->selectedText(), QStringLiteral("http://"));
        QCOMPARE(dialog.focusWidget(), findControl<QComboBox>(dialog, "targetField"));
        QCOMPARE(fieldText(dialog, "linkTextField"), QString());
        QCOMPARE(fieldText(dialog, "windowField"), QString());
        inspected = true;
    }));
    doc.press(Qt::Key_M);
    QVERIFY(inspected);
    // Confirming the dialog untouched, with nothing selected, still writes an element, with the
    // proposed target and an empty link text.
    QCOMPARE(doc.content(), QStringLiteral("<A HREF=\"http://\"></A>"));

    // Offsets count characters, not UTF-8 bytes: "Idź na " takes 7 and "Stronę główną" 13, so 7 to
    // 20 leaves the full stop outside the link.
    doc.set(QStringLiteral("Idź na Stronę główną."), 7, 20);
    app.prompts.dialogs.push_back(afterChecks([](QDialog &dialog) {
        QCOMPARE(fieldText(dialog, "linkTextField"), QStringLiteral("Stronę główną"));
        fillField(dialog, "targetField", QStringLiteral("pl\\o_nas.htm"));
        fillField(dialog, "hintField", QStringLiteral("O nas"));
        fillField(dialog, "windowField", QStringLiteral("_blank"));
    }));
    doc.press(Qt::Key_M);
    QCOMPARE(doc.content(),
             QStringLiteral(R"(Idź na <A HREF="pl/o_nas.htm" ALT="O nas" TARGET="_blank">Stronę główną</A>.)"));
    doc.undo();
    QCOMPARE(doc.content(), QStringLiteral("Idź na Stronę główną."));

    // "&Anuluj" changes nothing and lists nothing.
    doc.set(QStringLiteral("abc"), 0, 3);
    QStringList listed;
    // Two callbacks are queued before the two triggers below. The first types a new target and
    // cancels; the second reads the list on the next opening, where that target would show up if
    // cancelling had stored it.
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        fillField(dialog, "targetField", QStringLiteral("nowy.htm"));
        findControl<QPushButton>(dialog, "cancelButton")->click();
        return dialog.result();
    });
    bool closedByEsc = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        listed = itemsOf(findControl<QComboBox>(dialog, "targetField"));
        dialog.show();
        QTest::keyClick(findControl<QComboBox>(dialog, "targetField")->lineEdit(), Qt::Key_Escape);
        closedByEsc = !dialog.isVisible();
        return dialog.result();
    });
    QVERIFY(app.trigger(QStringLiteral("htmLink")));
    QVERIFY(app.trigger(QStringLiteral("htmLink")));
    QVERIFY(closedByEsc);
    QCOMPARE(doc.content(), QStringLiteral("abc"));
    QCOMPARE(listed, QStringList({"http://", "ftp://", "mailto:", "pl/o_nas.htm"}));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// The selection only contains an address within a sentence. The proposal puts "mailto:" before the
// whole selection and does not pick the address out, so spaces and comma appear in HREF as well.
void TestImageLinkDialogs::linkDialogProposesAMailLink()
{
    MainWindowFixture app;
    openDocument(app, false);
    EditedPage doc{app};
    const QString sentence = QStringLiteral("Pisz na jan@example.pl, odpowiem");
    doc.set(sentence, 0, sentence.size());
    app.prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
        QCOMPARE(fieldText(dialog, "targetField"), QStringLiteral("mailto:") + sentence);
        QCOMPARE(fieldText(dialog, "linkTextField"), sentence);
    }));
    doc.press(Qt::Key_M);
    // QString::arg replaces both occurrences of %1, in the target and in the link text.
    QCOMPARE(doc.content(), QStringLiteral(R"(<A HREF="mailto:%1">%1</A>)").arg(sentence));
}

void TestImageLinkDialogs::linkDialogKeepsSelectedTextWhole()
{
    MainWindowFixture app;
    openDocument(app, false);
    EditedPage doc{app};
    // Lines, Polish letters, a character beyond 16 bits, and more than a line edit's
    // usual limit of 32767 characters.
    const QString selected = QStringLiteral("Zażółć\r\ngęślą \U0001F600 jaźń\r\n") + QString(40000, u'x');
    // QString counts the character beyond 16 bits as two units, so the string is 23 + 40000 =
    // 40023 units long, well over 32767. The expected text holds all of it exactly once, so a
    // shortened, repeated or left-over part fails the comparison.
    doc.set(selected, 0, selected.size() + 1);
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        fillField(dialog, "targetField", QStringLiteral("a.htm"));
        return clickInsert(dialog);
    });
    doc.press(Qt::Key_M);
    QCOMPARE(doc.content(), QStringLiteral(R"(<A HREF="a.htm">)") + selected + QStringLiteral("</A>"));
    // The image dialog takes the selection whole as its alternative text too.
    doc.set(selected, 0, selected.size() + 1);
    app.prompts.dialogs.push_back(clickInsert);
    doc.press(Qt::Key_G);
    // SRC is written even when the file name is empty, while other empty fields give no attribute.
    // The line breaks stay in ALT as they are.
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="" ALT=")") + selected + QStringLiteral("\">"));
}

// Confirms five links in one window and reads the target list on a sixth opening, which is
// rejected.
void TestImageLinkDialogs::linkDialogListsEachTargetOnce()
{
    MainWindowFixture app;
    openDocument(app, false);
    EditedPage doc{app};
    for (const QString &target : {QStringLiteral("index.htm"), QStringLiteral("index.htm"),
                                  QStringLiteral("INDEX.HTM"), QStringLiteral("Żółw.htm")}) {
        app.prompts.dialogs.push_back([target](QDialog &dialog) {
            fillField(dialog, "targetField", target);
            return clickInsert(dialog);
        });
        doc.press(Qt::Key_M);
    }
    // The slash option keeps its state; unticked, backslashes stay.
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        findControl<QCheckBox>(dialog, "slashesBox")->setChecked(false);
        fillField(dialog, "targetField", QStringLiteral("pl\\a.htm"));
        return clickInsert(dialog);
    });
    doc.press(Qt::Key_M);
    QStringList listed;
    bool stillUnticked = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        listed = itemsOf(findControl<QComboBox>(dialog, "targetField"));
        stillUnticked = !findControl<QCheckBox>(dialog, "slashesBox")->isChecked();
        return int(QDialog::Rejected);
    });
    doc.press(Qt::Key_M);
    // New targets go to the end, after the three fixed entries. The repeated "index.htm" adds
    // nothing, nor does "INDEX.HTM", so case is ignored when looking for a duplicate; the spelling
    // that came first stays.
    QCOMPARE(listed, QStringList({"http://", "ftp://", "mailto:", "index.htm", "Żółw.htm", "pl\\a.htm"}));
    QVERIFY(stillUnticked);
    // The earlier links are still in the document, so only its end is compared.
    QVERIFY(doc.content().endsWith(QStringLiteral(R"(<A HREF="pl\a.htm"></A>)")));
}

// Compares what the browse button puts in the target field for an existing file, a missing one and
// a cancelled choice. The link dialogs are themselves cancelled, so nothing is inserted and only
// the field's text matters.
void TestImageLinkDialogs::linkDialogBrowseNamesFilesRelatively()
{
    MainWindowFixture app;
    openDocument(app, true);
    EditedPage doc{app};
    QDir(app.folder.path()).mkpath(QStringLiteral("pl"));
    const QString existing = app.writeFile(QStringLiteral("pl/o nas.htm"), "<P>");
    const QString missing = app.path(QStringLiteral("pl/nowa.htm"));
    QStringList targets;
    for (const QString &chosen : {existing, missing}) {
        // The name must be queued before the key is pressed, because the click on the browse
        // button inside the callback uses it up.
        app.prompts.openNames.push_back(chosen);
        app.prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
            findControl<QPushButton>(dialog, "browseButton")->click();
            targets << fieldText(dialog, "targetField");
        }, cancelled));
        doc.press(Qt::Key_M);
    }
    // Written as URL paths: the space of "o nas.htm" as %20.
    QCOMPARE(targets, QStringList({"pl/o%20nas.htm", missing}));
    // The file dialog is asked to start in the document's own folder, and without the picture
    // preview, as a link may lead to any kind of file.
    QCOMPARE(app.prompts.openRequests.first().folder, app.folder.path());
    QCOMPARE(app.prompts.openRequests.first().filter, QStringLiteral("Wszystkie pliki (*.*)|*.*|"));
    QVERIFY(!app.prompts.openRequests.first().picturePreview);

    // A cancelled file dialog leaves the target as it was.
    app.prompts.openNames.push_back(std::nullopt);
    app.prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
        findControl<QPushButton>(dialog, "browseButton")->click();
        targets << fieldText(dialog, "targetField");
    }, cancelled));
    doc.press(Qt::Key_M);
    QCOMPARE(targets.last(), QStringLiteral("http://"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// Covers two kinds of escaping: percent codes for the name of a chosen file, and character
// references for the attribute values written into the mark-up.
void TestImageLinkDialogs::dialogsEscapeWhatTheyWrite()
{
    MainWindowFixture app;
    openDocument(app, true);
    EditedPage doc{app};
    QDir(app.folder.path()).mkpath(QStringLiteral("img"));
    const QString picture = app.path(QStringLiteral(R"(img/my logo #1 "q" 100%.png)"));
    // A real picture is needed, as its size of 3 by 2 pixels is expected as WIDTH and HEIGHT after
    // browsing, though the test fills in neither field.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture, "PNG"));

    // A picture chosen with "&Przeglądaj..." and a selected text with quotes.
    doc.set(QStringLiteral(R"(Logo firmy "Łąka" & syn)"), 0, 23);
    app.prompts.openNames.push_back(picture);
    app.prompts.dialogs.push_back(afterChecks([](QDialog &dialog) {
        findControl<QPushButton>(dialog, "browseButton")->click();
        // Space, #, the quote and % become %20, %23, %22 and %25. The slash between folder and
        // file stays.
        QCOMPARE(fieldText(dialog, "fileNameField"), QStringLiteral("img/my%20logo%20%231%20%22q%22%20100%25.png"));
    }));
    doc.press(Qt::Key_G);
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="img/my%20logo%20%231%20%22q%22%20100%25.png" WIDTH="3" )"
                                           R"(HEIGHT="2" ALT="Logo firmy &quot;Łąka&quot; &amp; syn">)"));

    // Typed values keep their references; the link text stays mark-up of its own.
    doc.set(QStringLiteral("<B>Kontakt</B>"), 0, 14);
    app.prompts.dialogs.push_back(afterChecks([](QDialog &dialog) {
        // A typed target gets no percent codes: its quotes become &quot;, not %22. The bare &
        // before "b=" becomes &amp;, whereas the complete reference &oacute; in the hint is left
        // alone, not escaped a second time.
        fillField(dialog, "targetField", QStringLiteral(R"(kontakt.php?a=1&b="2")"));
        fillField(dialog, "hintField", QStringLiteral(R"(Przejdź do "Kontakt" &oacute;)"));
        fillField(dialog, "windowField", QStringLiteral("okno\"1"));
    }));
    doc.press(Qt::Key_M);
    QCOMPARE(doc.content(), QStringLiteral(R"(<A HREF="kontakt.php?a=1&amp;b=&quot;2&quot;" )"
                                           R"(ALT="Przejdź do &quot;Kontakt&quot; &oacute;" TARGET="okno&quot;1">)"
                                           R"(<B>Kontakt</B></A>)"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

// Each row names a shortcut key, the text selected beforehand, the field, the keys typed there and
// the whole expected document. An empty "typed" means that Enter alone is pressed, so the row
// checks what the field showed on opening.
void TestImageLinkDialogs::enterInAnyFieldConfirmsWhatItShows_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inserted");

    const int link = Qt::Key_M, image = Qt::Key_G;
    QTest::newRow("link: proposed mail target") << link << "jan@example.pl" << "targetField" << ""
                                                << R"(<A HREF="mailto:jan@example.pl">jan@example.pl</A>)";
    QTest::newRow("link: proposed http target") << link << "" << "targetField" << "" << R"(<A HREF="http://"></A>)";
    QTest::newRow("link: typed target") << link << "abc" << "targetField" << "a.htm" << R"(<A HREF="a.htm">abc</A>)";
    // The selected "abc" already fills this field and typing adds to its end, giving "abcd". The
    // target field, where typing replaces the proposal, behaves differently.
    QTest::newRow("link: link text") << link << "abc" << "linkTextField" << "d" << R"(<A HREF="http://">abcd</A>)";
    QTest::newRow("link: hint") << link << "abc" << "hintField" << "O" << R"(<A HREF="http://" ALT="O">abc</A>)";
    // "_b" matches only "_blank" in the list. Enter has to take the completed text, not just the
    // two letters typed.
    QTest::newRow("link: window completed from its list")
        << link << "abc" << "windowField" << "_b" << R"(<A HREF="http://" TARGET="_blank">abc</A>)";
    QTest::newRow("image: file name") << image << "Mapa" << "fileNameField" << "a.gif" << R"(<IMG SRC="a.gif" ALT="Mapa">)";
    QTest::newRow("image: description") << image << "Mapa" << "altField" << "!" << R"(<IMG SRC="" ALT="Mapa!">)";
    QTest::newRow("image: width") << image << "" << "widthField" << "5" << R"(<IMG SRC="" WIDTH="5">)";
    QTest::newRow("image: height") << image << "" << "heightField" << "6" << R"(<IMG SRC="" HEIGHT="6">)";
    QTest::newRow("image: vertical spacing") << image << "" << "verticalSpaceField" << "7" << R"(<IMG SRC="" VSPACE="7">)";
    QTest::newRow("image: horizontal spacing") << image << "" << "horizontalSpaceField" << "8" << R"(<IMG SRC="" HSPACE="8">)";
    QTest::newRow("image: border") << image << "" << "borderField" << "2" << R"(<IMG SRC="" BORDER="2">)";
    QTest::newRow("image: alignment") << image << "" << "alignmentBox" << "" << R"(<IMG SRC="">)";
}

// The dialog opened by its key; the user types into a field and presses Enter there once.
void TestImageLinkDialogs::enterInAnyFieldConfirmsWhatItShows()
{
    QFETCH(int, command);
    QFETCH(QString, selection);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, inserted);
    MainWindowFixture app;
    openDocument(app, false);
    EditedPage doc{app};
    doc.set(selection, 0, selection.size());
    bool closedByEnter = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        dialog.show();
        // Active, so that the fields get focus events and completion runs as typed.
        QApplication::setActiveWindow(&dialog);
        // Keys go to the widget that holds the focus after this call, as they would for a user, so
        // a field that cannot take the focus makes the row fail.
        findControl<QWidget>(dialog, field.toLatin1().constData())->setFocus();
        QTest::keyClicks(dialog.focusWidget(), typed);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        // Read straight after the single Enter: a field that used up the key for itself, for
        // instance to accept a completion, would leave the dialog open and the flag false.
        closedByEnter = !dialog.isVisible();
        return dialog.result();
    });
    doc.press(Qt::Key(command));
    QVERIFY(closedByEnter);
    QCOMPARE(doc.content(), inserted);
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestImageLinkDialogs::commandsHaveTheirMenuAndToolbarPlaces()
{
    MainWindowFixture app;
    QMenu *insertTag = app.window().menuNamed(QStringLiteral("mInsertTag"));
    QVERIFY(insertTag);
    QStringList inMenu;
    for (QAction *action : insertTag->actions())
        inMenu << action->objectName();
    // Joining the names with spaces checks order and adjacency together. A separator has an empty
    // name here and would leave two spaces, so the four commands must also stand in one unbroken
    // group.
    QVERIFY(inMenu.join(u' ').contains(QStringLiteral("htmArchon htmLink htmImage htmColor")));
    QStringList onBar;
    for (QAction *action : app.window().toolBar(QStringLiteral("htmlToolBar"))->actions())
        onBar << action->objectName();
    // On the toolbar the same four must come first, hence startsWith instead of contains.
    QVERIFY(onBar.join(u' ').startsWith(QStringLiteral("htmArchon htmLink htmImage htmColor")));
    for (const char *name : {"htmImage", "htmLink"}) {
        QAction *action = app.window().action(QString::fromLatin1(name));
        QVERIFY(!action->icon().isNull());
        QVERIFY(!app.isEnabled(QString::fromLatin1(name))); // no document
    }
    QCOMPARE(app.window().action(QStringLiteral("htmImage"))->text(), QStringLiteral("Wstaw obrazek..."));
    QCOMPARE(app.window().action(QStringLiteral("htmImage"))->toolTip(), QStringLiteral("Wstaw obrazek"));
    QCOMPARE(app.window().action(QStringLiteral("htmLink"))->text(), QStringLiteral("Wstaw odnośnik..."));
    QCOMPARE(app.window().action(QStringLiteral("htmLink"))->toolTip(), QStringLiteral("Wstaw odnośnik"));

    // The menu item opens the dialog too.
    openDocument(app, false);
    EditedPage doc{app};
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        fillField(dialog, "fileNameField", QStringLiteral("x.png"));
        return clickInsert(dialog);
    });
    // The item is triggered directly and not through press(), so the idle updates and settle() are
    // called here. Without the updates the item could still be disabled from the time when no
    // document was open.
    IdleUpdates::runNow();
    QAction *item = nullptr;
    for (QAction *action : insertTag->actions())
        if (action->objectName() == QLatin1String("htmImage"))
            item = action;
    QVERIFY(item && item->isEnabled());
    item->trigger();
    MainWindowFixture::settle();
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="x.png">)"));
}

VYN_TEST_MAIN(TestImageLinkDialogs)
#include "test_imagelinkdialogs.moc"
