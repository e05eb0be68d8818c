/*
 * Builds the header and footer texts of a printout and works out where everything stands on a
 * page. Margins in millimetres are turned into device units and measured inwards from the paper's
 * edges; the body gets what is left between the two rules.
 */
#include "integration/PrintLayout.h"

#include <QRegularExpression>

PrintTexts printTexts(const QString &fileName, const QDateTime &printedAt, const QLocale &locale)
{
    return {fileName, printDateTime(printedAt, locale), QStringLiteral("Strona: $PAGENUM$"),
            QStringLiteral("Wydrukowano z programu Vyn")};
}

QString printDateTime(const QDateTime &printedAt, const QLocale &locale)
{
    // Matches a separate word made of t with the spaces before it, so "HH:mm:ss tttt" becomes
    // "HH:mm:ss".
    static const QRegularExpression timeZone(QStringLiteral("\\s*\\bt+\\b"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(timeZone);
    return locale.toString(printedAt.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(printedAt.time(), timeFormat.trimmed());
}

QString withPageNumber(const QString &text, int page)
{
    return QString(text).replace(QStringLiteral("$PAGENUM$"), QString::number(page));
}

PageAreas pageAreas(const QSizeF &paperSize, double dotsPerMm, double headerHeight, double footerHeight,
                    double numberWidth, const PrintMargins &margins)
{
    const auto mm = [dotsPerMm](double millimetres) { return millimetres * dotsPerMm; };
    const double width = paperSize.width();
    const double height = paperSize.height();
    const double textLeft = mm(margins.left + margins.textIndent);
    const double textRight = width - mm(margins.right + margins.textIndent);

    PageAreas areas;
    areas.header = QRectF(textLeft, mm(margins.header), textRight - textLeft, headerHeight);
    // With the default margins, 10 dots per millimetre and a header 150 high, the header ends at
    // 300, the rule is at 305 and the body starts at 310 instead of 250.
    areas.headerRule = areas.header.bottom() + mm(margins.internal);
    areas.footer = QRectF(textLeft, height - mm(margins.footer) - footerHeight, textRight - textLeft, footerHeight);
    areas.footerRule = areas.footer.top() - mm(margins.internal);

    // The text keeps clear of the header and the footer however tall they are.
    const double top = qMax(mm(margins.top), areas.headerRule + mm(margins.internal));
    const double bottom = qMin(height - mm(margins.bottom), areas.footerRule - mm(margins.internal));
    // Numbers wider than the margin stop at the paper's edge: a margin of 250 gives 190 for a
    // width of 60, but 0 for 300.
    const double left = qMax(0.0, mm(margins.left) - numberWidth);
    areas.body = QRectF(QPointF(left, top), QPointF(width - mm(margins.right), bottom));
    return areas;
}
