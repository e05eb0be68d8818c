// Mark-up put around or in place of the selection: tags with their caret rule, lines made
// into items, entities and colours.

#include "TestMain.h"

#include "html/TagCommands.h"
#include "html/TagWrapping.h"

using namespace html;

namespace {

// Finds a command by its action name. An unknown name ends the whole test program through qFatal,
// which does not return, so no value is needed after the loop. The result refers to an entry of
// the table and is not a copy.
const TagCommand &Command(QStringView action)
{
    for (const TagCommand &command : TagCommands()) {
        if (command.action == action)
            return command;
    }
    qFatal("no tag command %s", qPrintable(action.toString()));
}

// Feeds the fields of a table entry to WrapInTag, so the tests check the command table and the
// wrapping together.
TagInsertion Run(const TagCommand &command, const QString &selected)
{
    return WrapInTag(selected, command.tag.toString(), command.attributes.toString(),
                     command.withClosingTag, command.caretBack);
}

// The inserted text with "|" where the caret ends.
QString WithCaret(const TagInsertion &insertion)
{
    QString text = insertion.text;
    // caretBack counts characters from the end of the text: "<B></B>" has 7, so a caretBack of 4
    // puts the mark at index 3, between the tags. It must lie between 0 and the text's length.
    text.insert(text.size() - insertion.caretBack, u'|');
    return text;
}

} // namespace

// Tests the command tables together with the functions that use them. Expected caret places are
// written with "|" by WithCaret, so a row shows text and caret in one string.
class TestTagWrapping : public QObject {
    Q_OBJECT

private slots:
    void wrapsSelection_data();
    void wrapsSelection();
    void everyTagCommandPutsCaretWhereTypingStarts();
    void tagsLines_data();
    void tagsLines();
    void writesEntities();
    void writesColours_data();
    void writesColours();
};

void TestTagWrapping::wrapsSelection_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("result");

    QTest::newRow("bold, nothing selected") << "htmBold" << "" << "<B>|</B>";
    QTest::newRow("bold around abc") << "htmBold" << "abc" << "<B>abc|</B>";
    QTest::newRow("line break before abc") << "htmLineFeed" << "abc" << "<BR>abc|";
    QTest::newRow("paragraph over two lines")
        << "htmParagraph" << "a\r\nb" << "<P>a\r\nb|</P>";
    // The caret stands 4 characters from the end in both comment rows. With nothing selected those
    // are " -->"; with abc behind the comment they are ">abc", so the caret slips past the dashes.
    QTest::newRow("comment before abc") << "htmComment" << "abc" << "<!--  --|>abc";
    QTest::newRow("comment, nothing selected") << "htmComment" << "" << "<!-- | -->";
    QTest::newRow("frame") << "htmFrame" << "" << "<FRAME SRC=\"|\" NAME=\"\">";
    QTest::newRow("iframe")
        << "htmIFrame" << "" << "<IFRAME SRC=\"|\" NAME=\"\" WIDTH=\"\" HEIGHT=\"\"></IFRAME>";
    // The 4 characters counted back are exactly "</P>", so the caret stands after the selection
    // and before the closing tag.
    QTest::newRow("fixed caret lands inside the selection")
        << "htmToLeft" << "abcdef" << "<P ALIGN=\"LEFT\">abcdef|</P>";
    // Two characters back from the end is between the quotes when nothing is selected; with xyz
    // appended, the same count ends after the x.
    QTest::newRow("fixed caret counts back over the selection")
        << "frmEditBox" << "xyz" << "<INPUT NAME=\"\">x|yz";
}

void TestTagWrapping::wrapsSelection()
{
    QFETCH(QString, action);
    QFETCH(QString, selected);
    QFETCH(QString, result);
    QCOMPARE(WithCaret(Run(Command(action), selected)), result);
}

void TestTagWrapping::everyTagCommandPutsCaretWhereTypingStarts()
{
    // With nothing selected the caret goes between the tags, after a lone tag, or into the
    // first empty attribute value that the user fills in.
    struct Expectation {
        QStringView action;
        QStringView caretContext; // text around the caret, "|" standing for it
    };
    // Actions whose caret belongs inside the opening tag or comment. An action not listed here is
    // expected to have it right after its opening tag.
    const Expectation firstEmptyValue[] = {
        {u"htmFrame", u"SRC=\"|\""},        {u"htmIFrame", u"SRC=\"|\""},
        {u"frmForm", u"ACTION=\"|\""},      {u"frmEditBox", u"NAME=\"|\""},
        {u"frmCheckBox", u"NAME=\"|\""},    {u"frmRadio", u"NAME=\"|\""},
        {u"frmSubmit", u"VALUE=\"|\""},     {u"frmReset", u"VALUE=\"|\""},
        {u"frmTextArea", u"NAME=\"|\""},    {u"frmComboBox", u"NAME=\"|\""},
        {u"frmListBox", u"NAME=\"|\""},     {u"htmComment", u"<!-- | -->"},
    };
    int checked = 0;
    for (const TagCommand &command : TagCommands()) {
        const QString result = WithCaret(Run(command, QString()));
        const QString opening = OpeningTag(command.tag.toString(), command.attributes.toString());
        QString expected;
        for (const Expectation &e : firstEmptyValue) {
            if (e.action == command.action)
                expected = e.caretContext.toString();
        }
        // A listed expectation wins over the general rule, since a command such as htmIFrame may
        // have a closing tag and still want its caret in an attribute.
        if (expected.isEmpty() && command.withClosingTag)
            expected = opening + u'|' + ClosingTag(command.tag.toString());
        else if (expected.isEmpty())
            expected = opening + u'|';
        // A listed expectation is only a fragment of the result, hence contains and not equality.
        QVERIFY2(result.contains(expected), qPrintable(command.action.toString() + QStringLiteral(": ") + result));
        // A second "|" would mean the tag itself holds one, and the match above might then not be
        // the caret.
        QCOMPARE(result.count(u'|'), 1);
        ++checked;
    }
    // Keeps the loop from passing on an empty or shortened table; the number has to change
    // whenever a tag command is added or removed.
    QCOMPARE(checked, 39);
}

