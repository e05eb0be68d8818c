#pragma once
// The tab page that hosts one document's view; it frees itself (and the view with it) after
// the view has closed.

#include <QPointer>
#include <QTabWidget>
#include <QWidget>

class DocumentTab : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTab(QTabWidget *tabs);
    QTabWidget *tabs() const { return m_tabs; }
    // The queued release after the view closed.
    void release();

private:
    QPointer<QTabWidget> m_tabs;
};
