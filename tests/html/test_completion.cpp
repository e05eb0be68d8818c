// What completion offers at the caret and what choosing writes: the context read from the
// text before the caret, the names that fit, the letter case of the tags around, and the
// text put in for a chosen name.

#include "TestMain.h"

#include "html/CompletionContext.h"
#include "html/CssVocabulary.h"
#include "html/HtmlEntityNames.h"
#include "html/HtmlVocabulary.h"
#include "html/MarkupScanner.h"
#include "html/TagCommands.h"
#include "html/TagLetterCase.h"

using namespace html;
using Kind = CompletionContext::Kind;

// Checks the steps of completion one by one. CompletionContextAt() turns the text before the caret
// into a kind, the part already typed and what it belongs to; CompletionCandidates() turns that
// context into names; CompletionInsertionFor() turns the context, a chosen name and the text after
// the caret into the text to write. The tests of the later steps get their context from the first
// one, so a fault there shows up in several tests. The letter case of the tags around and the
// rough place are tested on their own. The types registered here can then be columns of the test
// tables.
Q_DECLARE_METATYPE(CompletionContext::Kind)
Q_DECLARE_METATYPE(html::DocumentLanguage)
Q_DECLARE_METATYPE(html::RoughPlace)

class TestCompletion : public QObject {
    Q_OBJECT

private slots:
    void readsTheContext_data();
    void readsTheContext();
    void offersNamesThatFit_data();
    void offersNamesThatFit();
    void vocabularyLooksUpWithoutRegardToCase();
    void followsTheLetterCaseOfTheTagsAround_data();
    void followsTheLetterCaseOfTheTagsAround();
    void judgesThePlaceRoughly_data();
    void judgesThePlaceRoughly();
    void writesTheChosenName_data();
    void writesTheChosenName();
};