void TestTagWrapping::tagsLines_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("result");

    QTest::newRow("numbered list over two lines")
        << "htmNumList" << "a\r\nb" << "<OL>\r\n    <LI>a\r\n    <LI>b\r\n</OL>\r\n";
    // The outer tag is written even without a selection, but no item, as there is no line to make
    // one from.
    QTest::newRow("numbered list, nothing selected")
        << "htmNumList" << "" << "<OL>\r\n</OL>\r\n";
    // The final CR LF ends the line x and does not start a second, empty item.
    QTest::newRow("bullet list") << "htmNonNumList" << "x\r\n" << "<UL>\r\n    <LI>x\r\n</UL>\r\n";
    QTest::newRow("cells keep an empty line as an empty cell")
        << "htmToCells" << "a\r\n\r\nb" << "<TD>a</TD>\r\n<TD></TD>\r\n<TD>b</TD>\r\n";
    QTest::newRow("partial line gains a break") << "htmToCells" << "a" << "<TD>a</TD>\r\n";
    QTest::newRow("lone LF becomes CR LF") << "htmToRows" << "a\nb" << "<TR>a</TR>\r\n<TR>b</TR>\r\n";
    QTest::newRow("paragraphs are closed") << "htmToParagraphs" << " a " << "<P> a </P>\r\n";
    // A lone CR separates lines too, and is written as CR LF.
    QTest::newRow("list items stay open") << "htmToListItems" << "a\rb" << "<LI>a\r\n<LI>b\r\n";
    QTest::newRow("form options") << "frmToOptions" << "a" << "<OPTION>a\r\n";
    QTest::newRow("nothing selected, no outer tag: nothing") << "htmToCells" << "" << "";
}

void TestTagWrapping::tagsLines()
{
    QFETCH(QString, action);
    QFETCH(QString, selected);
    QFETCH(QString, result);
    for (const LineTagCommand &command : LineTagCommands()) {
        if (command.action == action) {
            QCOMPARE(TagSelectedLines(selected, command.outerTag.toString(),
                                      command.itemTag.toString(), command.closeItems),
                     result);
            // Leaves at the matching command, so the QFAIL below is reached only when a row names
            // an action that is not in the table.
            return;
        }
    }
    QFAIL("no such line command");
}

void TestTagWrapping::writesEntities()
{
    QCOMPARE(EntityText(QStringLiteral("nbsp")), QStringLiteral("&nbsp;"));
    QStringList written;
    for (const EntityCommand &command : EntityCommands())
        written << EntityText(command.name.toString());
    // Joining all names into one string checks their spelling, order and number at once, so a new
    // entity command must be added here in table position.
    QCOMPARE(written.join(QString()),
             QStringLiteral("&nbsp;&lt;&gt;&quot;&amp;&copy;&reg;&sect;&plusmn;&sup2;&sup3;"
                            "&micro;&frac12;&frac14;&frac34;&euro;&shy;&trade;&permil;"));
}

void TestTagWrapping::writesColours_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");

    QTest::newRow("pure red") << QColor(255, 0, 0) << "#FF0000";
    // Each channel takes two digits, so small values need a leading zero: 1 becomes 01.
    QTest::newRow("1, 2, 3") << QColor(1, 2, 3) << "#010203";
    QTest::newRow("upper-case digits") << QColor(0xab, 0xcd, 0xef) << "#ABCDEF";
    QTest::newRow("named colour") << QColor(Qt::darkBlue) << "#000080";
    // A colour held as hue, saturation and value has to be converted first: hue 120 at full
    // strength is pure green.
    QTest::newRow("other colour model") << QColor::fromHsv(120, 255, 255) << "#00FF00";
}

void TestTagWrapping::writesColours()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(HtmlColorText(color), text);
}

VYN_TEST_MAIN(TestTagWrapping)
#include "test_tagwrapping.moc"
