/*
 * Builds large texts in memory from a seeded random source and a fixed list of words. Each of the
 * three document functions makes its own Generator from the seed, so the calls share no changing
 * state and may come in any order. The two HTML functions add whole blocks until the text reaches
 * a length worked out from the wanted bytes; the sort text is made to a line count instead. Every
 * draw moves the Generator on, so an added or reordered draw changes what is generated after it.
 */
#pragma once
// Generated documents for the HTML command benchmarks: hand-written pages with Polish
// text, a word processor's HTML export, and lines to sort. The same seed gives the same
// document.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// Words are picked by index, so adding, removing or moving one changes the documents of every
// seed. They go into the mark-up unescaped, which works because none holds a quote, an ampersand
// or an angle bracket. The share of Polish letters also decides the bytes per character that the
// size targets below rely on.
const QStringList Words = {
    "zażółć", "gęślą", "jaźń", "źdźbło", "łąka", "żółw", "ćma", "pięść", "dźwięk", "wiersz",
    "tabela", "komórka", "strona", "nagłówek", "rozdział", "akapit", "przykład", "tekst",
    "Kraków", "Łódź", "Gdańsk", "Wrocław", "Poznań", "Szczecin", "dom", "kot", "pies", "ala",
    "ma", "i", "w", "na", "z", "do", "od", "się", "jest", "był", "będzie", "który", "która",
    "oraz", "również", "według", "między", "wszystko", "każdy", "żaden", "ostatni", "pierwszy",
    "ćwiczenie", "źródło", "śnieg", "ósmy", "Ślęża", "Żywiec", "Ćmielów", "ogród", "książka"};

class Generator {
public:
    explicit Generator(quint32 seed) : m_random(seed) {}

    // The bound is exclusive and must be positive: number(6) gives 0 to 5.
    int number(int bound) { return int(m_random.bounded(bound)); }
    const QString &word() { return Words[number(int(Words.size()))]; }

    // Both limits are inclusive: sentence(4, 14) draws 4 + number(11), which is 4 to 14 words.
    QString sentence(int minWords, int maxWords)
    {
        QString text;
        const int count = minWords + number(maxWords - minWords + 1);
        for (int i = 0; i < count; ++i) {
            // The first word gets no separator and costs no draw for one, so the text has no space
            // at either end. One separator in 25 on average is a double space, which gives
            // RemoveDoubleSpaces something to find.
            if (i)
                text += number(25) == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
            text += word();
        }
        return text;
    }

private:
    QRandomGenerator m_random;
};

// Makes a full UTF-8 copy just to count it, so a caller measuring memory has to call it before the
// peak mark is reset.
qsizetype Utf8Size(const QString &text) { return text.toUtf8().size(); }

// A hand-written page: paragraphs with inline mark-up (some of them long lines), tables,
// lists, indentation, empty and blank lines, occasional double spaces.
QString GeneratePage(qsizetype targetBytes, quint32 seed)
{
    Generator g(seed);
    QString text;
    // Counted in UTF-16 units of two bytes. The loop below stops at about 89% of targetBytes, so
    // the string does not have to grow while it is filled.
    text.reserve(targetBytes + 4096);
    text += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                           "<HTML>\r\n<HEAD>\r\n  <TITLE>Strona testowa</TITLE>\r\n</HEAD>\r\n<BODY>\r\n");
    // This text takes about 1.12 UTF-8 bytes per character.
    const qsizetype targetChars = targetBytes * 100 / 112;
    // For 5 MiB the limit is 5242880 * 100 / 112 = 4681142 characters. It is checked between
    // blocks only, so the last block may run past it.
    while (text.size() < targetChars) {
        switch (g.number(6)) {
        case 0:
        case 1:
            text += QStringLiteral("<p class=\"tekst\">") + g.sentence(4, 14) + QStringLiteral(" <b>")
                + g.word() + QStringLiteral("</b> ") + g.sentence(2, 8)
                + QStringLiteral(" <a href=\"strona.html\" title='") + g.word() + QStringLiteral("'>")
                + g.word() + QStringLiteral("</a>.</p>\r\n");
            break;
        case 2:
            // Even 60 one-letter words with their spaces make 119 characters, so each of these
            // lines is too long for WrapToLineLength(80).
            text += QStringLiteral("<P ALIGN=\"JUSTIFY\">") + g.sentence(60, 160) + QStringLiteral("</P>\r\n");
            break;
        case 3: {
            text += QStringLiteral("<TABLE BORDER=\"1\" width=100%>\r\n");
            const int rows = 1 + g.number(4);
            for (int r = 0; r < rows; ++r) {
                text += QStringLiteral("  <TR>\r\n");
                for (int c = 0; c < 3; ++c)
                    text += QStringLiteral("    <TD align=left>") + g.sentence(1, 4) + QStringLiteral("</TD>\r\n");
                text += QStringLiteral("  </TR>\r\n");
            }
            text += QStringLiteral("</TABLE>\r\n");
            break;
        }
        case 4:
            text += QStringLiteral("<ul>\r\n");
            // The item count, 1 to 5, is drawn once in the initialiser; in the condition it would
            // be drawn anew on each pass. The items have no closing tag.
            for (int i = 0, n = 1 + g.number(5); i < n; ++i)
                text += QStringLiteral("    <li>") + g.sentence(2, 9) + QStringLiteral("\r\n");
            text += QStringLiteral("</ul>\r\n");
            break;
        default:
            // Half of these lines are empty and half hold only spaces and a tab, so
            // DeleteEmptyLines meets both kinds.
            text += g.number(2) ? QStringLiteral("\r\n") : QStringLiteral("   \t \r\n");
            break;
        }
    }
    text += QStringLiteral("</BODY>\r\n</HTML>");
    return text;
}

