// The highlighter list, the dialog filter made from it and the lookup by extension.

#include "TestMain.h"
#include "editor/HighlighterInfo.h"

// Runs collectHighlighters on Highlighter::components() and checks the list's order, the filter
// string built from it and the entry picked for a file name. Each test fills a fresh
// HighlighterList, so none depends on another. The lookup rows name a highlighter by its kind, 0
// to 4, with -1 standing for no match.
class TestHighlighterProcs : public QObject {
    Q_OBJECT
private slots:
    void listIsSortedByName()
    {
        HighlighterList list;
        // With false as the last argument the list is emptied first: this entry must be gone from
        // the five names compared below.
        list.append({QStringLiteral("stale"), nullptr});
        collectHighlighters(Highlighter::components(), list, false);
        QStringList names;
        for (const auto &entry : list)
            names << entry.first;
        QCOMPARE(names, QStringList({"Cascading style sheets", "HTML document", "Javascript", "PHP", "XML document"}));
        // Appending again adds nothing twice.
        collectHighlighters(Highlighter::components(), list, true);
        // With true the list is kept and added to, so entries already present have to be
        // recognised or the size would be 10.
        QCOMPARE(list.size(), 5);
    }

    void filterInListOrder()
    {
        HighlighterList list;
        collectHighlighters(Highlighter::components(), list, false);
        // An entry gives its label, a bar, its patterns and another bar, the last entry included.
        // Patterns are joined by commas in the label but by semicolons after it.
        QCOMPARE(buildHighlighterFilter(list),
                 QStringLiteral("Arkusze stylów (*.css)|*.css|"
                                "Dokumenty HTML (*.htm,*.html)|*.htm;*.html|"
                                "Pliki JavaScript (*.js)|*.js|"
                                "Pliki PHP (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc|"
                                "Dokumenty XML (*.xml,*.xsd,*.xsl,*.xslt,*.dtd)|*.xml;*.xsd;*.xsl;*.xslt;*.dtd|"));
        QCOMPARE(buildHighlighterFilter({}), QString());
    }

    void lookupByFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("kind");
        QTest::newRow("index.HTML") << "/x/index.HTML" << 0;
        QTest::newRow("page.htm") << "/x/page.htm" << 0;
        QTest::newRow("style.css") << "/x/style.css" << 1;
        QTest::newRow("script.php3") << "/x/script.php3" << 2;
        QTest::newRow("page.phtml") << "/x/page.phtml" << 2;
        QTest::newRow("lib.inc") << "/x/lib.inc" << 2;
        QTest::newRow("app.js") << "/x/app.js" << 3;
        QTest::newRow("style.xslt") << "/x/style.xslt" << 4;
        QTest::newRow("schema.xsd") << "/x/schema.xsd" << 4;
        QTest::newRow("readme.txt") << "/x/readme.txt" << -1;
        QTest::newRow("no extension") << "/x/Makefile" << -1;
        QTest::newRow("dot in folder only") << "/x.htm/readme" << -1;
        // The beginning of a pattern must not match: ".ht" is contained in "*.htm", so a plain
        // substring test would wrongly find HTML.
        QTest::newRow(".ht is no pattern") << "/x/a.ht" << -1;
        QTest::newRow(".ph is no pattern") << "/x/a.ph" << -1;
        QTest::newRow(".xs is no pattern") << "/x/a.xs" << -1;
    }
    void lookupByFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        HighlighterList list;
        collectHighlighters(Highlighter::components(), list, false);
        const HighlighterInfo *found = findHighlighterForExtension(list, fileExtension(fileName));
        QCOMPARE(found ? found->kind : -1, kind);
    }
};

VYN_TEST_MAIN(TestHighlighterProcs)
#include "test_highlighterprocs.moc"
