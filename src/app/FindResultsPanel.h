#pragma once
// The dock panel that lists what a search in files found: each file with its occurrences,
// each occurrence as its line number and the line's text with the occurrence marked. While
// a search runs, a progress bar and "Przerwij" stand above the list.

#include "editor/FileSearch.h"

#include <QDockWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class FindResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit FindResultsPanel(QWidget *parent = nullptr);

    // A new search: the list emptied, the progress bar and "Przerwij" shown.
    void start(const QString &heading);
    void setProgress(int done, int total);
    void addFile(const QString &path, const QList<FileMatch> &matches);
    // The search is over: the progress bar goes, the summary stays.
    void finish(const QString &summary);

    QTreeWidget *list() const { return m_list; }
    // Selects the occurrence at `index` of `path` in the list (the one being asked about).
    void showMatch(const QString &path, int index);

signals:
    void stopRequested();
    // Enter or a double click on an occurrence.
    void matchActivated(const QString &path, const FileMatch &match);

private:
    void activate(QTreeWidgetItem *item);

    QLabel *m_heading;
    QProgressBar *m_progress;
    QPushButton *m_stopButton;
    QTreeWidget *m_list;
};
