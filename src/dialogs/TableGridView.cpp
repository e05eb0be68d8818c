/*
 * Handles editing, selecting, resizing and dragging in the grid while keeping the headers' visual
 * order equal to the model's order, so that a section number is also a column or row of the texts.
 * A drag is undone in the header and then carried out on the sizes and the model's texts.
 * m_undoingMove hides the move back from the handler, and m_resizingSections holds back the
 * reports of a bulk resize. The sizes stay in the headers, where the model reads them through a
 * function set in the constructor.
 */
#include "dialogs/TableGridView.h"

#include "dialogs/TableCellDelegate.h"
#include "dialogs/TableGridModel.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

QList<int> sectionSizes(const QHeaderView *header)
{
    QList<int> sizes(header->count());
    for (int i = 0; i < sizes.size(); ++i)
        sizes[i] = header->sectionSize(i);
    return sizes;
}

} // namespace

TableGridView::TableGridView(TableGridModel *model, QWidget *parent)
    : QTableView(parent), m_model(model)
{
    setModel(model);
    // The model keeps one such function, so a second view on the same model would take over its
    // header labels.
    model->setSectionSize([this](Qt::Orientation orientation, int section) {
        const QHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
        return header->sectionSize(section);
    });
    setItemDelegate(new TableCellDelegate([this]() { moveDown(); }, this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        const bool columns = header == horizontalHeader();
        header->setMinimumSectionSize(SmallestSize);
        header->setMaximumSectionSize(LargestSize);
        header->setDefaultSectionSize(columns ? DefaultColumnWidth : DefaultRowHeight);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setSectionsMovable(true);
        header->setHighlightSections(true);
        header->setDefaultAlignment(Qt::AlignCenter);
        const Qt::Orientation orientation = columns ? Qt::Horizontal : Qt::Vertical;
        connect(header, &QHeaderView::sectionMoved, this,
                [this, orientation](int, int oldVisual, int newVisual) { sectionMoved(orientation, oldVisual, newVisual); });
        connect(header, &QHeaderView::sectionResized, this, [this]() {
            if (!m_resizingSections)
                emit sectionsChanged();
        });
    }
}

// Both corners are inclusive: columns 1 to 3 give x 1 and width 3. With neither a selection nor a
// current cell, whose row and column are then -1, the result is the first cell.
QRect TableGridView::selectedRange() const
{
    QRect range;
    for (const QItemSelectionRange &selected : selectionModel()->selection())
        range |= QRect(QPoint(selected.left(), selected.top()), QPoint(selected.right(), selected.bottom()));
    if (range.isEmpty()) {
        const QModelIndex current = currentIndex();
        range = QRect(qMax(current.column(), 0), qMax(current.row(), 0), 1, 1);
    }
    return range;
}

QList<int> TableGridView::columnWidths() const { return sectionSizes(horizontalHeader()); }

QList<int> TableGridView::rowHeights() const { return sectionSizes(verticalHeader()); }

void TableGridView::refreshHeaders()
{
    m_model->refreshHeaders();
    // Longer labels need a wider row header, so the layout is worked out again after the
    // relabelling.
    updateGeometries();
}

void TableGridView::resizeSections(Qt::Orientation orientation, int first, int last, int size)
{
    QHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    // A size out of range is pulled to the nearest limit, so 0 becomes 1.
    size = std::clamp(size, SmallestSize, LargestSize);
    // Reported and repainted once: relabelling all headers, or finding where a section
    // starts to repaint it, at every resize would cost time in the square of the count.
    m_resizingSections = true;
    header->setUpdatesEnabled(false);
    for (int section = first; section <= last; ++section)
        header->resizeSection(section, size);
    header->setUpdatesEnabled(true);
    m_resizingSections = false;
    emit sectionsChanged();
}

void TableGridView::finishEditing()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        // Committed before closing, since closing the editor alone would drop the typed text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TableGridView::keyPressEvent(QKeyEvent *event)
{
    if (TableCellDelegate::isPlainEnter(event)) {
        moveDown();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// In the last row moveCursor gives the same cell back, so the current cell stays put.
void TableGridView::moveDown()
{
    const QModelIndex below = moveCursor(MoveDown, Qt::NoModifier);
    if (below.isValid())
        selectionModel()->setCurrentIndex(below, QItemSelectionModel::ClearAndSelect);
}

void TableGridView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Passing the original hint on would make the base class open an editor in the next cell.
    // Closing without a hint and then moving the current cell leaves it only selected.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex next =
        moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (next.isValid())
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
}

void TableGridView::sectionMoved(Qt::Orientation orientation, int oldVisual, int newVisual)
{
    // The moveSection call below emits sectionMoved again, and without this check the handler
    // would run for its own correction.
    if (m_undoingMove)
        return;
    QHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    // The header moved the section only in how it shows it. Put it back, then move the
    // texts and the size themselves, so that a cell's place in the model is its place on
    // the screen.
    const QList<int> before = sectionSizes(header); // by logical index, in the old order
    m_undoingMove = true;
    header->moveSection(newVisual, oldVisual);
    m_undoingMove = false;
    // Checked after the header is put back, so a refused drag leaves order, sizes and texts as
    // they were.
    if (m_model->texts().cellCount() > table::MaxWorkCells) {
        emit moveRefused();
        return;
    }
    QList<int> after = before;
    // Dragging section 0 to place 2 with sizes 64, 100, 30 gives 100, 30, 64. Only sections
    // between the two places can change, so the loop stays within them.
    after.move(oldVisual, newVisual);
    for (int i = qMin(oldVisual, newVisual); i <= qMax(oldVisual, newVisual); ++i)
        if (header->sectionSize(i) != after.at(i))
            header->resizeSection(i, after.at(i));
    if (orientation == Qt::Horizontal)
        m_model->moveColumn(oldVisual, newVisual);
    else
        m_model->moveRow(oldVisual, newVisual);
    // The moved row or column stays selected, in its new place.
    if (orientation == Qt::Horizontal)
        selectColumn(newVisual);
    else
        selectRow(newVisual);
    // Needed even when the sizes involved are equal, as no resize has then reported the move.
    emit sectionsChanged();
}
