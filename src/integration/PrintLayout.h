#pragma once
// What a printed page carries besides the document: the header and footer texts, and
// where the header, the footer and the text stand on the paper.

#include <QDateTime>
#include <QLocale>
#include <QRectF>
#include <QString>

// The header and footer of one printout. The footer's page text carries $PAGENUM$,
// replaced on each page by that page's number.
struct PrintTexts {
    QString headerFileName;   // header line 1, left: the full file name (empty if untitled)
    QString headerPrintedAt;  // header line 2, left, small font
    QString footerPage;       // footer, right
    QString footerProgram;    // footer, centred on the same line, small font
};

PrintTexts printTexts(const QString &fileName, const QDateTime &printedAt, const QLocale &locale);
// The date and time in the locale's short date and long time format; the long time's
// time-zone name is left out (hours, minutes and seconds in the locale's order).
QString printDateTime(const QDateTime &printedAt, const QLocale &locale);
QString withPageNumber(const QString &text, int page);

// The fixed distances, in millimetres: the text's margins, the header's top and the
// footer's bottom from the paper's edges, the indent of header and footer texts from the
// left and right margins, and the gap between them and their rules.
struct PrintMargins {
    double left = 25, right = 15, top = 25, bottom = 25;
    double header = 15, footer = 15;
    double textIndent = 2;
    double internal = 0.5;
};

struct PageAreas {
    QRectF header;   // the two header lines
    QRectF footer;   // the footer line
    double headerRule = 0; // y of the line under the header
    double footerRule = 0; // y of the line above the footer
    QRectF body;     // the document's lines, line numbers included
};

// Lays out a page of paperSize device units, dotsPerMm of them to a millimetre, for a
// header and a footer of the given heights. Line numbers stand in the left margin:
// numberWidth to the left of the text margin.
PageAreas pageAreas(const QSizeF &paperSize, double dotsPerMm, double headerHeight, double footerHeight,
                    double numberWidth, const PrintMargins &margins = {});
