#pragma once
// The open documents in the order they were made, which is also the order of their tabs;
// the one the commands act on; and what happens to them, for the parts of the program that
// look after all of them (the watch on their files, the recovery copies).

#include "dialogs/LastSearch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class Document;
class DocumentShell;
class DocumentView;
class ImageDialog;
class LinkDialog;
class QIcon;
class QWidget;
class TableDialog;
class QTabWidget;

class DocumentList : public QObject {
    Q_OBJECT
public:
    explicit DocumentList(DocumentShell &shell, QObject *parent = nullptr);
    ~DocumentList() override;

    DocumentShell &shell() const { return m_shell; }

    // A new, empty document in a tab of its own, made current.
    std::shared_ptr<Document> createTab(QTabWidget *tabs);
    int count() const;
    std::shared_ptr<Document> at(int index) const;
    // Takes a closed document off the list.
    void remove(const Document *document);

    // The document the commands act on: the one whose editor had the focus last.
    std::shared_ptr<Document> active() const { return m_active; }
    void setActive(const std::shared_ptr<Document> &document);
    void clearActive(const Document *document);

    // What the documents share for the whole run: the search settings, and the image, link
    // and table dialogs, which keep what was entered for the next time (made when first
    // needed, as children of the window).
    LastSearch &lastSearch() { return m_lastSearch; }
    ImageDialog &imageDialog(QWidget *window);
    LinkDialog &linkDialog(QWidget *window);
    TableDialog &tableDialog(QWidget *window);

    bool confirmCloseAll();
    void closeAll();
    bool canSaveAll() const;
    void saveAll();

    // While the program shuts down (or a document that could not be read is taken back),
    // documents close without questions.
    bool closingWithoutQuestions() const { return m_closingWithoutQuestions; }
    void setClosingWithoutQuestions(bool quiet) { m_closingWithoutQuestions = quiet; }

signals:
    // A document's view was made (its document is set right after).
    void viewCreated(DocumentView *view);
    // A document was read from or written to a file.
    void fileRecorded(DocumentView *view);

private:
    DocumentShell &m_shell;
    QList<std::shared_ptr<Document>> m_documents;
    std::shared_ptr<Document> m_active;
    QPointer<QTabWidget> m_tabs; // where createTab put them
    LastSearch m_lastSearch;
    QPointer<ImageDialog> m_imageDialog;
    QPointer<LinkDialog> m_linkDialog;
    QPointer<TableDialog> m_tableDialog;
    bool m_closingWithoutQuestions = false;
};

// The images of a document tab.
QIcon savedTabIcon();
QIcon modifiedTabIcon();
