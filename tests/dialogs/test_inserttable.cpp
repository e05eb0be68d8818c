// The table dialog through the real main window: its command on Ctrl+Y, in the Tabela menu
// and on the toolbar; the code it puts into the document as one undoable step, saved with
// the document's line breaks; Anuluj; and the state kept from one opening to the next.
#include "MainWindowFixture.h"
#include "TableDialogControls.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "dialogs/Icons.h"
#include "dialogs/TableDialog.h"
#include "dialogs/CodeView.h"
#include "dialogs/TableGridModel.h"
#include "dialogs/TableGridView.h"
#include "editor/EditorWidget.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace tableControls;

// Reads the first document's editor, so each test here keeps the document it checks at index 0.
QString content(MainWindowFixture &app) { return app.form(0)->text().text(); }

} // namespace

class TestInsertTable : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test. The icon check in commandLooksAndPlaces()
    // relies on the icon theme being in place.
    void initTestCase() { setUpIconTheme(); }

    void commandLooksAndPlaces()
    {
        MainWindowFixture app;
        QAction *command = app.window().action(QStringLiteral("htmImportTable"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Definiuj/importuj tabelę..."));
        QCOMPARE(command->toolTip(), QStringLiteral("Definiuj/importuj tabelę"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QVERIFY(!command->icon().isNull());
        QVERIFY(app.window().menuNamed(QStringLiteral("mTable"))->actions().contains(command));
        const QList<QAction *> tools = app.window().toolBar(QStringLiteral("htmlToolBar"))->actions();
        // The command has to stand directly before htmTable: if it is the fifth action (index 4),
        // htmTable must be at index 5.
        QCOMPARE(tools.indexOf(command) + 1, tools.indexOf(app.window().action(QStringLiteral("htmTable"))));
        // Without a document there is nowhere to put a table.
        QVERIFY(!app.isEnabled(QStringLiteral("htmImportTable")));
    }

    void ctrlYInsertsTheCodeAsOneUndoableStep()
    {
        MainWindowFixture app;
        // The file's only line break is CRLF, and that is what the inserted code and the saved
        // file are held to below.
        const QString page = app.writeFile(QStringLiteral("strona.html"), "<P>stary tekst</P>\r\n");
        QVERIFY(app.window().openDocument(page));
        app.focusDocument(0);
        SciText text = app.form(0)->text();
        // The opening tag takes positions 0 to 2 and the eleven characters after it end before 14,
        // so the selection leaves both tags out.
        text.setSelectionStart(3);
        text.setSelectionEnd(14); // "stary tekst"
        QString shownCode;
        // The script is queued before the key press because it has to be there when the dialog
        // opens. What it returns stands for the dialog's result.
        app.prompts.dialogs.push_back([&shownCode](QDialog &dialog) {
            auto &table = static_cast<TableDialog &>(dialog);
            // The controls are looked up by name before the helpers use them, so a missing one
            // rejects the dialog and fails the comparisons below. QVERIFY cannot be used here: it
            // returns without a value, while this lambda returns int. The cast gives both return
            // statements the same type.
            for (const char *name : {"importText", "codeView", "tableGrid", "importButton", "tabs", "insertButton", "cancelButton",
                                     "rowsField", "columnsField", "mergeEmptyBox"})
                if (!dialog.findChild<QWidget *>(QString::fromLatin1(name)))
                    return int(QDialog::Rejected);
            // A tab parts the cells and a line feed the rows, which gives two rows of two. The
            // Polish letters also put the encoding of the saved file to the test.
            importText(table)->setPlainText(QStringLiteral("Łódź\t1\nGdańsk\t2"));
            importButton(table)->click();
            tabs(table)->setCurrentIndex(1);
            shownCode = codeView(table)->code();
            insertButton(table)->click();
            return dialog.result();
        });
        IdleUpdates::runNow();
        QTest::keyClick(app.control(0), Qt::Key_Y, Qt::ControlModifier);
        MainWindowFixture::settle();
        // An empty queue proves that Ctrl+Y opened the dialog and the script ran.
        QVERIFY(app.prompts.dialogs.empty());
        const QString code = QStringLiteral("<TABLE BORDER=\"1\">\r\n  <TR><TD>Łódź</TD><TD>1</TD></TR>\r\n"
                                            "  <TR><TD>Gdańsk</TD><TD>2</TD></TR>\r\n</TABLE>\r\n");
        // The code view shows the table without a line break after its last tag; inserting adds
        // it.
        QCOMPARE(shownCode + QStringLiteral("\r\n"), code);
        // The table takes the place of the selected text. The break that ends the file is not part
        // of the editor's text, but the saved bytes below have it again.
        QCOMPARE(content(app), QStringLiteral("<P>") + code + QStringLiteral("</P>"));

        QVERIFY(app.trigger(QStringLiteral("actFileSave")));
        QCOMPARE(MainWindowFixture::readFile(page), (QStringLiteral("<P>") + code + QStringLiteral("</P>\r\n")).toUtf8());

        // One undo has to bring the replaced text back as well as remove the table; two separate
        // steps would leave the paragraph empty here.
        app.control(0)->undo();
        QCOMPARE(content(app), QStringLiteral("<P>stary tekst</P>"));
    }

    // Anuluj leaves the document alone and the dialog as it was; opening it again (from
    // the menu this time) shows the same import text, grid, sizes and options.
    void cancelKeepsTheDocumentAndTheDialogsState()
    {
        MainWindowFixture app;
        QVERIFY(app.trigger(QStringLiteral("actFileNew")));
        app.focusDocument(0);
        app.form(0)->text().setText(QStringLiteral("abc"));
        // Setting the text may count as a change, so the flag is cleared first; only then does the
        // check after Anuluj speak for the dialog alone.
        app.form(0)->text().setModified(false);
        QDialog *first = nullptr;
        app.prompts.dialogs.push_back([&first](QDialog &dialog) {
            first = &dialog;
            auto &table = static_cast<TableDialog &>(dialog);
            importText(table)->setPlainText(QStringLiteral("a;b;c"));
            // The separator is chosen before the import, so the line splits into three cells of
            // one row.
            semicolonSeparator(table)->setChecked(true);
            importButton(table)->click();
            tableGrid(table)->setColumnWidth(1, 120);
            mergeEmptyBox(table)->setChecked(true);
            cancelButton(table)->click();
            return dialog.result();
        });
        IdleUpdates::runNow();
        QTest::keyClick(app.control(0), Qt::Key_Y, Qt::ControlModifier);
        MainWindowFixture::settle();
        QCOMPARE(content(app), QStringLiteral("abc"));
        QVERIFY(!app.document(0)->isModified());

        QStringList seen;
        app.prompts.dialogs.push_back([&](QDialog &dialog) {
            auto &table = static_cast<TableDialog &>(dialog);
            // The column comes first in text(2, 0): it is the third cell of the first row, "c".
            seen << importText(table)->toPlainText() << table.gridModel()->texts().text(2, 0).toString()
                 << QString::number(tableGrid(table)->columnWidth(1)) << (mergeEmptyBox(table)->isChecked() ? "on" : "off")
                 << (&dialog == first ? "same" : "another");
            cancelButton(table)->click();
            return dialog.result();
        });
        QMenu *tables = app.window().menuNamed(QStringLiteral("mTable"));
        QAction *item = app.window().action(QStringLiteral("htmImportTable"));
        QVERIFY(tables->actions().contains(item));
        QVERIFY(app.trigger(QStringLiteral("htmImportTable")));
        // The values are compared out here because QCOMPARE cannot return from a lambda that
        // yields int. Had the dialog not opened, the list would be empty and the test would fail.
        QCOMPARE(seen, (QStringList{"a;b;c", "c", "120", "on", "same"}));
        QCOMPARE(content(app), QStringLiteral("abc"));
    }
};

VYN_TEST_MAIN(TestInsertTable)
#include "test_inserttable.moc"
