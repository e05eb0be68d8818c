// Which words of a page the spelling check reads, from every context a piece of a page can
// start in, and the language a page declares.

#include "TestMain.h"

#include "html/PageLanguage.h"
#include "html/SpellCheckedText.h"

using namespace html;

// Lets a MarkupContext travel in a QVariant, which is how the context column and QFETCH carry it.
// The macro has to stand outside the namespaces, with the type's full name.
Q_DECLARE_METATYPE(html::MarkupContext)

namespace {
// The words found, as text, separated by "|".
QString wordsOf(const QByteArray &page, MarkupContext context)
{
    QStringList words;
    // The spans count bytes of the UTF-8 page, so each word is cut from the byte array first and
    // decoded afterwards. Decoding the page first would shift every span behind a non-ASCII
    // letter.
    for (const WordSpan &word : spellCheckedWords(page, context))
        words << QString::fromUtf8(page.mid(word.start, word.length));
    return words.join(QLatin1Char('|'));
}
} // namespace

// Checks four functions that work on raw page bytes or language names. The word tests go through
// wordsOf, which turns the spans into readable text, while spansAreBytesOfTheText compares the
// offsets themselves. The remaining slots cover the style check on the text before a piece, the
// language a page declares, and the dictionary names derived from such a language.
class TestSpellCheckedText : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyTheText_data();
    void readsOnlyTheText();
    void startsInTheGivenContext_data();
    void startsInTheGivenContext();
    void spansAreBytesOfTheText();
    void styleContentIsFoundBehindTheView_data();
    void styleContentIsFoundBehindTheView();
    void pageLanguageIsTheHtmlElementsLang_data();
    void pageLanguageIsTheHtmlElementsLang();
    void dictionaryNamesOfALanguage_data();
    void dictionaryNamesOfALanguage();
};

