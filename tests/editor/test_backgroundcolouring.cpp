// A large page in the real main window: Ctrl+End shows the end at once, coloured, and the colours
// that the control adds in the background, with no key pressed, are the ones that colouring
// the whole page in one go gives.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/EditorWidget.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

using Sci = QsciScintillaBase;

// About 3 MB of paragraphs, with a comment over several lines and a script near the end,
// whose colours depend on what comes before them.
QByteArray largePage()
{
    QByteArray page = "<HTML>\r\n<HEAD><TITLE>Duża strona</TITLE></HEAD>\r\n<BODY>\r\n";
    for (int i = 0; i < 60000; ++i)
        page += "<P CLASS=\"akapit\">Zażółć gęślą jaźń <B>ważne</B> &amp; tekst</P>\r\n";
    page += "<!-- komentarz\r\n<P>w komentarzu</P>\r\n-->\r\n<SCRIPT>\r\nvar s = \"<B>\";\r\n</SCRIPT>\r\n";
    page += "<P>ostatni akapit</P>\r\n</BODY>\r\n</HTML>";
    return page;
}

long send(EditorWidget *control, unsigned int message, unsigned long w = 0, long l = 0)
{
    return control->SendScintilla(message, w, l);
}

// The styles of the last bytes of the text.
QByteArray stylesOfTheEnd(EditorWidget *control, long count = 4000)
{
    const long length = send(control, Sci::SCI_GETLENGTH);
    QByteArray styles;
    for (long position = qMax(0L, length - count); position < length; ++position)
        styles += char(send(control, Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    return styles;
}

bool colouredToTheEnd(EditorWidget *control)
{
    return send(control, Sci::SCI_GETENDSTYLED) >= send(control, Sci::SCI_GETLENGTH);
}

// What colouring the whole text at once gives, taken from a second control.
QByteArray referenceStylesOfTheEnd(EditorWidget *control)
{
    const long length = send(control, Sci::SCI_GETLENGTH);
    const auto *text = reinterpret_cast<const char *>(send(control, Sci::SCI_GETCHARACTERPOINTER));
    EditorWidget reference;
    reference.setLexer(nullptr);
    send(&reference, Sci::SCI_APPENDTEXT, static_cast<unsigned long>(length), reinterpret_cast<long>(text));
    reference.setLexer(control->lexer());
    send(&reference, Sci::SCI_COLOURISE, 0, -1);
    const QByteArray styles = stylesOfTheEnd(&reference);
    reference.setLexer(nullptr);
    return styles;
}

} // namespace

class BackgroundColouringTest : public QObject {
    Q_OBJECT
private slots:
    void endOfLargePageShownThenColouredInTheBackground();
    void highlighterChosenByHandColoursTheWholePage();
    void assistiveToolsGetTheTextInterfaceOnceActive();
};

void BackgroundColouringTest::endOfLargePageShownThenColouredInTheBackground()
{
    MainWindowFixture app;
    QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("duza.html"), largePage())));
    app.focusDocument(0);
    EditorWidget *control = app.control(0);
    QVERIFY(control->lexer());

    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const long lines = send(control, Sci::SCI_GETLINECOUNT);
    const long lastShown = send(control, Sci::SCI_GETFIRSTVISIBLELINE) + send(control, Sci::SCI_LINESONSCREEN);
    QVERIFY2(lastShown >= lines - 1, "the last line is in view");
    QCOMPARE(send(control, Sci::SCI_GETCURRENTPOS), send(control, Sci::SCI_GETLENGTH));
    // What is shown is coloured at once, before the background colouring gets there.
    const long length = send(control, Sci::SCI_GETLENGTH);
    QVERIFY(send(control, Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(length - 1)) != 0);

    // No key pressed: the control goes on colouring while the program is idle.
    QTRY_VERIFY_WITH_TIMEOUT(colouredToTheEnd(control), 60000);
    const QByteArray styles = stylesOfTheEnd(control);
    QCOMPARE(styles, referenceStylesOfTheEnd(control));
    // The last tag is coloured as a tag, not left in the default style.
    QVERIFY(styles.at(styles.size() - 1) != 0);
}

void BackgroundColouringTest::highlighterChosenByHandColoursTheWholePage()
{
    MainWindowFixture app;
    QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("duza.txt"), largePage())));
    app.focusDocument(0);
    EditorWidget *control = app.control(0);
    QVERIFY(!control->lexer());
    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);

    QVERIFY(app.trigger(QStringLiteral("hgHTML")));
    QVERIFY(control->lexer());
    QTRY_VERIFY_WITH_TIMEOUT(colouredToTheEnd(control), 60000);
    QCOMPARE(stylesOfTheEnd(control), referenceStylesOfTheEnd(control));

    // Another highlighter colours the page anew, as far as it is shown: its own font may
    // show fewer lines, so the user goes to the end again.
    QVERIFY(app.trigger(QStringLiteral("hgXML")));
    QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(colouredToTheEnd(control), 60000);
    QCOMPARE(stylesOfTheEnd(control), referenceStylesOfTheEnd(control));
}

void BackgroundColouringTest::assistiveToolsGetTheTextInterfaceOnceActive()
{
    MainWindowFixture app;
    QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("strona.html"), "<P>Zażółć</P>")));
    app.focusDocument(0);
    EditorWidget *control = app.control(0);

    // Until a tool listens, the control offers no text interface: nothing asks it for the
    // whole text of a large page.
    QVERIFY(!QAccessible::isActive());
    QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(control);
    QVERIFY(plain);
    QVERIFY(!plain->textInterface());

    QAccessible::setActive(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY2(text, "an assistive tool reads the document's text");
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("<P>Zażółć</P>"));
    QAccessible::setActive(false);
}

VYN_TEST_MAIN(BackgroundColouringTest)
#include "test_backgroundcolouring.moc"