// A word processor's HTML export of a long document made of tables.
QString GenerateWordExport(qsizetype targetBytes, quint32 seed)
{
    Generator g(seed);
    QString text;
    text.reserve(targetBytes + 4096);
    // The charset named here is only part of the text: the function returns a QString, and the
    // caller chooses the encoding.
    text += QStringLiteral(
        "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\r\n"
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
        "xmlns:w=\"urn:schemas-microsoft-com:office:word\"\r\n"
        "xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n\r\n<head>\r\n"
        "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1250\">\r\n"
        "<meta name=ProgId content=Word.Document>\r\n"
        "<link rel=File-List href=\"dokument_files/filelist.xml\">\r\n"
        "<!--[if gte mso 9]><xml>\r\n <o:DocumentProperties>\r\n  <o:Author>Jan</o:Author>\r\n"
        " </o:DocumentProperties>\r\n</xml><![endif]-->\r\n"
        "<style>\r\n<!--\r\n p.MsoNormal, li.MsoNormal\r\n\t{mso-style-parent:\"\";\r\n\tmargin:0cm;\r\n"
        "\tfont-size:12.0pt;}\r\n-->\r\n</style>\r\n</head>\r\n\r\n<body lang=PL style='tab-interval:35.4pt'>\r\n"
        "<div class=Section1>\r\n\r\n");
    // Mostly ASCII mark-up, hence only about 1.02 bytes per character: 5 MiB gives 5140078
    // characters.
    const qsizetype targetChars = targetBytes * 100 / 102;
    int table = 0;
    while (text.size() < targetChars) {
        text += QStringLiteral("<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0\r\n"
                               " style='border-collapse:collapse;border:none;mso-border-alt:solid windowtext .5pt;\r\n"
                               " mso-yfti-tbllook:480;mso-padding-alt:0cm 5.4pt 0cm 5.4pt'>\r\n");
        // Between 5 and 24 rows, drawn once per table.
        for (int r = 0, rows = 5 + g.number(20); r < rows; ++r) {
            text += QStringLiteral(" <tr style='mso-yfti-irow:") + QString::number(r) + QStringLiteral("'>\r\n");
            for (int c = 0; c < 3; ++c) {
                text += QStringLiteral("  <td width=205 valign=top style='width:153.55pt;border:solid windowtext 1.0pt;\r\n"
                                       "  mso-border-alt:solid windowtext .5pt;padding:0cm 5.4pt 0cm 5.4pt'>\r\n");
                if (g.number(6) == 0) {
                    text += QStringLiteral("  <p class=MsoNormal><![if !supportEmptyParas]>&nbsp;<![endif]><o:p></o:p></p>\r\n");
                } else {
                    text += QStringLiteral("  <p class=MsoNormal><span lang=PL style='font-size:10.0pt'>")
                        + g.sentence(1, 12) + QStringLiteral("<o:p></o:p></span></p>\r\n");
                }
                text += QStringLiteral("  </td>\r\n");
            }
            text += QStringLiteral(" </tr>\r\n");
        }
        text += QStringLiteral("</table>\r\n\r\n<p class=MsoNormal><o:p>&nbsp;</o:p></p>\r\n");
        // Incremented before the test, so the comment follows the 10th, 20th and 30th table, not
        // the first.
        if (++table % 10 == 0)
            text += QStringLiteral("<!--[if supportFields]><span style='mso-element:field-begin'></span><![endif]-->\r\n");
    }
    text += QStringLiteral("</div>\r\n\r\n</body>\r\n\r\n</html>\r\n");
    return text;
}

// Lines to sort: indented runs of Polish words, about 50 bytes each.
QString GenerateSortLines(qsizetype lineCount, quint32 seed)
{
    Generator g(seed);
    QString text;
    // An estimate, not a limit: the string grows if the lines come out longer.
    text.reserve(lineCount * 52);
    for (qsizetype i = 0; i < lineCount; ++i) {
        // Indents by 0, 2 or 4 spaces, so lines differ in leading space as well as in words.
        text += QString(g.number(3) * 2, u' ');
        text += g.sentence(3, 9);
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace
