#pragma once
// The table dialog's grid as a Qt model over the design's texts: one item per data cell,
// header sections labelled "number (size in pixels)". The sizes live in the view's headers;
// the model asks for them through a function, so the labels follow a resize as it happens.

#include "dialogs/TableTexts.h"

#include <QAbstractTableModel>

#include <functional>

class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The pixel size of a column (Qt::Horizontal) or row (Qt::Vertical).
    using SectionSize = std::function<int(Qt::Orientation, int)>;

    explicit TableGridModel(QObject *parent = nullptr);

    void setSectionSize(SectionSize sectionSize) { m_sectionSize = std::move(sectionSize); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // A cell holds one line: line breaks typed or pasted into it become spaces.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const table::TableTexts &texts() const { return m_texts; }
    // Counts held to 1..table::MaxCount; columns and rows come and go at the end.
    void setColumnCount(int columns);
    void setRowCount(int rows);
    // Takes the counts and texts of a design (counts as setColumnCount and setRowCount do).
    void setTexts(const table::TableTexts &texts);
    void clearTexts();
    void reverseColumns();
    void reverseRows();
    void transpose();
    void moveColumn(int from, int to);
    void moveRow(int from, int to);
    // Repaints the header labels (after a size changed).
    void refreshHeaders();

private:
    // Announces that the texts of every cell may have changed.
    void allTextsChanged();

    table::TableTexts m_texts;
    SectionSize m_sectionSize;
};
