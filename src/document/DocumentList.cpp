/*
 * Holds the open documents in shared ownership, from the tab built for each one until its removal.
 * The active document is a second shared reference beside the list, so removal has to let go of
 * both. Loops that close or save documents work on a copy of the list or fetch each entry anew,
 * because the list can shrink under them. The dialogs are made on first request and then shared by
 * all documents.
 */
#include "document/DocumentList.h"

#include "dialogs/Icons.h"
#include "dialogs/ImageDialog.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/TableDialog.h"
#include "document/Document.h"
#include "document/DocumentTab.h"
#include "document/DocumentView.h"
#include "editor/EditorWidget.h"

#include <QLayout>
#include <QTabWidget>

QIcon savedTabIcon() { return vynIcon(QStringLiteral("tab-saved")); }
QIcon modifiedTabIcon() { return vynIcon(QStringLiteral("tab-modified")); }

DocumentList::DocumentList(DocumentShell &shell, QObject *parent) : QObject(parent), m_shell(shell)
{
}

DocumentList::~DocumentList() = default;

std::shared_ptr<Document> DocumentList::createTab(QTabWidget *tabs)
{
    m_tabs = tabs;
    auto *tab = new DocumentTab(tabs);
    const int index = tabs->addTab(tab, savedTabIcon(), QString());
    auto *view = new DocumentView(tab, *this);
    auto document = std::make_shared<Document>(view, m_shell);
    // The document needs the view in its constructor, so the view can get its document only
    // afterwards.
    view->setDocument(document);
    tab->layout()->addWidget(view);
    view->show();
    tabs->setCurrentIndex(index);
    view->editorWidget()->setFocus(Qt::OtherFocusReason);
    // Code run by the tab change or the focus above does not yet find the document in the list.
    m_documents.append(document);
    return document;
}

int DocumentList::count() const
{
    return int(m_documents.size());
}

std::shared_ptr<Document> DocumentList::at(int index) const
{
    // An index out of range gives a null pointer.
    return m_documents.value(index);
}

void DocumentList::remove(const Document *document)
{
    // Otherwise the active reference would keep the removed document alive.
    clearActive(document);
    for (qsizetype i = 0; i < m_documents.size(); ++i) {
        if (m_documents.at(i).get() == document) {
            m_documents.removeAt(i);
            return;
        }
    }
}

void DocumentList::setActive(const std::shared_ptr<Document> &document)
{
    m_active = document;
}

void DocumentList::clearActive(const Document *document)
{
    if (m_active.get() == document)
        m_active.reset();
}

namespace {
template <typename Dialog>
Dialog &madeOnce(QPointer<Dialog> &dialog, QWidget *window)
{
    // The pointer turns null when the dialog is destroyed, for instance with its parent window,
    // and the next request makes a new one.
    if (!dialog)
        dialog = new Dialog(window);
    return *dialog;
}
} // namespace

ImageDialog &DocumentList::imageDialog(QWidget *window)
{
    return madeOnce(m_imageDialog, window);
}

LinkDialog &DocumentList::linkDialog(QWidget *window)
{
    return madeOnce(m_linkDialog, window);
}

TableDialog &DocumentList::tableDialog(QWidget *window)
{
    return madeOnce(m_tableDialog, window);
}

bool DocumentList::confirmCloseAll()
{
    for (qsizetype i = m_documents.size() - 1; i >= 0; --i) {
        // Hold the document: answering may close documents.
        const std::shared_ptr<Document> document = m_documents.value(i);
        // The entry is null when the list has shrunk below this index; the first refusal ends the
        // round.
        if (document && !document->confirmClose())
            return false;
    }
    return true;
}

void DocumentList::closeAll()
{
    const QList<std::shared_ptr<Document>> snapshot = m_documents;
    for (qsizetype i = snapshot.size() - 1; i >= 0; --i)
        snapshot.at(i)->closeDocument();
}

bool DocumentList::canSaveAll() const
{
    // A single document gives false even when it is modified.
    if (m_documents.size() < 2)
        return false;
    for (const auto &document : m_documents)
        if (document->isModified())
            return true;
    return false;
}

void DocumentList::saveAll()
{
    const QList<std::shared_ptr<Document>> snapshot = m_documents;
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        snapshot.at(i)->save();
        // The icon changes only if the document is unmodified after saving. List and tab positions
        // are taken to match.
        if (!snapshot.at(i)->isModified() && m_tabs && i < m_tabs->count())
            m_tabs->setTabIcon(int(i), savedTabIcon());
    }
}