void TestSpellCheckedText::readsOnlyTheText_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("words");

    QTest::newRow("element content") << QByteArray("<p class=\"akapit\">Zażółć gęślą jaźń</p>")
                                     << "Zażółć|gęślą|jaźń";
    QTest::newRow("tags and attribute names never")
        << QByteArray("<DIV ID=glowny><SPAN style=\"color:red\">tekst</SPAN></DIV>") << "tekst";
    // Words come out in page order, whichever quotes enclose the value; src and class values are
    // skipped.
    QTest::newRow("alt and title values, other values not")
        << QByteArray("<img src=\"kot.png\" alt=\"Mój kot\" title='Na kanapie' class=\"zdjecie duze\">")
        << "Mój|kot|Na|kanapie";
    QTest::newRow("unquoted alt") << QByteArray("<img alt=Kotek src=a.png>") << "Kotek";
    QTest::newRow("title element content") << QByteArray("<title>Strona domowa</title>") << "Strona|domowa";
    QTest::newRow("alt of an end tag is no value") << QByteArray("</p alt=\"słowo\">ala") << "ala";
    QTest::newRow("comments") << QByteArray("jeden <!-- zakomentowane słowa --> dwa") << "jeden|dwa";
    QTest::newRow("doctype and CDATA")
        << QByteArray("<!DOCTYPE html PUBLIC \"nic\"><![CDATA[ surowe dane ]]>koniec") << "koniec";
    QTest::newRow("script and style content")
        << QByteArray("<script type=\"text/javascript\">var tekst = 'słowo';</script>przed"
                      "<STYLE>body { font-family: Arial }</STYLE>po")
        << "przed|po";
    // Inside a script "a<b" opens no tag; only the script end tag leaves it, in any letter case
    // and with a space allowed before ">".
    QTest::newRow("script end tag in another letter case")
        << QByteArray("<script>if (a<b) zmienna;</SCRIPT >tak") << "tak";
    // The "/>" ends the script element here, so the text after it is read and not taken for script
    // content.
    QTest::newRow("self-closed script tag") << QByteArray("<script src=\"a.js\"/>treść") << "treść";
    QTest::newRow("server code") << QByteArray("<?php echo $zmienna; ?>słowo<% asp kod %>inne")
                                 << "słowo|inne";
    // "&nbsp;" merely separates Ala from ma, but a word touching "&copy;" or containing "&oacute;"
    // is dropped whole, so no fragment such as "kr" is reported as misspelt.
    QTest::newRow("entities part words and are not read")
        << QByteArray("Ala&nbsp;ma &amp; kota &copy;firma kr&oacute;l") << "Ala|ma|kota";
    // A "<" followed by a space starts no tag; otherwise "oraz" would vanish into an unclosed one.
    QTest::newRow("a lone ampersand or less-than is text")
        << QByteArray("Jaś & Małgosia, 3 < 5 oraz") << "Jaś|Małgosia|oraz";
    // W and i are dropped as single letters, CSS as all capitals, and HTML5, mp3 and abc123
    // because they contain digits.
    QTest::newRow("numbers, acronyms and single letters")
        << QByteArray("W roku 2024 HTML5 i CSS mp3 abc123 działa") << "roku|działa";
    // An address or file name is skipped as a whole, not split at its dots, while the full stop
    // after "teraz" only ends the word.
    QTest::newRow("addresses and file names")
        << QByteArray("Pisz na jan@example.pl albo http://www.strona.pl/o_nas lub plik.html teraz.")
        << "Pisz|na|albo|lub|teraz";
    // A hyphen or apostrophe belongs to a word only with letters on both sides, so "koniec-"
    // yields "koniec".
    QTest::newRow("hyphens and apostrophes join letters")
        << QByteArray("biało-czerwony rock'n'roll l’amour koniec- -początek") << "biało-czerwony|rock'n'roll|l’amour|koniec|początek";
    QTest::newRow("punctuation and Polish quotation marks")
        << QByteArray("„Cytat”, (nawias) i… wykrzyknik!") << "Cytat|nawias|wykrzyknik";
    // A "<" inside an unfinished tag begins the next tag, so a missing ">" does not swallow the
    // text that follows.
    QTest::newRow("a tag cut short by the next one") << QByteArray("<p class=\"a\"<b>słowo</b>") << "słowo";
    QTest::newRow("an unclosed comment hides the rest") << QByteArray("tak <!-- nie nie") << "tak";
    // The byte 0xFF occurs in no valid UTF-8, and the whole run around it is dropped, not just the
    // byte. The literal is split because "\xffcd" would read c and d as further hex digits.
    QTest::newRow("bytes that are no UTF-8 are no letters") << QByteArray("ab\xff" "cd słowo") << "słowo";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestSpellCheckedText::readsOnlyTheText()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, words);
    QCOMPARE(wordsOf(page, MarkupContext::Text), words);
    // The same page with CR LF breaks between its parts reads the same words.
    QByteArray broken = page;
    // Every space is replaced, also those inside tags, values and comments, so a line break has to
    // separate words and attributes just as a space does.
    broken.replace(' ', "\r\n");
    // The doctype row and the hyphen row are compared in their original form only.
    if (!page.contains("<!DOCTYPE") && !page.contains("rock"))
        QCOMPARE(wordsOf(broken, MarkupContext::Text), words);
}

void TestSpellCheckedText::startsInTheGivenContext_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<MarkupContext>("context");
    QTest::addColumn<QString>("words");

    const QByteArray tail = "jeszcze tagi --> ?> %> ]]> > </script> </style> dalej";
    QTest::newRow("text") << QByteArray("słowo <b>inne</b>") << MarkupContext::Text << "słowo|inne";
    QTest::newRow("tag") << QByteArray("class=\"nie\" alt=\"opis obrazka\">treść") << MarkupContext::Tag
                         << "opis|obrazka|treść";
    // The piece begins inside a value whose attribute name is out of sight, so its words are
    // skipped up to the closing quote. After that the scan is back in the tag, where title is
    // recognised.
    QTest::newRow("double-quoted value")
        << QByteArray("dalszy ciąg\" title=\"podpis\">treść") << MarkupContext::DoubleQuotedValue
        << "podpis|treść";
    QTest::newRow("single-quoted value") << QByteArray("ciąg' class=x>treść") << MarkupContext::SingleQuotedValue
                                         << "treść";
    QTest::newRow("comment") << QByteArray("komentarz --> po nim") << MarkupContext::Comment << "po|nim";
    QTest::newRow("declaration") << QByteArray("PUBLIC \"x\"> tekst") << MarkupContext::Declaration << "tekst";
    QTest::newRow("CDATA") << QByteArray("dane ]]> tekst") << MarkupContext::CData << "tekst";
    QTest::newRow("script") << QByteArray("zmienna = 1;\r\n</script>tekst") << MarkupContext::Script << "tekst";
    QTest::newRow("style") << QByteArray("p { color: red }\r\n</style><p>tekst") << MarkupContext::Style << "tekst";
    QTest::newRow("server code") << QByteArray("echo $a; ?>tekst") << MarkupContext::ServerCode << "tekst";
    // With no end tag the context lasts to the end of the piece, so nothing is read.
    QTest::newRow("script without its end") << QByteArray("var nic = 'tekst';") << MarkupContext::Script << "";
}

