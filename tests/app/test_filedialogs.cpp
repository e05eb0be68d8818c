// The program's open and save dialogs: the filters they show and the folder they require.
#include "MainWindowFixture.h"
#include "TestMain.h"

#include "dialogs/FileDialogs.h"
#include "app/Commands.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Reads the entries in combo order from the child named fileTypeCombo. Without such a child the
// list is empty, so the caller's comparison fails and no null pointer is followed.
QStringList shownFilters(QFileDialog &dialog)
{
    QStringList shown;
    if (auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
    return shown;
}
} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    // The open filter comes from the main window's own commands, so the list checked is the one
    // the program offers, while the save filter is written out here.
    void filtersShowTheirDescriptionsOnce()
    {
        MainWindowFixture app;
        OpenDialogRequest open;
        open.filter = app.window().commands().openFilter();
        const auto openDialog = createOpenDialog(&app.window(), open);
        QCOMPARE(shownFilters(*openDialog),
                 (QStringList{
                     QStringLiteral("Wszystkie obsługiwane (*.htm;*.html;*.css;*.php;*.php3;*.phtml;*.inc;*.js;*.xml;*.xsd;*.xsl;*.xslt;*.dtd;*.vyn)"),
                     QStringLiteral("Arkusze stylów (*.css)"), QStringLiteral("Dokumenty HTML (*.htm,*.html)"),
                     QStringLiteral("Pliki JavaScript (*.js)"), QStringLiteral("Pliki PHP (*.php,*.php3,*.phtml,*.inc)"),
                     QStringLiteral("Dokumenty XML (*.xml,*.xsd,*.xsl,*.xslt,*.dtd)"), QStringLiteral("Pliki projektów (*.vyn)"),
                     QStringLiteral("Wszystkie pliki (*.*)")}));
        // The combo shows the description alone, while the name filter keeps the description
        // followed by its patterns in a second pair of brackets. Index 1 is the style sheet entry,
        // after the one for all supported files.
        QCOMPARE(openDialog->nameFilters().at(1), QStringLiteral("Arkusze stylów (*.css) (*.css)")); // what it filters by

        SaveDialogRequest save;
        // The description stands before the bar and the patterns after it, parted by semicolons.
        // The description already lists its patterns, so they must not be shown a second time.
        save.filter = QStringLiteral("Dokumenty HTML (*.htm,*.html)|*.htm;*.html");
        const auto saveDialog = createSaveDialog(&app.window(), save);
        QCOMPARE(shownFilters(*saveDialog), QStringList{QStringLiteral("Dokumenty HTML (*.htm,*.html)")});
    }

    void nameInAMissingFolderIsRefused_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    // Runs once for each kind of dialog. The refused name comes first because the dialog has to
    // stay open for the accepted name to be tried in it.
    void nameInAMissingFolderIsRefused()
    {
        QFETCH(bool, save);
        MainWindowFixture app;
        const auto dialog = save ? createSaveDialog(&app.window(), SaveDialogRequest{app.folder.path(), {}, {}, {}, false})
                                 : createOpenDialog(&app.window(), OpenDialogRequest{app.folder.path(), {}, 1});
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        // open() returns at once, so the test can go on to fill in the name; exec() would wait
        // here for the dialog to close.
        dialog->open();

        nameEdit->setText(app.path(QStringLiteral("brak/nowy.htm")));
        // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base class still runs the dialog's own checks.
        static_cast<QDialog *>(dialog.get())->accept(); // what its Open or Save button does
        QVERIFY(dialog->isVisible());
        QCOMPARE(app.prompts.toldTexts,
                 QStringList{QStringLiteral("%1|Folder „%2” nie istnieje.\r\n\r\nSprawdź ścieżkę i spróbuj ponownie.")
                                 .arg(save ? QStringLiteral("Zapisz jako") : QStringLiteral("Otwórz"), app.path(QStringLiteral("brak")))});

        // A file that does not exist yet, in a folder that does, is taken.
        nameEdit->setText(app.path(QStringLiteral("nowy.htm")));
        static_cast<QDialog *>(dialog.get())->accept(); // what its Open or Save button does
        QVERIFY(!dialog->isVisible());
        // A cancelled dialog is hidden as well, so the result is what shows that the name was
        // taken.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->selectedFiles(), QStringList{app.path(QStringLiteral("nowy.htm"))});
    }
};

VYN_TEST_MAIN(TestFileDialogs)
#include "test_filedialogs.moc"
