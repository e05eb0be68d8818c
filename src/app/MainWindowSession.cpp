// The last session: the documents open when the program last ended normally, opened again
// at start-up with their carets and views, in their order, the active one active again.

#include "app/MainWindow.h"

#include "app/FileIdentity.h"

#include <QFileInfo>

LastSession MainWindow::currentSession() const
{
    LastSession session;
    const auto active = m_commands->activeDocument();
    for (int i = 0; i < documents().count(); ++i) {
        const auto document = documents().at(i);
        // A document never saved has no file to open again.
        if (!document || document->fileName().isEmpty())
            continue;
        if (document == active)
            session.active = int(session.documents.size());
        session.documents << SessionDocument{document->fileName(), document->caretOffset(),
                                             document->firstVisibleLine()};
    }
    return session;
}

void MainWindow::restoreLastSession()
{
    const QAction *reopen = action(QStringLiteral("vwLastSession"));
    if (!reopen || !reopen->isChecked())
        return;
    std::shared_ptr<Document> active;
    for (qsizetype i = 0; i < m_storedSession.documents.size(); ++i) {
        const SessionDocument &entry = m_storedSession.documents.at(i);
        // A file that is gone is passed over without a word.
        if (!QFileInfo(entry.fileName).isFile() || !openDocument(entry.fileName))
            continue;
        const QString identity = fileIdentity(entry.fileName);
        for (int at = documents().count() - 1; at >= 0; --at) {
            const auto document = documents().at(at);
            if (!document || fileIdentity(document->fileName()) != identity)
                continue;
            document->restoreView(entry.caret, entry.firstLine);
            if (i == m_storedSession.active)
                active = document;
            break;
        }
    }
    if (active)
        active->activateDocument();
}
