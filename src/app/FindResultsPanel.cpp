/*
 * Shows search results as a tree of two levels, a row for each file with its occurrences below.
 * Every row carries its path in PathRole, while MatchRole is set on occurrence rows alone, and
 * painting and activation tell the two kinds apart by it. A search calls start(), then addFile()
 * and setProgress() as results come in, then finish(). The panel acts on nothing itself: stopping
 * and opening a match leave it as signals.
 */
#include "app/FindResultsPanel.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace {

enum Role { MatchRole = Qt::UserRole + 1, PathRole };

// An occurrence's row: "line: text" with the occurrence on a highlighted background.
class MatchLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant data = index.data(MatchRole);
        // A file's row carries no match and is painted in the standard way.
        if (!data.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const FileMatch match = data.value<FileMatch>();
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        const QString text = background.text;
        // The style draws the row without its text, so that the selection and background come
        // first, then the mark, then the text on top. In another order the mark would cover the
        // text.
        background.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

        const QString prefix = QStringLiteral("%1: ").arg(match.line);
        const qsizetype markStart = prefix.size() + match.inLineStart;
        const QRect area = option.rect.adjusted(4, 0, -4, 0);
        const QFontMetrics metrics(option.font);
        const int markLeft = area.left() + metrics.horizontalAdvance(text.left(markStart));
        const int markWidth = metrics.horizontalAdvance(text.mid(markStart, match.inLineLength));
        painter->save();
        // A selected row already has the highlight colour as its background, so the mark is left
        // out there.
        if (!(option.state & QStyle::State_Selected))
            painter->fillRect(QRect(markLeft, area.top() + 1, markWidth, area.height() - 2),
                              option.palette.color(QPalette::Highlight).lighter(170));
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

FindResultsPanel::FindResultsPanel(QWidget *parent) : QDockWidget(QStringLiteral("Wyniki wyszukiwania"), parent)
{
    setObjectName(QStringLiteral("findResultsPanel"));
    auto *body = new QWidget(this);
    m_heading = new QLabel(body);
    m_heading->setObjectName(QStringLiteral("findResultsHeading"));
    // The heading contains the text searched for, which could look like HTML and would then be
    // shown as formatted text.
    m_heading->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(body);
    m_progress->setObjectName(QStringLiteral("findProgress"));
    m_stopButton = new QPushButton(QStringLiteral("&Przerwij"), body);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    connect(m_stopButton, &QPushButton::clicked, this, &FindResultsPanel::stopRequested);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("findResultsList"));
    m_list->setHeaderHidden(true);
    // Spares the view measuring each row, which matters with many occurrences.
    m_list->setUniformRowHeights(true);
    // A view does not take ownership of its delegate; the parent given here deletes it.
    m_list->setItemDelegate(new MatchLineDelegate(m_list));
    connect(m_list, &QTreeWidget::itemActivated, this, &FindResultsPanel::activate);

    auto *top = new QHBoxLayout;
    top->addWidget(m_heading, 1);
    top->addWidget(m_progress);
    top->addWidget(m_stopButton);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_list);
    setWidget(body);
    m_progress->hide();
    m_stopButton->hide();
}

void FindResultsPanel::start(const QString &heading)
{
    m_list->clear();
    m_heading->setText(heading);
    // An empty range makes the bar show activity without an amount, until the first setProgress()
    // brings the number of files.
    m_progress->setRange(0, 0);
    m_progress->show();
    m_stopButton->show();
    show();
    raise();
}

void FindResultsPanel::setProgress(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void FindResultsPanel::addFile(const QString &path, const QList<FileMatch> &matches)
{
    auto *file = new QTreeWidgetItem(m_list, {QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path)).arg(matches.size())});
    file->setData(0, PathRole, path);
    file->setToolTip(0, QDir::toNativeSeparators(path));
    for (const FileMatch &match : matches) {
        auto *line = new QTreeWidgetItem(file, {QStringLiteral("%1: %2").arg(match.line).arg(match.lineText)});
        line->setData(0, PathRole, path);
        line->setData(0, MatchRole, QVariant::fromValue(match));
    }
    file->setExpanded(true);
}

// Replacing calls this too, with no search running, to put its report in the heading.
void FindResultsPanel::finish(const QString &summary)
{
    m_progress->hide();
    m_stopButton->hide();
    m_heading->setText(summary);
}

void FindResultsPanel::showMatch(const QString &path, int index)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *file = m_list->topLevelItem(i);
        // The path must be the very string given to addFile(). The index can exceed the rows
        // listed if the file has gained occurrences since the search; the selection then stays as
        // it is.
        if (file->data(0, PathRole).toString() == path && index < file->childCount()) {
            m_list->setCurrentItem(file->child(index));
            m_list->scrollToItem(file->child(index));
            return;
        }
    }
}

void FindResultsPanel::activate(QTreeWidgetItem *item)
{
    // Activating a file's row yields no valid match, so nothing is emitted.
    const QVariant match = item ? item->data(0, MatchRole) : QVariant();
    if (match.isValid())
        emit matchActivated(item->data(0, PathRole).toString(), match.value<FileMatch>());
}