// The caret stands at the end of the column before. In the rows of kind None the other columns are
// empty, so a place that offers nothing must not carry a typed part, an element or an attribute
// left over from the scan.
void TestCompletion::readsTheContext_data()
{
    QTest::addColumn<DocumentLanguage>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("owner"); // element, or property for CSS values
    QTest::addColumn<QString>("attribute");

    const auto html = DocumentLanguage::Html;
    const auto css = DocumentLanguage::StyleSheet;
    QTest::newRow("after <") << html << "<p>a <" << Kind::Element << "" << "" << "";
    // While the element's own name is being written, it is both the typed part and the element.
    QTest::newRow("element name") << html << "<p>a <ta" << Kind::Element << "ta" << "ta" << "";
    QTest::newRow("end tag") << html << "<p>a </" << Kind::None << "" << "" << "";
    // The element is reported in the letters of the page; it is the lookups in the vocabulary that
    // ignore case.
    QTest::newRow("space after the name") << html << "<TABLE " << Kind::Attribute << "" << "TABLE" << "";
    QTest::newRow("attribute name") << html << "<a hr" << Kind::Attribute << "hr" << "a" << "";
    QTest::newRow("after a value") << html << "<a href=\"x\" t" << Kind::Attribute << "t" << "a" << "";
    QTest::newRow("value across lines") << html << "<a\r\n  target=\"_b" << Kind::AttributeValue << "_b" << "a"
                                        << "target";
    QTest::newRow("value in single quotes") << html << "<form method='p" << Kind::AttributeValue << "p" << "form"
                                            << "method";
    // If the quoted > ended the tag, the rest would be plain text and no attribute would be
    // offered.
    QTest::newRow("> inside a value stays in it") << html << "<a title=\"a>b\" " << Kind::Attribute << "" << "a"
                                                 << "";
    // No quote has been opened yet, so there is no value to complete and nothing is offered.
    QTest::newRow("after =") << html << "<a href=" << Kind::None << "" << "" << "";
    QTest::newRow("tag ended") << html << "<p class=\"x\">" << Kind::None << "" << "" << "";
    QTest::newRow("plain text") << html << "<p>ala ma" << Kind::None << "" << "" << "";
    QTest::newRow("entity") << html << "<p>AT&am" << Kind::Entity << "am" << "" << "";
    QTest::newRow("entity right after &") << html << "a &" << Kind::Entity << "" << "" << "";
    // An & inside a quoted value starts an entity, and that goes before the value itself: element
    // and attribute stay empty.
    QTest::newRow("entity in a value") << html << "<a title=\"x &co" << Kind::Entity << "co" << "" << "";
    QTest::newRow("& ended by a space") << html << "a & b" << Kind::None << "" << "" << "";
    QTest::newRow("comment") << html << "<!-- <p " << Kind::None << "" << "" << "";
    QTest::newRow("after a comment") << html << "<!-- x --><p " << Kind::Attribute << "" << "p" << "";
    // In PHP code <b is a comparison. The block has no ?> yet, so the caret is still inside it.
    QTest::newRow("PHP") << html << "<?php if ($a <b " << Kind::None << "" << "" << "";
    QTest::newRow("PHP with > inside") << html << "<?php $a->b(); ?><d" << Kind::Element << "d" << "d" << "";
    // The text of a script is not markup either, until </script> ends it as in the next row.
    QTest::newRow("script") << html << "<script>if (a <b " << Kind::None << "" << "" << "";
    QTest::newRow("after a script") << html << "<script>a<b</script><i" << Kind::Element << "i" << "i" << "";
    QTest::newRow("style: property") << html << "<style>\r\np { col" << Kind::CssProperty << "col" << "" << "";
    // STYLE in capitals opens a style sheet too. The colon after color moves the scan from the
    // property to its value.
    QTest::newRow("style: value") << html << "<STYLE>p { color: re" << Kind::CssValue << "re" << "color" << "";
    QTest::newRow("style: selector") << html << "<style>p, h" << Kind::None << "" << "" << "";
    // A style attribute holds declarations without braces, so a property name is expected again
    // right after the semicolon. The kind is then CssProperty and not AttributeValue, with element
    // and attribute left empty.
    QTest::newRow("style attribute") << html << "<p style=\"margin: 0; dis" << Kind::CssProperty << "dis" << ""
                                     << "";
    QTest::newRow("sheet: second declaration") << css << "a { color: red; fo" << Kind::CssProperty << "fo" << ""
                                               << "";
    QTest::newRow("sheet: value after a space") << css << "a {\r\n  display: " << Kind::CssValue << ""
                                                << "display" << "";
    // The brace after @media opens a block of rules, not of declarations. Only the second brace
    // makes float a property; with one brace open, as in the row below, the text is still a
    // selector.
    QTest::newRow("sheet: in @media") << css << "@media print { a { float: l" << Kind::CssValue << "l" << "float"
                                      << "";
    QTest::newRow("sheet: selector in @media") << css << "@media print { a" << Kind::None << "" << "" << "";
    QTest::newRow("sheet: comment") << css << "a { /* col" << Kind::None << "" << "" << "";
    QTest::newRow("sheet: string") << css << "a { content: \"x" << Kind::None << "" << "" << "";
    QTest::newRow("sheet: after the rule") << css << "a { color: red } b" << Kind::None << "" << "" << "";
}

void TestCompletion::readsTheContext()
{
    QFETCH(DocumentLanguage, language);
    QFETCH(QString, before);
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, owner);
    QFETCH(QString, attribute);
    const CompletionContext context = CompletionContextAt(before, language);
    QCOMPARE(context.kind, kind);
    QCOMPARE(context.typed, typed);
    QCOMPARE(kind == Kind::CssValue ? context.property : context.element, owner);
    QCOMPARE(context.attribute, attribute);
}

