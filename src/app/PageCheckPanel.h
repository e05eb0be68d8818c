#pragma once
// The dock panel with what checking a page found: its errors and warnings with line and
// column. Enter or a double click on one goes to its place in the checked document. The
// check runs off the interface thread on a copy of the text, which it never changes.

#include "integration/PageMarkupCheck.h"

#include <QDockWidget>
#include <QFutureWatcher>

#include <memory>

class Document;
class PageProblemModel;
class QLabel;
class QTreeView;

class PageCheckPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit PageCheckPanel(QWidget *parent);
    ~PageCheckPanel() override;

    // Shows the panel and checks the document's text; the list says "Sprawdzanie..." until
    // the result is there. A check started while another runs replaces it.
    void check(const std::shared_ptr<Document> &document);
    bool isChecking() const { return m_watcher.isRunning(); }
    // Waits for the check under way and shows its result (tests, benchmarks).
    void waitForResult();

    QTreeView *problemList() const { return m_list; }
    PageProblemModel *problems() const { return m_model; }
    QString summary() const;

signals:
    // The result of a check is shown.
    void checked();

private:
    void showResult();
    void goToProblem(const QModelIndex &index);

    QLabel *m_summary;
    QTreeView *m_list;
    PageProblemModel *m_model;
    QFutureWatcher<PageCheckResult> m_watcher;
    bool m_resultShown = true;
    std::weak_ptr<Document> m_document;
    QString m_documentTitle;
};
