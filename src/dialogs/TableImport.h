#pragma once
// Turning delimited text (tab-, semicolon-, comma- or user-separated values) into the texts
// of a table design.

#include "dialogs/TableTexts.h"

#include <QString>
#include <QStringView>

namespace table {

// A field as imported: with trimming on, without its leading and trailing characters whose
// code is 32 or less; inner spaces are never touched.
QString cleanField(QStringView field, bool trim);

// One row per line of text (at least one row), one field per separated piece. A separator
// at the end of a line adds no field, one at its start or two in a row add an empty one;
// quotation marks mean nothing. An empty separator keeps every line whole. Columns: the
// largest number of fields in a line. Only the first MaxCount lines and fields count.
TableTexts importData(QStringView text, QStringView separator, bool trim);

} // namespace table