// The columns some and absent name examples, not whole lists. An empty some has a stronger
// meaning: the test then demands that nothing at all is offered.
void TestCompletion::offersNamesThatFit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QStringList>("some");   // among the names offered
    QTest::addColumn<QStringList>("absent"); // not offered

    QTest::newRow("HTML5 and older elements") << "<" << false
                                              << QStringList{"section", "font", "center", "frameset", "frame"}
                                              << QStringList{};
    QTest::newRow("elements filtered") << "<ta" << false << QStringList{"table"} << QStringList{"td", "tr"};
    QTest::newRow("filter ignores case") << "<TA" << true << QStringList{"TABLE"} << QStringList{"table"};
    QTest::newRow("own and global attributes") << "<img " << false
                                               << QStringList{"src", "alt", "class", "id", "style"}
                                               << QStringList{"href", "colspan"};
    QTest::newRow("attributes in upper case") << "<A HR" << true << QStringList{"HREF", "HREFLANG"}
                                              << QStringList{"href"};
    QTest::newRow("unknown element: global attributes") << "<my-widget " << false
                                                         << QStringList{"class", "id"} << QStringList{"src"};
    QTest::newRow("input types") << "<input type=\"" << false << QStringList{"checkbox", "submit", "text"}
                                 << QStringList{};
    // The column upper changes element and attribute names but not values: checkbox stays in small
    // letters on a page written in capitals.
    QTest::newRow("values keep their case") << "<INPUT TYPE=\"ch" << true << QStringList{"checkbox"}
                                            << QStringList{"CHECKBOX", "text"};
    QTest::newRow("button types") << "<button type=\"" << false << QStringList{"submit", "reset", "button"}
                                  << QStringList{"checkbox"};
    QTest::newRow("target") << "<a target=\"" << false << QStringList{"_blank", "_top"} << QStringList{};
    // The values of align depend on the element: an image is offered middle and not justify, the
    // paragraph in the next row the other way round.
    QTest::newRow("image align") << "<img align=\"" << false << QStringList{"middle"} << QStringList{"justify"};
    QTest::newRow("paragraph align") << "<P ALIGN=\"" << true << QStringList{"justify", "center"}
                                     << QStringList{"middle"};
    QTest::newRow("free value offers nothing") << "<a href=\"" << false << QStringList{}
                                               << QStringList{"_blank"};
    // With no letter typed, names from outside HTML 4 are held back. The next row types N, and the
    // long name missing here is offered.
    QTest::newRow("HTML 4 entities right after &") << "&" << false
                                                   << QStringList{"nbsp", "permil", "euro", "Aacute", "aacute"}
                                                   << QStringList{"NotNestedGreaterGreater", "bigstar"};
    // The typed letter is matched without regard to case, so N finds nbsp as well.
    QTest::newRow("every entity after a letter") << "&N" << false << QStringList{"NotNestedGreaterGreater", "nbsp"}
                                                 << QStringList{"euro"};
    // The case of an entity's name carries meaning, as euml and Euml are two different letters.
    // The filter ignores case, but both names have to stay in the list.
    QTest::newRow("entities filtered") << "&eu" << false << QStringList{"euro", "euml", "Euml"}
                                       << QStringList{"nbsp"};
    // The capitals of the tags do not reach into CSS: with upper set, the properties still come in
    // small letters.
    QTest::newRow("CSS properties") << "<style>a { back" << true << QStringList{"background", "background-color"}
                                    << QStringList{"BACKGROUND", "color"};
    QTest::newRow("CSS keywords") << "<style>a { display: " << false << QStringList{"none", "flex", "inherit"}
                                  << QStringList{"bold"};
}

void TestCompletion::offersNamesThatFit()
{
    QFETCH(QString, before);
    QFETCH(bool, upper);
    QFETCH(QStringList, some);
    QFETCH(QStringList, absent);
    const QStringList names = CompletionCandidates(CompletionContextAt(before, DocumentLanguage::Html), upper);
    for (const QString &name : some)
        QVERIFY2(names.contains(name), qPrintable(name));
    for (const QString &name : absent)
        QVERIFY2(!names.contains(name), qPrintable(name));
    // Ordered, as the list shows them, and each once.
    QStringList ordered = names;
    // Stable, so names that differ only in case, such as Euml and euml, stay in the order they
    // came in. The comparison below then demands an order that ignores case without settling which
    // of the two goes first.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(names, ordered);
    // The set tells letter case apart, so Euml and euml are two names here and not a duplicate.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    if (some.isEmpty())
        QCOMPARE(names, QStringList());
}

