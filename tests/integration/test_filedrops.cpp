// Files dropped on the real main window from a file manager open as documents.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "editor/EditorWidget.h"
#include "integration/FileDrops.h"

#include <QDir>
#include <QMimeData>

namespace {
// Drags the data over a widget and drops it there; whether the drop was accepted.
bool dragAndDrop(QWidget *target, const QMimeData &data)
{
    const QPoint at = target->rect().center();
    // The event keeps a pointer to the data and does not copy it, so the caller's QMimeData must
    // live until both events have been handled.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // In a real drag a widget that refuses the enter event is not sent the drop, so the helper
    // stops here as well.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // Lets pending work finish, so the caller can count documents as soon as this returns.
    MainWindowFixture::settle();
    return drop.isAccepted();
}
} // namespace

class TestFileDrops : public QObject {
    Q_OBJECT
private slots:
    void onlyLocalFilesAreTaken()
    {
        QTemporaryDir folder;
        QMimeData data;
        // Of the four addresses the web page and the folder are left out, and the other two keep
        // their order. Neither of those files has been created, so a local name need not exist to
        // be listed.
        data.setUrls({QUrl::fromLocalFile(folder.filePath(QStringLiteral("a b.html"))),
                      QUrl(QStringLiteral("https://example.org/x.html")), QUrl::fromLocalFile(folder.path()),
                      QUrl::fromLocalFile(folder.filePath(QStringLiteral("c.css")))});
        QCOMPARE(droppedLocalFiles(&data), (QStringList{folder.filePath(QStringLiteral("a b.html")),
                                                         folder.filePath(QStringLiteral("c.css"))}));
        QMimeData text;
        // Text that looks like a path is still text: without a list of addresses there are no
        // files.
        text.setText(QStringLiteral("/etc/passwd"));
        QVERIFY(droppedLocalFiles(&text).isEmpty());
        // Null data is allowed and counts as no files.
        QVERIFY(droppedLocalFiles(nullptr).isEmpty());
    }

    // On the empty window and on a document's text alike.
    void droppedFilesOpenAsDocuments()
    {
        MainWindowFixture app;
        const QString first = app.writeFile(QStringLiteral("strona główna.html"), "<P>ą</P>");
        const QString second = app.writeFile(QStringLiteral("styl.css"), "p {}");
        QMimeData data;
        // The folder beside the file must neither open as a document nor spoil the drop: it is
        // accepted and the count is 1.
        data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(app.folder.path())});
        QVERIFY(dragAndDrop(&app.window(), data));
        QCOMPARE(app.documentCount(), 1);
        QCOMPARE(app.document(0)->fileName(), first);

        data.setUrls({QUrl::fromLocalFile(second)});
        // In a scrolling widget the viewport is the child under the pointer, so that is where the
        // drop lands, not on the frame around it.
        QVERIFY(dragAndDrop(app.control(0)->viewport(), data));
        QCOMPARE(app.documentCount(), 2);
        QCOMPARE(app.document(1)->fileName(), second);
        // The text the file landed on is untouched.
        QVERIFY(!app.document(0)->isModified());
    }

    void textIsNotTakenForFiles()
    {
        MainWindowFixture app;
        QMimeData text;
        text.setText(QStringLiteral("abc"));
        // False may come from either step of the drag; the count below makes sure that nothing was
        // opened on the way.
        QVERIFY(!dragAndDrop(&app.window(), text));
        QCOMPARE(app.documentCount(), 0);
    }
};

VYN_TEST_MAIN(TestFileDrops)
#include "test_filedrops.moc"
