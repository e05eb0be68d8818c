/*
 * Serves a flat list of page problems to a view, one row for each problem and one column for each
 * of its fields. setProblems replaces the whole list at once, and the other methods answer the
 * view's questions from it.
 */
#include "app/PageProblemModel.h"

#include <QIcon>

void PageProblemModel::setProblems(QList<PageProblem> problems)
{
    // The list must change only between the two reset calls, since views drop their old indexes
    // and row counts there.
    beginResetModel();
    m_problems = std::move(problems);
    endResetModel();
}

int PageProblemModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children. Views such as a tree ask for them with a valid parent and must get 0.
    return parent.isValid() ? 0 : int(m_problems.size());
}

int PageProblemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PageProblemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_problems.size())
        return {};
    const PageProblem &problem = m_problems.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case LineColumn:
            return problem.line;
        case ColumnColumn:
            return problem.column;
        case KindColumn:
            return pageProblemKindName(problem.kind);
        case MessageColumn:
            return problem.message;
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == KindColumn) {
        switch (problem.kind) {
        case PageProblem::Kind::Error:
            return QIcon::fromTheme(QStringLiteral("dialog-error"));
        case PageProblem::Kind::Warning:
            return QIcon::fromTheme(QStringLiteral("dialog-warning"));
        // Each kind other than an error or a warning gets the information icon.
        default:
            return QIcon::fromTheme(QStringLiteral("dialog-information"));
        }
    }
    // Covers the two number columns, LineColumn (0) and ColumnColumn (1).
    if (role == Qt::TextAlignmentRole && index.column() <= ColumnColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PageProblemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LineColumn:
        return QStringLiteral("Linia");
    case ColumnColumn:
        return QStringLiteral("Kolumna");
    case KindColumn:
        return QStringLiteral("Rodzaj");
    case MessageColumn:
        return QStringLiteral("Komunikat");
    default:
        return {};
    }
}
