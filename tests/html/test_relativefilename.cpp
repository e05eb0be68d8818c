// A chosen file named relative to the page's folder, and the slash conversion of typed names.

#include "TestMain.h"

#include "html/RelativeFileName.h"

using namespace html;

// Covers two string functions, RelativeFileName and BackslashesToSlashes. Qt Test calls each slot
// ending in _data first, then runs the slot of the same base name once per row, so a new case
// needs only a new row.
class TestRelativeFileName : public QObject {
    Q_OBJECT

private slots:
    void relativeToTheDocumentsFolder_data()
    {
        // QFETCH looks columns up by name and type, so these must match the variables fetched in
        // the test slot.
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");

        QTest::newRow("same folder") << "/www/index.htm" << "/www/logo.gif" << "logo.gif";
        QTest::newRow("subfolder") << "/www/index.htm" << "/www/img/logo.gif" << "img/logo.gif";
        QTest::newRow("two subfolders down") << "/www/index.htm" << "/www/img/small/a.png" << "img/small/a.png";
        QTest::newRow("one level up") << "/www/pl/index.htm" << "/www/img/logo.gif" << "../img/logo.gif";
        // Only /www is shared, so the document's folders pl and news each cost one "../" before
        // img/logo.gif follows.
        QTest::newRow("two levels up") << "/www/pl/news/index.htm" << "/www/img/logo.gif" << "../../img/logo.gif";
        QTest::newRow("parent folder itself") << "/www/pl/index.htm" << "/www/logo.gif" << "../logo.gif";
        QTest::newRow("nothing shared but the root") << "/home/ala/index.htm" << "/srv/img/a.gif"
                                                     << "../../srv/img/a.gif";
        QTest::newRow("document in the root") << "/index.htm" << "/img/a.gif" << "img/a.gif";
        // Paths are compared by whole folder names: "img" begins "images" as text, yet they are
        // different folders, so one step up is needed.
        QTest::newRow("shared prefix that is no whole folder")
            << "/www/img/index.htm" << "/www/images/a.gif" << "../images/a.gif";
        QTest::newRow("shared prefix, the other way")
            << "/www/images/index.htm" << "/www/img/a.gif" << "../img/a.gif";
        // Img and img count as two folders, because the comparison is exact about letter case.
        QTest::newRow("folders differing in letter case")
            << "/www/Img/index.htm" << "/www/img/a.gif" << "../img/a.gif";
        // An empty document name gives no folder to start from, so the target comes back
        // unchanged.
        QTest::newRow("untitled document keeps the full name") << "" << "/www/img/a.gif" << "/www/img/a.gif";
        QTest::newRow("a name without folder stays") << "/www/index.htm" << "a.gif" << "a.gif";
        QTest::newRow("spaces and Polish letters")
            << "/home/żaneta/moje strony/index.htm" << "/home/żaneta/moje strony/zdjęcia z wakacji/łódź 1.jpg"
            << "zdjęcia z wakacji/łódź 1.jpg";
        QTest::newRow("Polish folder up") << "/home/żaneta/strony/pl/index.htm" << "/home/żaneta/grafika/ćma.png"
                                          << "../../grafika/ćma.png";
        // Both names are tidied before they are compared: /www//pl/./ counts as /www/pl, one level
        // below /www and not three.
        QTest::newRow("doubled and dotted separators are tidied")
            << "/www//pl/./index.htm" << "/www/img//logo.gif" << "../img/logo.gif";
        QTest::newRow("the document itself") << "/www/index.htm" << "/www/index.htm" << "index.htm";
    }
    void relativeToTheDocumentsFolder()
    {
        QFETCH(QString, document);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(RelativeFileName(document, target), expected);
    }

    void backslashesBecomeSlashes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("relative") << "img\\logo.gif" << "img/logo.gif";
        QTest::newRow("up and a drive") << "C:\\www\\..\\img\\a.gif" << "C:/www/../img/a.gif";
        QTest::newRow("nothing else changes") << "Zdjęcia/ą b.GIF?x=1&y" << "Zdjęcia/ą b.GIF?x=1&y";
        QTest::newRow("empty") << "" << "";
    }
    void backslashesBecomeSlashes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(BackslashesToSlashes(typed), expected);
    }
};

VYN_TEST_MAIN(TestRelativeFileName)
#include "test_relativefilename.moc"
