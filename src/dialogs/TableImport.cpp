/*
 * Splits delimited text into rows of fields line by line and hands them to a TableTexts, counting
 * the widest row on the way.
 */
#include "dialogs/TableImport.h"

#include "html/LineList.h"

namespace table {

QString cleanField(QStringView field, bool trim)
{
    return (trim ? html::Trimmed(field) : field).toString();
}

TableTexts importData(QStringView text, QStringView separator, bool trim)
{
    QList<QStringList> rows;
    int columns = 1;
    html::ForEachLine(text, [&](QStringView line) {
        if (rows.size() >= MaxCount)
            return;
        QStringList &fields = rows.emplace_back();
        qsizetype start = 0;
        while (fields.size() < MaxCount) {
            const qsizetype found = separator.isEmpty() ? -1 : line.indexOf(separator, start);
            if (found < 0) {
                fields << cleanField(line.sliced(start), trim);
                break;
            }
            fields << cleanField(line.sliced(start, found - start), trim);
            start = found + separator.size();
            // With ";" as separator, "a;b;" leaves start at 4, the line's size, after b, so the
            // row ends with two fields; another pass would add an empty third.
            if (start == line.size())
                break;
        }
        columns = std::max(columns, int(fields.size()));
    });
    const int lineCount = std::max<int>(1, rows.size());
    return TableTexts(columns, lineCount, std::move(rows));
}

} // namespace table
