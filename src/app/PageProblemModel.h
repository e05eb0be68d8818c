#pragma once
// The problems a page check found, as the panel's list shows them: line, column, kind and
// message. A table model, so that a broken page's ten thousand rows cost nothing to show.

#include "integration/PageMarkupCheck.h"

#include <QAbstractTableModel>

class PageProblemModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LineColumn, ColumnColumn, KindColumn, MessageColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(QList<PageProblem> problems);
    const PageProblem &problem(int row) const { return m_problems.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<PageProblem> m_problems;
};
