// The document and its file on disk: loading the file's version again after another
// program changed it, and asking before a save overwrites such a change.

#include "editor/frmEditor.h"

#include "app/DiskChangeQuestion.h"
#include "app/Prompts.h"
#include "editor/DocumentEvents.h"
#include "editor/DocumentFileReading.h"

#include <QDir>
#include <QTabWidget> // frmEditor.h needs the complete type

void TEditorForm::setDiskStamp(const QString &path, const DiskFileStamp &stamp)
{
    m_disk = {path, stamp, stamp};
    emit DocumentEvents::instance().fileRecorded(this);
}

bool TEditorForm::confirmOverwriteIfChangedOnDisk(const QString &fileName)
{
    // Only the file the document was read from or last written to is compared.
    if (fileName != m_disk.path || checkDiskFile(m_disk.loaded, fileName, false).change != DiskChange::Changed)
        return true;
    ShowEditor();
    const DiskQuestion question = overwriteChangedFileQuestion(QDir::toNativeSeparators(fileName));
    return prompts().ask(window(), question.caption, question.text, QMessageBox::Warning, question.buttons,
                         question.defaultButton)
        == QMessageBox::Yes;
}

bool TEditorForm::reloadFromDisk(QString *error)
{
    Q_ASSERT(Editor);
    const QString fileName = Editor->FileName;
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

void TEditorForm::replaceDocument(DecodedDocument document, bool undoable)
{
    Q_ASSERT(Editor);
    SciText t = text();
    if (!undoable) {
        t.loadUtf8(document.loaded.utf8);
        m_layout = document.loaded.layout;
        setCodePage(document.codePage);
    } else {
        const QPoint caret = Editor->GetCaretPosition();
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
    RefreshCaption();
}
