// The IMG tag of the image dialog and the A element of the link dialog, the target the
// link dialog proposes for a selection, and its list of targets used during the run.

#include "TestMain.h"

#include "html/ImageTag.h"
#include "html/LinkElement.h"

using namespace html;

namespace {

// The fields after choosing img/logo.gif, a picture of 120 by 60 pixels.
ImageTagFields ChosenLogo()
{
    ImageTagFields fields;
    fields.source = QStringLiteral("img/logo.gif");
    fields.border = QStringLiteral("0");
    fields.width = QStringLiteral("120");
    fields.height = QStringLiteral("60");
    return fields;
}

} // namespace

class TestImageLinkMarkup : public QObject {
    Q_OBJECT

private slots:
    void imageTag_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("only the file chosen")
            << "" << "" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("border, spacing, text and alignment")
            << "all" << "" << R"(<IMG SRC="img/logo.gif" BORDER="2" WIDTH="120" HEIGHT="60" HSPACE="5" ALT="Logo" ALIGN="left">)";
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
        QTest::newRow("typed sizes are copied as typed")
            << "width" << "50%" << R"(<IMG SRC="img/logo.gif" WIDTH="50%" HEIGHT="60">)";
        QTest::newRow("vertical spacing")
            << "vspace" << "4" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60" VSPACE="4">)";
        QTest::newRow("text is not escaped")
            << "alt" << R"(A "B" & <C> %1)" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60" ALT="A "B" & <C> %1">)";
        QTest::newRow("backslashes become slashes")
            << "source" << "img\\logo.gif" << R"(<IMG SRC="img/logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("backslashes kept without the option")
            << "source unconverted" << "img\\logo.gif" << R"(<IMG SRC="img\logo.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("untitled document: full path with slashes")
            << "source" << "C:\\img\\a.gif" << R"(<IMG SRC="C:/img/a.gif" WIDTH="120" HEIGHT="60">)";
        QTest::newRow("SRC written even when empty")
            << "nothing" << "" << R"(<IMG SRC="">)";
    }
    void imageTag()
    {
        QFETCH(QString, change);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        ImageTagFields fields = ChosenLogo();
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
            fields.slashes = change == "source";
        } else if (change == "nothing") {
            fields = ImageTagFields();
        }
        QCOMPARE(BuildImageTag(fields), expected);
    }

    void alignmentsInTheirOrder()
    {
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
        QCOMPARE(BuildLinkElement({target, hint, window, text, slashes}), expected);
    }

    void proposedTarget_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing selected") << "" << "http://";
        QTest::newRow("ordinary text") << "Strona główna" << "http://";
        QTest::newRow("an address") << "jan@example.pl" << "mailto:jan@example.pl";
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
        targets = AddLinkTarget(targets, "index.htm");
        targets = AddLinkTarget(targets, "index.htm");
        targets = AddLinkTarget(targets, "INDEX.HTM");
        targets = AddLinkTarget(targets, "HTTP://");
        targets = AddLinkTarget(targets, "Żółw.htm");
        targets = AddLinkTarget(targets, "żÓŁW.htm");
        targets = AddLinkTarget(targets, "");
        QCOMPARE(targets, QStringList({"http://", "ftp://", "mailto:", "index.htm", "Żółw.htm"}));
    }

    void windowsInTheirOrder()
    {
        QCOMPARE(LinkWindows(), QStringList({"_blank", "_parent", "_top", "_self", ""}));
    }
};

VYN_TEST_MAIN(TestImageLinkMarkup)
#include "test_imagelinkmarkup.moc"
