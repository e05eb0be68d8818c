// The IMG tag of the image dialog and the A element of the link dialog, their attribute
// values and file names, the target the link dialog proposes for a selection, and its list
// of targets used during the run.

#include "TestMain.h"

#include "html/AttributeValue.h"
#include "html/ImageTag.h"
#include "html/LinkElement.h"
#include "html/UrlPath.h"

using namespace html;

namespace {

// The fields after choosing img/logo.gif, a picture of 120 by 60 pixels.
ImageTagFields ChosenLogo()
{
    ImageTagFields fields;
    fields.source = QStringLiteral("img/logo.gif");
    // A border of 0 is expected to leave BORDER out, so rows that keep this value show a tag
    // without that attribute, while WIDTH and HEIGHT appear as given here.
    fields.border = QStringLiteral("0");
    fields.width = QStringLiteral("120");
    fields.height = QStringLiteral("60");
    return fields;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row,
// so the two names must change together. Because the Q_OBJECT class sits in a .cpp file, its
// generated .moc has to be included after the class.
class TestImageLinkMarkup : public QObject {
    Q_OBJECT

private slots:
    // Each row names one change to the fields from ChosenLogo and the value to put there; imageTag
    // applies it. The expected strings are compared in full, so they also fix the order of the
    // attributes.
    void imageTag_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("only the file chosen")
            << "" << "" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("border, spacing, text and alignment")
            << "all" << "" << R"(<IMG SRC="img/logo.gif" BORDER="2" WIDTH="120" HEIGHT="60" HSPACE="5" ALT="Logo" ALIGN="left">)";
        // Border is read as a number and written back, so 007 gives 7. The rows below show that
        // text which is not a plain non-negative number drops the attribute instead of being
        // copied.
        QTest::newRow("border 007 loses its zeros")
            << "border" << "007" << R"(<IMG SRC="img/logo.gif" BORDER="7" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("border in letters writes none")
            << "border" << "dwa" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("negative border writes none")
            << "border" << "-3" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("border with a unit writes none")
            << "border" << "2px" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("empty border writes none")
            << "border" << "" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("empty alignment writes none")
            << "align" << "" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        // Unlike the border, width is not parsed: 50% has to survive, and only the escaping of
        // attribute values applies to it.
        QTest::newRow("typed sizes are copied as typed")
            << "width" << "50%" << R"(<IMG SRC="img/logo.gif" WIDTH="50%" HEIGHT="60">)";
        QTest::newRow("vertical spacing")
            << "vspace" << "4" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60" VSPACE="4">)";
        // Quotes, the bare ampersand and the less-than sign are replaced, but the greater-than
        // sign stays. The %1 must come through untouched; a tag built with chained QString::arg
        // calls could take it for a placeholder.
        QTest::newRow("text is escaped")
            << "alt" << R"(A "B" & <C> %1)" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60" ALT="A &quot;B&quot; &amp; &lt;C> %1">)";
        QTest::newRow("typed source is escaped")
            << "source" << R"(img/my logo #1 "q".png)" << R"(<IMG SRC="img/my logo #1 &quot;q&quot;.png" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("typed size is escaped")
            << "width" << "50\"" << R"(<IMG SRC="img/logo.gif" WIDTH="50&quot;" HEIGHT="60">)";
        QTest::newRow("backslashes become slashes")
            << "source" << "img\\logo.gif" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("backslashes kept without the option")
            << "source unconverted" << "img\\logo.gif" << R"(<IMG SRC="img\logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("untitled document: full path with slashes")
            << "source" << "C:\\img\\a.gif" << R"(<IMG SRC="C:/img/a.gif" WIDTH="120" HEIGHT="60">)";
        // All fields are reset here, so this shows that empty sizes write no WIDTH or HEIGHT,
        // while SRC remains even without a value.
        QTest::newRow("SRC written even when empty")
            << "nothing" << "" << R"(<IMG SRC="">)";
    }
    void imageTag()
    {
        QFETCH(QString, change);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // Every row starts from a fresh copy, so no change leaks into the next row. A change name
        // that matches no branch leaves this base as it is, which the first row relies on with its
        // empty name; a misspelt name in a new row would therefore test the plain logo.
        ImageTagFields fields = ChosenLogo();
        // This case sets several fields at once and ignores the value column.
        if (change == "all") {
            fields.border = "2";
            fields.horizontalSpace = "5";
            fields.alternativeText = "Logo";
            fields.alignment = "left";
        } else if (change == "border") {
            fields.border = value;
        } else if (change == "align") {
            fields.alignment = value;
        } else if (change == "width") {
            fields.width = value;
        } else if (change == "vspace") {
            fields.verticalSpace = value;
        } else if (change == "alt") {
            fields.alternativeText = value;
        } else if (change.startsWith("source")) {
            fields.source = value;
            // Both source rows arrive here through the shared prefix, but conversion stays on only
            // for the exact name "source"; "source unconverted" switches it off.
            fields.slashes = change == "source";
        } else if (change == "nothing") {
            fields = ImageTagFields();
        }
        QCOMPARE(BuildImageTag(fields), expected);
    }

    void alignmentsInTheirOrder()
    {
        // The comparison covers order as well as content, and the empty entry, which stands for no
        // alignment, must come last.
        QCOMPARE(ImageAlignments(), QStringList({"left", "center", "right", "top", "middle", "bottom", "baseline",
                                                 "texttop", ""}));
    }

    void linkElement_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("slashes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("typed target") << "index.htm" << "" << "" << "Strona główna" << true
                                      << R"(<A HREF="index.htm">Strona główna</A>)";
        QTest::newRow("hint and window, slashes")
            << "pl\\o_nas.htm" << "O nas" << "_blank" << "O firmie" << true
            << R"(<A HREF="pl/o_nas.htm" ALT="O nas" TARGET="_blank">O firmie</A>)";
        QTest::newRow("backslashes kept without the option")
            << "pl\\o_nas.htm" << "" << "" << "x" << false << R"(<A HREF="pl\o_nas.htm">x</A>)";
        QTest::newRow("nothing changed, nothing selected") << "http://" << "" << "" << "" << true
                                                           << R"(<A HREF="http://"></A>)";
        QTest::newRow("empty target still written") << "" << "" << "" << "a" << true << R"(<A HREF="">a</A>)";
        QTest::newRow("any typed window") << "a.htm" << "" << "ramka1" << "a" << true
                                          << R"(<A HREF="a.htm" TARGET="ramka1">a</A>)";
        // The three attribute values go through escaping: the bare ampersand before n=2 becomes
        // &amp; and each quote becomes &quot;.
        QTest::newRow("target, hint and window are escaped")
            << R"(szukaj.php?q="a"&n=2)" << R"(Przejdź do "Kontakt")" << "x\"y" << "a" << true
            << R"(<A HREF="szukaj.php?q=&quot;a&quot;&amp;n=2" ALT="Przejdź do &quot;Kontakt&quot;" TARGET="x&quot;y">a</A>)";
        // The link text is placed between the tags unescaped, since a selection may already hold
        // mark-up. Line breaks and %1 must also pass through unchanged.
        QTest::newRow("mark-up and lines in the text stay")
            << "a.htm" << "" << "" << "<B>pogrubiony</B>\r\ndrugi %1" << true
            << "<A HREF=\"a.htm\"><B>pogrubiony</B>\r\ndrugi %1</A>";
    }
    void linkElement()
    {
        QFETCH(QString, target);
        QFETCH(QString, hint);
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(bool, slashes);
        QFETCH(QString, expected);
        // The braces fill the members by position. The first four are all strings, so swapping two
        // of them would still compile and only show up as wrong output.
        QCOMPARE(BuildLinkElement({target, hint, window, text, slashes}), expected);
    }

    void attributeValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("quotes") << R"(Logo firmy "Łąka")" << "Logo firmy &quot;Łąka&quot;";
        QTest::newRow("bare ampersands") << "a & b&c &" << "a &amp; b&amp;c &amp;";
        QTest::newRow("less-than, greater-than stays") << "<b>x</b>" << "&lt;b>x&lt;/b>";
        // A complete reference is not escaped again, whether it is named, decimal or hexadecimal.
        // &X1; counts as a name because it starts with a letter and a digit may follow.
        QTest::newRow("typed references stay") << "&oacute;&amp;&#243;&#xF3;&X1;" << "&oacute;&amp;&#243;&#xF3;&X1;";
        // Each of these fails to be a reference for its own reason: no semicolon, no digits, a
        // letter among decimal digits, an empty name, a name starting with a digit, or a letter
        // outside ASCII. Only the ampersand is replaced.
        QTest::newRow("incomplete references")
            << "&oacute &#; &#x; &#12a; &; &1a; &é;" << "&amp;oacute &amp;#; &amp;#x; &amp;#12a; &amp;; &amp;1a; &amp;é;";
        QTest::newRow("ampersand at the end of a name") << "&amp" << "&amp;amp";
        QTest::newRow("apostrophes, percent, lines") << "it's 50%\r\nx" << "it's 50%\r\nx";
    }
    void attributeValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(escapedAttributeValue(typed), written);
    }

    void urlPath_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "img/logo.gif" << "img/logo.gif";
        QTest::newRow("space, number sign, quotes")
            << R"(img/my logo #1 "q".png)" << "img/my%20logo%20%231%20%22q%22.png";
        // A percent sign in a file name is literal, so %20 becomes %2520. Encoding it after the
        // other characters would also encode the percent signs they had just produced.
        QTest::newRow("percent first of all") << "50%20off.png" << "50%2520off.png";
        QTest::newRow("Polish letters stay") << "../zdjęcia/Łódź.jpg" << "../zdjęcia/Łódź.jpg";
        // The name is not treated as HTML: the ampersand becomes %26 while "amp;" stays. The colon
        // is encoded so that the part before it can't be read as a scheme.
        QTest::newRow("query, reference, scheme look-alikes")
            << "a?b&amp;c:d.png" << "a%3Fb%26amp;c%3Ad.png";
        QTest::newRow("brackets, braces, bars, backslash, caret, backtick")
            << "[a]{b}|c\\d^e`f<g>.png" << "%5Ba%5D%7Bb%7D%7Cc%5Cd%5Ee%60f%3Cg%3E.png";
        // The hexadecimal escape \x7f ends at the dot, which is not a hexadecimal digit; a letter
        // from a to f there would be taken into the number.
        QTest::newRow("controls") << "a\tb\x7f.png" << "a%09b%7F.png";
        QTest::newRow("full name") << "/home/jan/strona/o nas.htm" << "/home/jan/strona/o%20nas.htm";
    }
    void urlPath()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, path);
        QCOMPARE(fileNameAsUrlPath(fileName), path);
    }

    void proposedTarget_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing selected") << "" << "http://";
        QTest::newRow("ordinary text") << "Strona główna" << "http://";
        QTest::newRow("an address") << "jan@example.pl" << "mailto:jan@example.pl";
        // An at sign anywhere is enough for mailto:, and the whole selection follows it, not just
        // the address.
        QTest::newRow("at sign inside a sentence")
            << "Pisz na jan@example.pl, odpowiem" << "mailto:Pisz na jan@example.pl, odpowiem";
    }
    void proposedTarget()
    {
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        QCOMPARE(ProposedLinkTarget(selection), expected);
    }

    void targetsAreListedOnce()
    {
        QStringList targets = InitialLinkTargets();
        QCOMPARE(targets, QStringList({"http://", "ftp://", "mailto:"}));
        // AddLinkTarget hands back the resulting list, so each call has to be assigned for the
        // next one to build on it.
        targets = AddLinkTarget(targets, "index.htm");
        targets = AddLinkTarget(targets, "index.htm");
        // Duplicates are found without regard to case, for the initial entries and Polish letters
        // too, and the spelling added first stays. An empty target is not added, so seven calls
        // add only two entries.
        targets = AddLinkTarget(targets, "INDEX.HTM");
        targets = AddLinkTarget(targets, "HTTP://");
        targets = AddLinkTarget(targets, "Żółw.htm");
        targets = AddLinkTarget(targets, "żÓŁW.htm");
        targets = AddLinkTarget(targets, "");
        QCOMPARE(targets, QStringList({"http://", "ftp://", "mailto:", "index.htm", "Żółw.htm"}));
    }

    void windowsInTheirOrder()
    {
        // As with the alignments, the order is checked and the empty choice comes last.
        QCOMPARE(LinkWindows(), QStringList({"_blank", "_parent", "_top", "_self", ""}));
    }
};

VYN_TEST_MAIN(TestImageLinkMarkup)
#include "test_imagelinkmarkup.moc"
