// The document and its file on disk: loading the file's version again after another
// program changed it, and asking before a save overwrites such a change.

#include "document/Document.h"

#include "document/DocumentShell.h"
#include "document/DocumentView.h"

#include "dialogs/DiskChangeQuestion.h"
#include "dialogs/Prompts.h"
#include "document/DocumentList.h"
#include "editor/DocumentFileReading.h"

#include <QDir>
#include <QTabWidget>

void DocumentView::setDiskStamp(const QString &path, const DiskFileStamp &stamp)
{
    m_disk = {path, stamp, stamp};
    emit m_documents.fileRecorded(this);
}

bool DocumentView::confirmOverwriteIfChangedOnDisk(const QString &fileName)
{
    // Only the file the document was read from or last written to is compared.
    if (fileName != m_disk.path || checkDiskFile(m_disk.loaded, fileName, false).change != DiskChange::Changed)
        return true;
    showEditor();
    const DiskQuestion question = overwriteChangedFileQuestion(QDir::toNativeSeparators(fileName));
    return prompts().ask(window(), question.caption, question.text, QMessageBox::Warning, question.buttons,
                         question.defaultButton)
        == QMessageBox::Yes;
}

bool DocumentView::reloadFromDisk(QString *error)
{
    Q_ASSERT(m_document);
    const QString fileName = m_document->fileName();
    QByteArray bytes;
    const QString reason = readDocumentFile(fileName, bytes);
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    const DiskFileStamp stamp = diskStampOf(fileName, bytes);
    DecodedDocument document = decodeDocumentBytes(bytes);
    bytes = QByteArray();
    replaceDocument(std::move(document), true);
    setDiskStamp(fileName, stamp);
    text().setModified(false);
    return true;
}

void DocumentView::replaceDocument(DecodedDocument document, bool undoable)
{
    Q_ASSERT(m_document);
    SciText t = text();
    if (!undoable) {
        t.loadUtf8(document.loaded.utf8);
        m_layout = document.loaded.layout;
        setCodePage(document.codePage);
    } else {
        const QPoint caret = m_document->caretPosition();
        const int top = t.topLine();
        {
            // The text and how it is written back (layout and code page) are undone together.
            const SciText::UndoStep step(t);
            t.selectAll();
            t.replaceSelectionUtf8(document.loaded.utf8);
            if (document.loaded.layout != m_layout || document.codePage != ownCodePage())
                changeWriteBackUndoably({document.loaded.layout, document.codePage});
        }
        t.setCaretLineColumn(caret.y(), caret.x());
        t.setTopLine(top);
    }
    refreshCaption();
}
