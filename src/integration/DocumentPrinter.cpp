/*
 * Prints an editor control through QScintilla's printer and adds a header and a footer to each
 * page. printDocument stores the texts and the width of the line numbers, then starts printRange,
 * which calls formatPage back for the pages. formatPage depends on those stored values, so they
 * must be set before printing starts.
 */
#include "integration/DocumentPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <Qsci/qsciscintillabase.h>

namespace {
QFont headerFooterFont(int pointSize, QPaintDevice *device)
{
    // Tying the font to the device makes its point size count in the printer's resolution, not the
    // screen's.
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return QFont(font, device);
}

// The font of the control's line numbers.
QFont lineNumberFont(QsciScintillaBase &control)
{
    QByteArray family(256, '\0');
    const long length = control.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT,
                                              static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER),
                                              family.data());
    family.truncate(qMax(0L, qMin(length, 255L)));
    // A size of zero or less is no valid point size, so 8 is used then.
    const int size = int(control.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                                               static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER)));
    return QFont(QString::fromUtf8(family.constData()), size > 0 ? size : 8);
}
} // namespace

DocumentPrinter::DocumentPrinter() : QsciPrinter(QPrinter::HighResolution)
{
    // The page is laid out by formatPage from the fixed margins, from the paper's edges.
    setFullPage(true);
    setCopyCount(1);
    // Paper cannot be scrolled sideways, so long lines continue on the next one.
    setWrapMode(QsciScintilla::WrapWord);
}

void DocumentPrinter::printDocument(QsciScintillaBase &control, const QString &fileName, const QDateTime &printedAt)
{
    m_texts = printTexts(fileName, printedAt, QLocale());
    setDocName(fileName);
    setPrintRange(QPrinter::AllPages);
    // Zero for both clears a page range left from an earlier printout.
    setFromTo(0, 0);
    // The control prints its line numbers in a field as wide as "99999".
    m_numberWidth = QFontMetricsF(lineNumberFont(control), this).horizontalAdvance(QStringLiteral("99999"));

    // The colour mode belongs to the control, not to the printout, so it is kept here and put back
    // after printing.
    const long colourMode = control.SendScintilla(QsciScintillaBase::SCI_GETPRINTCOLOURMODE);
    control.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                          static_cast<unsigned long>(QsciScintillaBase::SC_PRINT_COLOURONWHITE));
    // Without line numbers given, printRange goes from the first line to the last.
    printRange(&control);
    control.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, static_cast<unsigned long>(colourMode));
}

// On entry area is the page, on return the part left for the text. It has to be narrowed even when
// drawing is false, because the control's text is still laid out in it to find where pages break.
void DocumentPrinter::formatPage(QPainter &painter, bool drawing, QRect &area, int page)
{
    QPaintDevice *device = painter.device();
    const QFont main = headerFooterFont(10, device);
    const QFont small = headerFooterFont(7, device);
    const QFontMetricsF mainMetrics(main, device), smallMetrics(small, device);
    const double dotsPerMm = device->logicalDpiY() / 25.4;
    // The header has two lines, so their heights are added. The footer's texts share one line, so
    // the taller font decides.
    const PageAreas areas = pageAreas(QSizeF(area.size()), dotsPerMm, mainMetrics.height() + smallMetrics.height(),
                                      qMax(mainMetrics.height(), smallMetrics.height()), m_numberWidth);
    // toAlignedRect rounds outwards, and the intersection cuts off what would then stick out of
    // the page.
    area = areas.body.toAlignedRect().intersected(area);
    if (!drawing)
        return;

    painter.save();
    // The rules are a fifth of a millimetre thick but at least one dot: about 4.7 dots at 600 dpi,
    // and 1 at 96 dpi, where a fifth would be 0.76.
    painter.setPen(QPen(Qt::black, qMax(1.0, dotsPerMm / 5)));
    const QRectF header = areas.header;
    painter.setFont(main);
    // A name too long for the line loses its middle, so its beginning and its extension stay
    // readable.
    painter.drawText(QRectF(header.left(), header.top(), header.width(), mainMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     mainMetrics.elidedText(m_texts.headerFileName, Qt::ElideMiddle, header.width()));
    painter.setFont(small);
    painter.drawText(QRectF(header.left(), header.top() + mainMetrics.height(), header.width(), smallMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_texts.headerPrintedAt);
    painter.drawLine(QPointF(header.left(), areas.headerRule), QPointF(header.right(), areas.headerRule));

    const QRectF footer = areas.footer;
    painter.drawLine(QPointF(footer.left(), areas.footerRule), QPointF(footer.right(), areas.footerRule));
    painter.setFont(small);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, m_texts.footerProgram);
    painter.setFont(main);
    // The page number is put in for each page, while the other texts stay the same for the whole
    // printout.
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, withPageNumber(m_texts.footerPage, page));
    painter.restore();
}