// Holds the tables to what the lookups need, and then tries the lookups with names in other letter
// cases than the tables have. The exact counts of entities reveal an entry that was lost or added
// by mistake.
void TestCompletion::vocabularyLooksUpWithoutRegardToCase()
{
    // The lookups search the tables in order: a table out of order would hide names.
    for (const QStringList *names : {&HtmlElementNames(), &CssPropertyNames()}) {
        QStringList sorted = *names;
        // Compares code units, in which capitals come before small letters. This is a stricter
        // order than the one that ignores case in offersNamesThatFit().
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(*names, sorted);
    }
    for (const QString &element : HtmlElementNames())
        QVERIFY2(IsKnownElement(element.toUpper()), qPrintable(element));
    for (const char *name : {"br", "IMG", "Hr", "input", "META", "link", "frame", "basefont", "wbr"})
        QVERIFY2(IsVoidElement(QString::fromLatin1(name)), name);
    for (const char *name : {"p", "DIV", "table", "frameset", "font", "script", "nosuch"})
        QVERIFY2(!IsVoidElement(QString::fromLatin1(name)), name);
    QVERIFY(HtmlAttributeNames(u"TD").contains(QStringLiteral("colspan")));
    QCOMPARE(HtmlAttributeValues(u"FORM", u"METHOD"), (QStringList{"dialog", "get", "post"}));
    QVERIFY(CssPropertyValues(u"Font-Weight").contains(QStringLiteral("bold")));
    // An unknown property still gets these four keywords, which CSS accepts for every property.
    QCOMPARE(CssPropertyValues(u"no-such-property"), (QStringList{"inherit", "initial", "revert", "unset"}));
    QCOMPARE(HtmlEntityNames().size(), 2125);
    QCOMPARE(Html4EntityNames().size(), 252);
    // Each entity with a command of its own has to be among the HTML 4 names, the ones offered
    // before a letter is typed.
    for (const EntityCommand &command : EntityCommands())
        QVERIFY2(Html4EntityNames().contains(command.name.toString()), qPrintable(command.name.toString()));
}

// The nearest finished tag name before the caret decides. Only when there is none does the first
// one after the caret count, and without any tags the answer is small letters.
void TestCompletion::followsTheLetterCaseOfTheTagsAround_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("upper");

    QTest::newRow("upper-case page") << "<P ALIGN=\"CENTER\">tekst <" << "" << true;
    QTest::newRow("lower-case page") << "<p>tekst <" << "</p>" << false;
    QTest::newRow("nearest before wins") << "<P>a</P>\r\n<p>b <" << "" << false;
    QTest::newRow("end tag counts") << "<p>x</B> <" << "" << true;
    // If the unfinished TA counted, the names offered would follow what was just typed and not the
    // page around it.
    QTest::newRow("name being written is not counted") << "<b>x <TA" << "" << false;
    // The space ends the name TD, so it counts now, and the attributes follow their own tag rather
    // than the p before it.
    QTest::newRow("tag's own name for attributes") << "<p>x <TD " << "" << true;
    QTest::newRow("headings with digits") << "<H1>x <" << "" << true;
    // DOCTYPE is passed over in spite of its capitals, so nothing before the caret decides and the
    // html after it does.
    QTest::newRow("doctype is not a tag") << "<!DOCTYPE html>\r\n<" << "<html>" << false;
    QTest::newRow("none before: the first after") << "<" << "x <BODY>" << true;
    QTest::newRow("no tags: lower case") << "tekst <" << "" << false;
}

void TestCompletion::followsTheLetterCaseOfTheTagsAround()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, upper);
    QCOMPARE(TagsAroundAreUpperCase(before, after), upper);
}

