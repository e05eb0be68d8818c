/*
 * Holds the cell texts in m_texts and turns each kind of change into the signals a view needs. A
 * change of counts is announced as inserted or removed rows and columns, while reordering and
 * clearing are reported as one text change over the whole grid. setTexts joins the two, counts
 * first and texts after, and transpose goes through it. Header labels are built on request, so a
 * new size only has to be signalled.
 */
#include "dialogs/TableGridModel.h"

TableGridModel::TableGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int TableGridModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : m_texts.rowCount();
}

int TableGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_texts.columnCount();
}

QVariant TableGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_texts.text(index.column(), index.row()).toString();
}

bool TableGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    QString text = value.toString();
    // The CR LF pair goes first so that it becomes one space; the loop alone would turn it into
    // two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : text)
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u' ';
    // Unchanged text counts as accepted but raises no signal.
    if (m_texts.text(index.column(), index.row()) == text)
        return true;
    m_texts.setText(index.column(), index.row(), text);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int size = m_sectionSize ? m_sectionSize(orientation, section) : 0;
    return QStringLiteral("%1 (%2)").arg(section + 1).arg(size);
}

void TableGridModel::setColumnCount(int columns)
{
    const int current = m_texts.columnCount();
    columns = std::clamp(columns, 1, table::MaxCount);
    if (columns > current) {
        // Both bounds are inclusive and given before the texts change: going from 3 columns to 5
        // announces 3 to 4, and going back removes 3 to 4. An equal count signals nothing.
        beginInsertColumns({}, current, columns - 1);
        m_texts.setColumnCount(columns);
        endInsertColumns();
    } else if (columns < current) {
        beginRemoveColumns({}, columns, current - 1);
        m_texts.setColumnCount(columns);
        endRemoveColumns();
    }
}

void TableGridModel::setRowCount(int rows)
{
    const int current = m_texts.rowCount();
    rows = std::clamp(rows, 1, table::MaxCount);
    if (rows > current) {
        beginInsertRows({}, current, rows - 1);
        m_texts.setRowCount(rows);
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows({}, rows, current - 1);
        m_texts.setRowCount(rows);
        endRemoveRows();
    }
}

void TableGridModel::setTexts(const table::TableTexts &texts)
{
    setColumnCount(texts.columnCount());
    setRowCount(texts.rowCount());
    m_texts = texts;
    allTextsChanged();
}

void TableGridModel::clearTexts()
{
    m_texts.clear();
    allTextsChanged();
}

void TableGridModel::reverseColumns()
{
    m_texts.reverseColumns();
    allTextsChanged();
}

void TableGridModel::reverseRows()
{
    m_texts.reverseRows();
    allTextsChanged();
}

void TableGridModel::transpose()
{
    // Transposed in a copy, because setTexts needs m_texts at its old counts to work out which
    // rows and columns to announce.
    table::TableTexts transposed = m_texts;
    transposed.transpose();
    setTexts(transposed);
}

void TableGridModel::moveColumn(int from, int to)
{
    m_texts.moveColumn(from, to);
    allTextsChanged();
}

void TableGridModel::moveRow(int from, int to)
{
    m_texts.moveRow(from, to);
    allTextsChanged();
}

void TableGridModel::refreshHeaders()
{
    emit headerDataChanged(Qt::Horizontal, 0, m_texts.columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, m_texts.rowCount() - 1);
}

void TableGridModel::allTextsChanged()
{
    // The corner indexes are valid only with at least one row and one column, the minimum the
    // count setters clamp to.
    emit dataChanged(index(0, 0), index(m_texts.rowCount() - 1, m_texts.columnCount() - 1),
                     {Qt::DisplayRole, Qt::EditRole});
}