void TestSpellCheckedText::startsInTheGivenContext()
{
    QFETCH(QByteArray, piece);
    QFETCH(MarkupContext, context);
    QFETCH(QString, words);
    QCOMPARE(wordsOf(piece, context), words);
}

void TestSpellCheckedText::spansAreBytesOfTheText()
{
    const QByteArray page = "<p>Źdźbło</p>\r\n<img alt=\"żółw\">";
    const QList<WordSpan> words = spellCheckedWords(page);
    // Źdźbło starts after the three bytes of "<p>" and takes 9 bytes, as Ź, ź and ł need two each.
    // The value żółw starts at 3 + 9 + 4 + 2 + 10 = 28 and takes 7. Counted in characters the
    // spans would be {3, 6} and {25, 4}.
    QCOMPARE(words, (QList<WordSpan>{{3, 9}, {28, 7}}));
}

void TestSpellCheckedText::styleContentIsFoundBehindTheView_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("inside");

    QTest::newRow("no style") << QByteArray("<p>tekst</p>") << false;
    QTest::newRow("open style element") << QByteArray("<head><style type=\"text/css\">\r\np { }") << true;
    QTest::newRow("closed style element") << QByteArray("<style>p { }</style>\r\n<p>") << false;
    QTest::newRow("upper case") << QByteArray("<STYLE>\r\nP { }") << true;
    QTest::newRow("a longer tag name is another element") << QByteArray("<styles>x") << false;
    // The text ends within the tag itself, so the style content has not begun yet.
    QTest::newRow("the style tag not yet closed") << QByteArray("<style") << false;
}

void TestSpellCheckedText::styleContentIsFoundBehindTheView()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, inside);
    QCOMPARE(endsInsideStyleElement(before), inside);
}

void TestSpellCheckedText::pageLanguageIsTheHtmlElementsLang_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("language");

    QTest::newRow("lang") << QByteArray("<!DOCTYPE html>\r\n<html lang=\"pl\">") << "pl";
    QTest::newRow("upper case, unquoted, region") << QByteArray("<HTML LANG=en-GB>") << "en-GB";
    // The prefixed attribute counts as well, and spaces around its value are trimmed.
    QTest::newRow("xml:lang") << QByteArray("<html xmlns=\"x\" xml:lang=' de '>") << "de";
    // Only the html element is asked; a lang on body does not stand in for it.
    QTest::newRow("none") << QByteArray("<html><body lang=\"pl\">") << "";
    QTest::newRow("a commented-out html tag does not count")
        << QByteArray("<!-- <html lang=\"en\"> --><html lang=\"pl\">") << "pl";
    QTest::newRow("htmlx is another element") << QByteArray("<htmlx lang=\"en\">") << "";
    QTest::newRow("no page") << QByteArray() << "";
}

void TestSpellCheckedText::pageLanguageIsTheHtmlElementsLang()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, language);
    QCOMPARE(pageLanguage(page), language);
}

void TestSpellCheckedText::dictionaryNamesOfALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");

    // A bare language gets its own code in capitals as the region, and the name without a region
    // follows as the second choice.
    QTest::newRow("language") << "pl" << QStringList{"pl_PL", "pl"};
    QTest::newRow("language and region") << "en-GB" << QStringList{"en_GB", "en"};
    QTest::newRow("dictionary name") << "pl_PL" << QStringList{"pl_PL", "pl"};
    QTest::newRow("letter case") << "EN-us" << QStringList{"en_US", "en"};
    // Latn is dropped, and sr is then treated like a bare language, which gives sr_SR.
    QTest::newRow("a script subtag is no region") << "sr-Latn" << QStringList{"sr_SR", "sr"};
    QTest::newRow("empty") << "" << QStringList{};
    // Text that is not shaped like a language yields an empty list, so its path parts do not end
    // up in a dictionary name.
    QTest::newRow("nonsense") << "../../etc" << QStringList{};
}

void TestSpellCheckedText::dictionaryNamesOfALanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QCOMPARE(dictionaryNamesFor(language), names);
}

VYN_TEST_MAIN(TestSpellCheckedText)
#include "test_spellcheckedtext.moc"
