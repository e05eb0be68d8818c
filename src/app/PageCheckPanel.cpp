/*
 * Runs a markup check of one document in the background and lists what it finds. check() copies
 * the text and hands it to a worker through QtConcurrent; when the watcher reports the end,
 * showResult fills the summary and the model and emits checked(). Activating a row leads through
 * goToProblem back to the document, which the panel holds only weakly.
 */
#include "app/PageCheckPanel.h"

#include "app/PageProblemModel.h"
#include "document/Document.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// The problems shown at most: a broken page of megabytes has hundreds of thousands.
constexpr int ShownProblems = 10000;
} // namespace

PageCheckPanel::PageCheckPanel(QWidget *parent) : QDockWidget(QStringLiteral("Sprawdzenie strony"), parent)
{
    setObjectName(QStringLiteral("pageCheckPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 2, 4, 4);
    m_summary = new QLabel(content);
    m_summary->setObjectName(QStringLiteral("pageCheckSummary"));
    // The summary contains the document's title, which must appear as it is and not be read as
    // rich text.
    m_summary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_summary);
    m_model = new PageProblemModel(this);
    m_list = new QTreeView(content);
    m_list->setObjectName(QStringLiteral("pageProblemList"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    // Lets the view measure one row instead of each, which matters with up to ShownProblems rows.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAlternatingRowColors(true);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(PageProblemModel::LineColumn, 60);
    m_list->setColumnWidth(PageProblemModel::ColumnColumn, 70);
    m_list->setColumnWidth(PageProblemModel::KindColumn, 120);
    layout->addWidget(m_list);
    setWidget(content);
    // Enter, and a double click, activate a row.
    connect(m_list, &QAbstractItemView::activated, this, &PageCheckPanel::goToProblem);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PageCheckPanel::showResult);
}

PageCheckPanel::~PageCheckPanel()
{
    // Disconnecting comes first, so that the end of the check cannot call showResult on a panel
    // being destroyed.
    m_watcher.disconnect(this);
    m_watcher.waitForFinished();
}

void PageCheckPanel::check(const std::shared_ptr<Document> &document)
{
    if (!document || !document->view())
        return;
    m_document = document;
    // Kept apart from the weak pointer, because the document may be gone when the result arrives
    // and the summary still needs its title.
    m_documentTitle = document->title();
    DocumentView *view = document->view();
    // The worker gets the bytes and the tab width by value. Both are read here because widgets may
    // be used only on the interface thread.
    const QByteArray text = view->text().utf8();
    const int tabWidth = view->editorWidget()->tabWidth();
    // Emptying the list keeps rows of the previous check from being activated against the new
    // document.
    m_model->setProblems({});
    m_summary->setText(QStringLiteral("Sprawdzanie strony %1...").arg(m_documentTitle));
    show();
    raise();
    // A check under way finishes on its own; the watcher reports only the newest one.
    m_resultShown = false;
    m_watcher.setFuture(QtConcurrent::run([text, tabWidth]() { return checkPageMarkup(text, tabWidth, ShownProblems); }));
}

void PageCheckPanel::waitForResult()
{
    // Waiting does not deliver the finished signal, so the result is shown directly. When the
    // signal comes later, m_resultShown makes that second call do nothing.
    m_watcher.waitForFinished();
    showResult();
}

void PageCheckPanel::showResult()
{
    if (m_resultShown || m_watcher.future().resultCount() == 0)
        return;
    m_resultShown = true;
    const PageCheckResult result = m_watcher.result();
    QString summary;
    if (result.errors + result.warnings + result.others == 0) {
        summary = QStringLiteral("%1: nie znaleziono błędów ani ostrzeżeń.").arg(m_documentTitle);
    } else {
        summary = QStringLiteral("%1: błędy: %2, ostrzeżenia: %3, informacje: %4.")
                      .arg(m_documentTitle)
                      .arg(result.errors)
                      .arg(result.warnings)
                      .arg(result.others);
        // The counts can exceed the rows: with 12000 problems counted and 10000 in the list, the
        // summary adds that the first 10000 are shown.
        const int total = result.errors + result.warnings + result.others;
        if (total > result.problems.size())
            summary += QStringLiteral(" Pokazano pierwsze %1.").arg(result.problems.size());
    }
    m_summary->setText(summary);
    m_model->setProblems(result.problems);
    // The keyboard goes to the list: Enter there goes to the place of a problem.
    if (m_model->rowCount() > 0) {
        m_list->setCurrentIndex(m_model->index(0, 0));
        m_list->setFocus();
    }
    // Sent last, so that receivers find the summary and the rows already in place.
    emit checked();
}

QString PageCheckPanel::summary() const
{
    return m_summary->text();
}

void PageCheckPanel::goToProblem(const QModelIndex &index)
{
    // Once the document has been destroyed the lock gives null, and activating a row does nothing.
    const std::shared_ptr<Document> document = m_document.lock();
    if (!index.isValid() || !document || !document->view())
        return;
    const PageProblem &problem = m_model->problem(index.row());
    document->goToLineAndColumn(problem.line, problem.column);
}
