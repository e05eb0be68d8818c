// Printing from the real main window into a PDF file (the print dialog answered by the
// test's prompts), read back with pdftotext and pdftoppm.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/Commands.h"
#include "editor/SciText.h"
#include "editor/EditorWidget.h"
#include "integration/DocumentPrinter.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace {
// Page texts of a PDF, as pdftotext lays them out.
QStringList pdfPages(const QString &pdf)
{
    // The last argument "-" sends the text to standard output, and -layout keeps the columns, so
    // line numbers stay on the line they belong to. A tool that fails or runs over a minute gives
    // an empty list, which the callers' page count checks reject.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    // pdftotext puts a form feed after each page, the last one too, so three pages split into four
    // pieces. The blank piece at the end is dropped below to make the list's size the number of
    // pages.
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The number of clearly coloured (not grey) pixels on the first page.
int colouredPixels(const QString &pdf)
{
    // With -singlefile pdftoppm adds no page number to the prefix: the picture is the prefix plus
    // ".png".
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    // A picture that could not be made is -1, not 0. Otherwise a missing page would pass the test
    // that expects no coloured pixels at all.
    if (page.isNull())
        return -1;
    int coloured = 0;
    // Both values run from 0 to 255. The saturation test leaves out black text and the grey edges
    // of its letters, the brightness test leaves out pixels too dark for their hue to be seen.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).hsvSaturation() > 100 && page.pixelColor(x, y).value() > 60)
                ++coloured;
    return coloured;
}

// A page of 180 numbered lines with one line far wider than the paper.
QByteArray longPage()
{
    QByteArray text = "<html>\r\n<body>\r\n";
    for (int i = 3; i <= 180; ++i) {
        if (i == 20)
            text += "<p>POCZATEK" + QByteArray(300, 'w') + "KONIEC</p>\r\n";
        else
            text += "<p class=\"akapit\">wiersz " + QByteArray::number(i) + "</p>\r\n";
    }
    return text;
}
} // namespace

// Each test builds its own main window, prints through the same menu action as a user and judges
// the PDF by its text, its colours or its absence.
class TestPrinting : public QObject {
    Q_OBJECT
private:
    // The file name and the answer to the dialog must be in place before the action is triggered,
    // because the action asks for the answer while it runs. An empty result means the action could
    // not be triggered; a path does not prove that a file was written.
    QString printToPdf(MainWindowFixture &app, const QString &name)
    {
        const QString pdf = app.path(name);
        app.window().commands().printer().setOutputFileName(pdf);
        app.prompts.printAnswers.push_back(true);
        if (!app.trigger(QStringLiteral("actFilePrint")))
            return {};
        return pdf;
    }

private slots:
    void printsHeaderFooterLineNumbersAndWrappedLines()
    {
        MainWindowFixture app;
        // Without a document there is nothing to print, so the action starts out disabled.
        QVERIFY(!app.isEnabled(QStringLiteral("actFilePrint")));
        const QString file = app.writeFile(QStringLiteral("strona.htm"), longPage());
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        app.control(0)->setSelection(5, 0, 6, 3); // a selection does not limit the printout

        const QString pdf = printToPdf(app, QStringLiteral("wydruk.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QStringList pages = pdfPages(pdf);
        // The checks below read the third page, so fewer pages must stop the test here.
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        const QStringList first = pages.at(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(first.at(0).trimmed(), file);
        // The moment of printing is not known to the test, so only the form is checked: a day of
        // one or two digits, then month, year and time.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}:\\d{2}$"))
                     .match(first.at(1).trimmed()).hasMatch(),
                 qPrintable(first.at(1)));
        // Line numbers before the lines; the long line goes on over several printed lines.
        QVERIFY(QRegularExpression(QStringLiteral("(^|\\n)\\s*1\\s+<html>")).match(pages.at(0)).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\\n\\s*21\\s+<p class=\"akapit\">wiersz 21</p>")).match(pages.at(0)).hasMatch());
        // Keeps what lies between the two markers. Two line breaks in it mean that the line took
        // at least three printed lines.
        const QString wrapped = pages.at(0).section(QStringLiteral("POCZATEK"), 1).section(QStringLiteral("KONIEC"), 0, 0);
        QVERIFY2(wrapped.count(QLatin1Char('\n')) >= 2, qPrintable(wrapped));
        QVERIFY(!pages.at(0).contains(QStringLiteral("Strona: 3")));
        const QString third = pages.at(2);
        // The end anchor makes the footer the last text on its page.
        QVERIFY(QRegularExpression(QStringLiteral("Wydrukowano z programu Vyn\\s+Strona: 3\\s*$")).match(third).hasMatch());
        const QString last = pages.last();
        QVERIFY(last.contains(QStringLiteral("180")) && last.contains(QStringLiteral("wiersz 180")));
        // HTML prints in the highlighter's colours.
        QVERIFY(colouredPixels(pdf) > 50);

        // Printing again gives the same header and footer, nothing added to them.
        QFile::remove(pdf);
        // The first PDF is gone by now, so a second printing that wrote nothing could not be
        // mistaken for a good one.
        const QStringList again = pdfPages(printToPdf(app, QStringLiteral("wydruk.pdf")));
        QCOMPARE(again.size(), pages.size());
        // The footer is the last line of the page's text. Its runs of blanks are collapsed, since
        // their width depends on how pdftotext lays out the page.
        const auto footer = [](const QString &page) { return page.trimmed().section(QLatin1Char('\n'), -1).simplified(); };
        QCOMPARE(footer(again.at(2)), footer(pages.at(2)));
        QCOMPARE(again.at(2).count(QStringLiteral("Wydrukowano")), 1);
        QCOMPARE(again.at(0).section(QLatin1Char('\n'), 0, 0).trimmed(), file);
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    // An empty name opens an untitled document. It has no lexer, so the HTML put into it prints in
    // plain black and without a file name in the header.
    void untitledPlainDocumentPrintsWithoutColours()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(QString()));
        app.focusDocument(0);
        app.form(0)->text().setText(QString::fromUtf8(longPage()));
        QVERIFY(!app.control(0)->lexer());
        const QStringList pages = pdfPages(printToPdf(app, QStringLiteral("bez_nazwy.pdf")));
        QVERIFY(pages.size() >= 3);
        // The first header line is empty; the date line comes first in the text.
        const QString top = pages.at(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts).at(0).trimmed();
        // The blank header line was skipped in the split, so the date must be the first text
        // found.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{2}\\.\\d{4} ")).match(top).hasMatch(), qPrintable(top));
        // Exactly 0 is asked for, which also fails on the -1 of a page that could not be drawn.
        QCOMPARE(colouredPixels(app.path(QStringLiteral("bez_nazwy.pdf"))), 0);
    }

    // Trigger still returns true here: the action ran, and the refusal came from the dialog.
    void cancellingPrintsNothing()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.htm"), "<p>a</p>")));
        app.focusDocument(0);
        const QString pdf = app.path(QStringLiteral("nic.pdf"));
        app.window().commands().printer().setOutputFileName(pdf);
        app.prompts.printAnswers.push_back(false);
        QVERIFY(app.trigger(QStringLiteral("actFilePrint")));
        QVERIFY(!QFile::exists(pdf));
        // Empty header texts show that they are not filled in before the dialog has been accepted.
        QVERIFY(app.window().commands().printer().texts().headerFileName.isEmpty());
    }
};

VYN_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
