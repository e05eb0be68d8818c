// The brace next to the caret and its partner: nesting, styles, the limit of the search, and
// what a user sees while moving and typing in a page.

#include "KeyboardSteps.h"
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/BraceMatching.h"
#include "editor/EditorWidget.h"

Q_DECLARE_METATYPE(BraceSearch::Outcome)

namespace {

using Highlight = EditorWidget::BraceHighlight;

void placeCaret(EditorWidget *control, qint64 position)
{
    control->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
}

} // namespace

class TestBraceMatching : public QObject {
    Q_OBJECT
private slots:
    // text: the bytes; styles: one letter per byte; the search starts at `at`. Everything
    // is coloured unless endStyled says otherwise.
    void partner_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("styles");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<qint64>("endStyled");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<BraceSearch::Outcome>("outcome");
        QTest::addColumn<qint64>("position");
        using O = BraceSearch::Outcome;
        const qint64 all = 1000;
        QTest::newRow("nested, forward") << QByteArray("(a(b)[c]{)d)") << QByteArray(12, 'a') << qint64(0) << all << all
                                         << O::Found << qint64(9);
        QTest::newRow("nested, back") << QByteArray("x(a(b)c)") << QByteArray(8, 'a') << qint64(7) << all << all
                                      << O::Found << qint64(1);
        QTest::newRow("other kinds do not count") << QByteArray("[(])") << QByteArray(4, 'a') << qint64(0) << all << all
                                                  << O::Found << qint64(2);
        QTest::newRow("in another style skipped") << QByteArray("(\")\")") << QByteArray("asssa") << qint64(0) << all
                                                  << all << O::Found << qint64(4);
        QTest::newRow("not coloured yet counts") << QByteArray("(\")\")") << QByteArray("asssa") << qint64(0) << qint64(1)
                                                 << all << O::Found << qint64(2);
        QTest::newRow("unmatched to the end") << QByteArray("(a(b)") << QByteArray(5, 'a') << qint64(0) << all << all
                                              << O::Unmatched << qint64(-1);
        QTest::newRow("unmatched to the start") << QByteArray("a)") << QByteArray(2, 'a') << qint64(1) << all << all
                                                << O::Unmatched << qint64(-1);
        QTest::newRow("partner past the limit") << QByteArray("(abcdef)") << QByteArray(8, 'a') << qint64(0) << all
                                                << qint64(4) << O::BeyondLimit << qint64(-1);
        QTest::newRow("partner just inside the limit") << QByteArray("(abc)") << QByteArray(5, 'a') << qint64(0) << all
                                                       << qint64(4) << O::Found << qint64(4);
        QTest::newRow("back past the limit") << QByteArray("(abcdef)") << QByteArray(8, 'a') << qint64(7) << all
                                             << qint64(3) << O::BeyondLimit << qint64(-1);
    }
    void partner()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, styles);
        QFETCH(qint64, at);
        QFETCH(qint64, endStyled);
        QFETCH(qint64, limit);
        QFETCH(BraceSearch::Outcome, outcome);
        QFETCH(qint64, position);
        const char brace = text[at];
        const bool forward = searchesForward(brace);
        const qint64 start = forward ? at + 1 : qMax<qint64>(0, at - limit);
        const qint64 end = forward ? qMin<qint64>(text.size(), at + 1 + limit) : at;
        const BraceSearch search =
            findBracePartner(at, brace, QByteArrayView(text).sliced(start, end - start),
                             forward ? end == text.size() : start == 0,
                             [&](qint64 p) { return int(styles[p]); }, endStyled);
        QCOMPARE(search.outcome, outcome);
        QCOMPARE(search.position, position);
    }

    // In a page opened in the window: the caret moved with keys next to braces before and
    // after it, a brace typed without a partner, and braces in a string of the script.
    void shownWhileMovingAndTyping()
    {
        MainWindowFixture fixture;
        const QByteArray page = "<SCRIPT>\r\nif (a[1]) { f(\")\"); }\r\n</SCRIPT>\r\n";
        QVERIFY(fixture.window().openDocument(fixture.writeFile(QStringLiteral("page.html"), page)));
        EditorWidget *control = fixture.control(0);
        control->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        const qint64 line = page.indexOf("if");
        const qint64 open = page.indexOf('(');
        const QList<Highlight> expected = {
            {},                                       // after "i"
            {},                                       // after "f"
            {open, page.indexOf(')')},                // before "(": the brace after the caret
            {open, page.indexOf(')')},                // after "("
            {page.indexOf('['), page.indexOf(']')},   // after "a", before "["
        };
        placeCaret(control, line);
        for (const Highlight &shown : expected) {
            pressInDocument(fixture, 0, Qt::Key_Right);
            QCOMPARE(control->braceHighlight(), shown);
        }
        // The ")" inside the string is not the partner of "f(".
        const qint64 call = page.indexOf("f(") + 1;
        placeCaret(control, call + 1);
        pressInDocument(fixture, 0, Qt::Key_Left);
        pressInDocument(fixture, 0, Qt::Key_Right);
        QCOMPARE(control->braceHighlight(), (Highlight{call, page.indexOf(");")}));
        // A brace typed at the end of the line has no partner.
        placeCaret(control, line);
        pressInDocument(fixture, 0, Qt::Key_End);
        pressInDocument(fixture, 0, Qt::Key_ParenLeft);
        QCOMPARE(control->braceHighlight().partner, -1);
        QVERIFY(control->braceHighlight().at > 0);
        control->setModified(false);
    }

    // Far away the search stops: a brace whose partner lies megabytes off shows nothing,
    // one whose partner is near still shows it, also after typing elsewhere.
    void searchStopsFarAway()
    {
        MainWindowFixture fixture;
        QByteArray page = "<P>(";
        while (page.size() < (3 << 20))
            page += "<P CLASS=\"akapit\">Zażółć gęślą jaźń</P>\r\n";
        page += "<P>(tu)</P>\r\n";
        QVERIFY(fixture.window().openDocument(fixture.writeFile(QStringLiteral("large.html"), page)));
        EditorWidget *control = fixture.control(0);
        placeCaret(control, 3);
        pressInDocument(fixture, 0, Qt::Key_Right);
        QCOMPARE(control->braceHighlight(), Highlight{});
        // Typing in the middle moves the control's gap there; the brace near the end is
        // still read where it lies.
        placeCaret(control, page.size() / 2);
        pressInDocument(fixture, 0, Qt::Key_X);
        const qint64 open = page.lastIndexOf('(') + 1; // one byte more after the "x"
        placeCaret(control, open);
        pressInDocument(fixture, 0, Qt::Key_Right);
        QCOMPARE(control->braceHighlight(), (Highlight{open, open + 3}));
        control->setModified(false);
    }
};

VYN_TEST_MAIN(TestBraceMatching)
#include "test_bracematching.moc"
