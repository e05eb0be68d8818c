#pragma once
// Reads the code of an HTML table the way a browser lays it out: every TR starts a row, and
// every TD or TH takes the first slot of its row that no cell above reaches into and covers
// COLSPAN columns by ROWSPAN rows from there. Tells where the cells overlap, where a row is
// narrower than the others, where a span reaches below the last row. Cell texts must hold
// no TR, TD or TH tags of their own. Qt Core only, so the fuzz targets can use it too.

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct HtmlTableLayout {
    int rows = 0;
    int columns = 0;
    // Empty when the cells fill a rectangle of rows x columns slots, each slot once.
    QString fault;
    // The text of every cell by the slot of its top left corner (column, row).
    QHash<QPoint, QString> cellTexts;
};

inline HtmlTableLayout readHtmlTableLayout(const QStringList &lines)
{
    static const QRegularExpression tags(
        QStringLiteral(R"re(<(/?)(TR|TD|TH)\b([^>]*)>)re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colspan(QStringLiteral(R"re(\bCOLSPAN="(\d+)")re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rowspan(QStringLiteral(R"re(\bROWSPAN="(\d+)")re"), QRegularExpression::CaseInsensitiveOption);
    const QString code = lines.join(QLatin1Char('\n'));

    HtmlTableLayout layout;
    QList<QList<bool>> taken; // [row][column]
    auto take = [&](int column, int row) {
        while (taken.size() <= row)
            taken.append(QList<bool>());
        QList<bool> &places = taken[row];
        if (places.size() <= column)
            places.resize(column + 1, false);
        if (places[column] && layout.fault.isEmpty())
            layout.fault = QStringLiteral("two cells cover column %1 of row %2").arg(column + 1).arg(row + 1);
        places[column] = true;
    };
    auto isTaken = [&](int column, int row) {
        return row < taken.size() && column < taken[row].size() && taken[row][column];
    };

    int row = -1;
    int column = 0;
    for (auto tag = tags.globalMatch(code); tag.hasNext();) {
        const QRegularExpressionMatch match = tag.next();
        if (!match.captured(1).isEmpty())
            continue;
        if (match.captured(2).compare(QLatin1String("TR"), Qt::CaseInsensitive) == 0) {
            ++row;
            column = 0;
            continue;
        }
        if (row < 0) {
            layout.fault = QStringLiteral("a cell before the first row");
            return layout;
        }
        const QString attributes = match.captured(3);
        const QRegularExpressionMatch columnSpan = colspan.match(attributes);
        const QRegularExpressionMatch rowSpan = rowspan.match(attributes);
        const int width = columnSpan.hasMatch() ? columnSpan.captured(1).toInt() : 1;
        const int height = rowSpan.hasMatch() ? rowSpan.captured(1).toInt() : 1;
        while (isTaken(column, row))
            ++column;
        const qsizetype textStart = match.capturedEnd();
        const qsizetype textEnd = code.indexOf(QLatin1String("</T"), textStart, Qt::CaseInsensitive);
        layout.cellTexts.insert(QPoint(column, row), code.mid(textStart, textEnd - textStart));
        for (int down = 0; down < height; ++down)
            for (int across = 0; across < width; ++across)
                take(column + across, row + down);
        column += width;
    }
    layout.rows = row + 1;
    if (!layout.fault.isEmpty())
        return layout;
    if (taken.size() > layout.rows) {
        layout.fault = QStringLiteral("a cell reaches below the last row");
        return layout;
    }
    for (const QList<bool> &places : std::as_const(taken))
        layout.columns = std::max(layout.columns, int(places.size()));
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.columns; ++c) {
            if (!isTaken(c, r)) {
                layout.fault = QStringLiteral("row %1 has no cell in column %2 of %3").arg(r + 1).arg(c + 1).arg(layout.columns);
                return layout;
            }
        }
    }
    return layout;
}
