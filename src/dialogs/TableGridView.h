#pragma once
// The table dialog's grid view, kept as a sheet is: typing into the current cell (or F2,
// or a double-click) edits it, Enter keeps the text and goes down a cell, Tab goes right;
// a rectangular selection; rows and columns resized and dragged to another place by their
// headers. A dragged row or column takes its texts and its size along, and the model keeps
// the cells in the order shown.

#include <QTableView>

class TableGridModel;

class TableGridView : public QTableView {
    Q_OBJECT
public:
    // New columns are this wide and new rows this high, in pixels.
    static constexpr int DefaultColumnWidth = 64;
    static constexpr int DefaultRowHeight = 20;
    // The sizes a column or row can be given.
    static constexpr int SmallestSize = 1;
    static constexpr int LargestSize = 10000;

    TableGridView(TableGridModel *model, QWidget *parent = nullptr);

    TableGridModel *gridModel() const { return m_model; }
    // The selected range (the current cell when nothing is selected): columns left to right
    // and rows top to bottom as x, y, width and height.
    QRect selectedRange() const;
    // The widths of all columns and heights of all rows.
    QList<int> columnWidths() const;
    QList<int> rowHeights() const;
    // Relabels the headers and gives the row header the width its longest label needs.
    void refreshHeaders();
    // Gives the columns (Qt::Horizontal) or rows from first to last one size, reporting
    // the change once.
    void resizeSections(Qt::Orientation orientation, int first, int last, int size);
    // Keeps the text of a cell being edited and closes its editor.
    void finishEditing();

signals:
    // A row or column was resized or moved.
    void sectionsChanged();
    // A row or column was dragged in a grid too large to move its texts; it stays put.
    void moveRefused();

protected:
    // Leaving a cell's editor with Tab moves on without editing the next cell.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Enter goes down a cell.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void sectionMoved(Qt::Orientation orientation, int oldVisual, int newVisual);
    void moveDown();

    TableGridModel *m_model;
    bool m_undoingMove = false;
    bool m_resizingSections = false;
};