void TestCompletion::judgesThePlaceRoughly_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<RoughPlace>("place");
    QTest::newRow("nothing") << QByteArray() << RoughPlace::Text;
    QTest::newRow("text") << QByteArray("<p>ala ma ") << RoughPlace::Text;
    QTest::newRow("tag") << QByteArray("<p>x <a href=\"y\" ") << RoughPlace::Tag;
    QTest::newRow("tag across lines") << QByteArray("<a\r\n  ") << RoughPlace::Tag;
    // The > in the selector ends nothing; the caret is still in the style sheet because no
    // </style> has come.
    QTest::newRow("style element") << QByteArray("<STYLE type=\"text/css\">\r\np > a { ") << RoughPlace::StyleElement;
    QTest::newRow("after a style element") << QByteArray("<style>a{}</style> x") << RoughPlace::Text;
    // This name only begins with style; a match by prefix would take the text after it for a style
    // sheet.
    QTest::newRow("styles element is not one") << QByteArray("<styles> ") << RoughPlace::Text;
}

void TestCompletion::judgesThePlaceRoughly()
{
    QFETCH(QByteArray, before);
    QFETCH(RoughPlace, place);
    QCOMPARE(RoughPlaceAtEnd(before), place);
}

// The column written shows the text put in, with the caret, and goes on into the column after only
// where a row has a reason to check that.
void TestCompletion::writesTheChosenName_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("written"); // with "|" where the caret goes
    QTest::addColumn<bool>("offersValues");

    QTest::newRow("element") << "<ta" << "table" << "" << "table|" << false;
    // The caret goes between the new quotes, at 6, after href=" is written. The value is free
    // text, so no second list follows; target in the next row has known values and asks for one.
    QTest::newRow("attribute with a free value") << "<a " << "href" << ">" << "href=\"|\"" << false;
    QTest::newRow("attribute with values") << "<a " << "target" << ">" << "target=\"|\"" << true;
    // The = is there already, so only the name is written and the old value is kept.
    QTest::newRow("attribute before its =") << "<a hr" << "href" << "=\"x\">" << "href|" << false;
    // The quote after the caret already closes the value, so the caret goes past it, to 7 instead
    // of 6.
    QTest::newRow("value steps over the quote") << "<a target=\"_b" << "_blank" << "\">" << "_blank\"|" << false;
    QTest::newRow("value without a closing quote") << "<a target=\"" << "_top" << "" << "_top|" << false;
    QTest::newRow("entity gets its ;") << "&eu" << "euro" << " x" << "euro;|" << false;
    QTest::newRow("entity before its ;") << "&eu" << "euro" << ";" << "euro;|" << false;
    // A new property brings its colon and a space, and the caret stands where the list of values
    // can open at once.
    QTest::newRow("CSS property") << "<style>a { col" << "color" << " }" << "color: |" << true;
    // The space before the colon does not hide it: no second colon is written and no list of
    // values is asked for.
    QTest::newRow("CSS property before its :") << "<style>a { col" << "color" << " : red" << "color|" << false;
    QTest::newRow("CSS keyword") << "<style>a { float: l" << "left" << ";" << "left|" << false;
}

void TestCompletion::writesTheChosenName()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(QString, after);
    QFETCH(QString, written);
    QFETCH(bool, offersValues);
    const CompletionContext context = CompletionContextAt(before, DocumentLanguage::Html);
    QVERIFY(context.kind != Kind::None);
    const CompletionInsertion insertion = CompletionInsertionFor(context, chosen, after);
    QString shown = insertion.text + after;
    // The caret is counted from the start of the text put in, so it can also point into the text
    // that was there before.
    shown.insert(insertion.caret, u'|');
    // Compares only as many characters as the row spells out; what comes after them is not
    // checked.
    QCOMPARE(shown.left(written.size()), written);
    QCOMPARE(insertion.offersValues, offersValues);
}

VYN_TEST_MAIN(TestCompletion)
#include "test_completion.moc"
