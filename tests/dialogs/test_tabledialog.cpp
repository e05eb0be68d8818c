// The table dialog as the user meets it: its controls, the import into the grid, the grid's
// editing, resizing and moving, the number fields kept in step with the grid, the import
// field's files and clipboard, and the code page.
#include "ScriptedPrompts.h"
#include "TableDialogControls.h"
#include "TestMain.h"

#include "dialogs/Icons.h"
#include "dialogs/TableDialog.h"
#include "dialogs/CodeView.h"
#include "dialogs/NumberField.h"
#include "dialogs/TableGridModel.h"
#include "dialogs/TableGridView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace tableControls;

// Gives the visible text of a control by its kind. Buttons of every sort lose their mnemonic
// marks: the pattern drops an ampersand that no other ampersand follows, so "&Wstaw" becomes
// "Wstaw" and "a && b" becomes "a & b". For a line edit it is the content, and for an object of
// another kind an empty string, which compares equal to an empty expected caption.
QString captionOf(QObject *object)
{
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (auto *group = qobject_cast<QGroupBox *>(object))
        return group->title();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->text();
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->text();
    return QString();
}

// Asks the model, not the header view, so the labels come in the model's own order. That is the
// order on screen only while each section's logical index equals its place, which the test of
// moved sections checks separately.
QStringList headerLabels(TableDialog &dialog, Qt::Orientation orientation)
{
    TableGridModel *model = dialog.gridModel();
    const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << model->headerData(i, orientation, Qt::DisplayRole).toString();
    return labels;
}

// Takes the column first and the row second, the other way round from the model's index(row,
// column). Swapping them goes unnoticed on square designs.
QString cell(TableDialog &dialog, int column, int row)
{
    return dialog.gridModel()->texts().text(column, row).toString();
}

// Imports semicolon-separated text as the user does: text in the import field, "Średnik",
// the import button.
void import(TableDialog &dialog, const QString &text)
{
    importText(dialog)->setPlainText(text);
    semicolonSeparator(dialog)->setChecked(true);
    // The click runs the import before it returns, so callers can check the grid on the next line.
    // The semicolon stays chosen afterwards, and a later import in the same dialog can rely on
    // that.
    importButton(dialog)->click();
}

// Selects the cells from (left, top) to (right, bottom), 0-based.
void selectRange(TableDialog &dialog, int left, int top, int right, int bottom)
{
    TableGridModel *model = dialog.gridModel();
    // Model indexes take the row first, hence top before left. ClearAndSelect drops whatever was
    // selected before, so the range is the whole selection; the current cell is not set here.
    tableGrid(dialog)->selectionModel()->select(QItemSelection(model->index(top, left), model->index(bottom, right)),
                                                 QItemSelectionModel::ClearAndSelect);
}

// A double-click as the window system reports it: a click, then the double-click event.
void doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    const QPointF global = widget->mapToGlobal(QPointF(at));
    // The second press of a double-click arrives as an ordinary press and then as the double-click
    // event, so both are sent. The release names the left button as its cause but reports no
    // button as still held.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Whether a cell's in-place editor is open.
bool editing(TableGridView *grid)
{
    // In-place editors are children of the viewport. One that has just been closed can still be
    // there, hidden, until its deferred deletion, so finding a line edit is not enough and its
    // visibility decides.
    const QList<QLineEdit *> editors = grid->viewport()->findChildren<QLineEdit *>();
    return std::any_of(editors.begin(), editors.end(), [](QLineEdit *editor) { return editor->isVisible(); });
}

// The point is in the viewport's coordinates, so mouse events made from it must go to
// grid->viewport() and not to the grid itself.
QPoint cellCentre(TableDialog &dialog, int column, int row)
{
    return tableGrid(dialog)->visualRect(dialog.gridModel()->index(row, column)).center();
}

// Keys as the keyboard gives them: to the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus is looked up at each call, so a key pressed after an editor has closed goes to
    // whatever took the focus back. The window has to be active for this, which showWithDesign()
    // sees to.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Sends one character at a time and looks up the focus before each. With "xy" on a grid cell, "x"
// goes to the grid and opens the editor, and "y" goes to that editor; looking the focus up once
// would send both to the grid.
void type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// The dialog shown and active, holding the 2 x 2 design a, b / c, d, its grid focused on
// the first cell.
void showWithDesign(TableDialog &dialog)
{
    dialog.show();
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling test function still carries on with its next line.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    import(dialog, QStringLiteral("a;b\nc;d"));
    tableGrid(dialog)->setFocus();
    tableGrid(dialog)->setCurrentIndex(dialog.gridModel()->index(0, 0));
    // The focus may be granted a little later than it is asked for, and press() and type() depend
    // on it, so the helper waits before handing over.
    QVERIFY(QTest::qWaitFor([&]() { return tableGrid(dialog)->hasFocus(); }));
}

} // namespace

// Each test builds its own dialog, so no grid, field or page state passes from one to the next. Qt
// Test runs a slot once for every row its "_data" partner adds. Where a test expects file, input
// or message prompts, ScriptedPrompts answers and records them; answers are queued before the
// control is used, because the dialog asks during the click itself.
class TestTableDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the theme is in place before any dialog is
    // built; controls() requires every tool button it looks at to have an icon.
    void initTestCase() { setUpIconTheme(); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // The object name serves twice, as the row's tag in the test output and as the key for
        // finding the control. Captions and hints hold Polish letters and are therefore read as
        // UTF-8. A hint left out means the tooltip must be empty.
        auto row = [](const char *name, const char *caption, const char *hint = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << QString::fromUtf8(hint);
        };
        row("pasteButton", "Wklej dane", "Wklej dane ze schowka systemowego");
        row("loadButton", "Wczytaj dane", "Wczytaj dane z pliku tekstowego");
        row("saveButton", "Zapisz dane", "Zapisz dane w pliku tekstowym");
        // An empty caption together with a hint describes a button that shows only its icon.
        row("clearImportButton", "", "Wyczyść pole importu");
        row("separatorGroup", "Rodzaj separatora");
        row("tabSeparator", "Tabulator");
        row("semicolonSeparator", "Średnik");
        row("commaSeparator", "Przecinek");
        row("otherSeparator", "Inny");
        row("importButton", "", "Importuj dane do projektu tabeli");
        row("reverseColumnsButton", "", "Odwróć kolejność kolumn");
        row("reverseRowsButton", "", "Odwróć kolejność wierszy");
        row("transposeButton", "", "Transponuj tabelę");
        row("clearTableButton", "", "Wyczyść zawartość tabeli");
        row("rowLinesBox", "Każdy wiersz w osobnej linii");
        row("cellLinesBox", "Każda komórka w osobnej linii");
        row("trimSpacesBox", "Usuwaj zbędne spacje podczas importu do projektu tabeli");
        row("useSizesBox", "Użyj szerokości kolumn/wysokości wierszy przy wstawianiu");
        row("fillEmptyBox", "Wypełnij puste komórki");
        row("mergeEmptyBox", "Połącz puste komórki");
        // For a line edit captionOf() gives the content, so this row checks the filler a new
        // dialog starts with.
        row("fillerField", "&nbsp;");
        row("insertButton", "Wstaw tabelę");
        row("cancelButton", "Anuluj");
        row("setWidthAction", "Ustaw szerokość...");
        row("setHeightAction", "Ustaw wysokość...");
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TableDialog dialog;
        // Searches for a plain QObject because the table lists actions as well as widgets. A
        // renamed control fails here with its name in the message.
        QObject *control = dialog.findChild<QObject *>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(captionOf(control), caption);
        // Actions are not widgets, so for the two menu entries the check ends with the caption.
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            QCOMPARE(widget->toolTip(), hint);
            // A button that shows only an icon is named by its hint for screen readers.
            if (auto *button = qobject_cast<QToolButton *>(widget)) {
                QCOMPARE(button->accessibleName(), hint);
                QVERIFY(!button->icon().isNull());
            }
        }
    }

    void layoutAndDefaults()
    {
        TableDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Definiowanie i import tabeli"));
        QCOMPARE(dialog.size(), QSize(750, 695));
        QCOMPARE(dialog.minimumSize(), QSize(700, 500));
        QVERIFY(dialog.findChild<QSplitter *>(QStringLiteral("splitter")));
        QCOMPARE(tabs(dialog)->count(), 2);
        QCOMPARE(tabs(dialog)->tabText(0), QStringLiteral("Projekt tabeli"));
        QCOMPARE(tabs(dialog)->tabText(1), QStringLiteral("Kod HTML tabeli"));
        QCOMPARE(tabs(dialog)->currentWidget(), designTab(dialog));
        QVERIFY(tabSeparator(dialog)->isChecked());
        QVERIFY(trimSpacesBox(dialog)->isChecked());
        QVERIFY(!fillerField(dialog)->isEnabled());
        // One row for each number field: its label, its range and its starting value. The loop
        // below checks them all in the same way.
        const struct {
            NumberField *field;
            const char *label;
            int minimum, maximum, value;
        } fields[] = {{columnsField(dialog), "Kolumny", 1, 32000, 1},
                      {rowsField(dialog), "Wiersze", 1, 32000, 1},
                      {borderField(dialog), "Ramka", 0, 100, 1},
                      {spacingField(dialog), "Odstępy między komórkami", 0, 100, 0},
                      {paddingField(dialog), "Marginesy komórek", 0, 100, 0}};
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        for (const auto &field : fields) {
            QCOMPARE(field.field->minimum(), field.minimum);
            QCOMPARE(field.field->maximum(), field.maximum);
            QCOMPARE(field.field->value(), field.value);
            // The label is found through its buddy, not by its text. This proves that the label
            // belongs to the field, so that its mnemonic, if it has one, leads there.
            const auto label = std::find_if(labels.begin(), labels.end(), [&](QLabel *l) { return l->buddy() == field.field; });
            QVERIFY(label != labels.end());
            QCOMPARE((*label)->text(), QString::fromUtf8(field.label));
        }
        QVERIFY(QFontInfo(importText(dialog)->font()).fixedPitch());
        QCOMPARE(importText(dialog)->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Tab has to stay a character in this field, since tab-separated data can be typed into
        // it; selectAllKeysInBothTextFields() presses the key itself.
        QVERIFY(!importText(dialog)->tabChangesFocus());
        QVERIFY(QFontInfo(codeView(dialog)->font()).fixedPitch());
        QCOMPARE(codeView(dialog)->wrapMode(), QsciScintilla::WrapNone);
        dialog.show();
        // A label is the place counted from 1 and then the size in brackets: "1 (64)" is the first
        // column, 64 wide, and "1 (20)" the first row, 20 high.
        QCOMPARE(headerLabels(dialog, Qt::Horizontal), QStringList{"1 (64)"});
        QCOMPARE(headerLabels(dialog, Qt::Vertical), QStringList{"1 (20)"});
    }

    void importFillsTheGridAndTheCounts()
    {
        TableDialog dialog;
        dialog.show();
        // Tab-separated, the separator chosen at first.
        importText(dialog)->setPlainText(QStringLiteral("x\ty\tz\n1\t2"));
        importButton(dialog)->click();
        // The longest line sets the width. The first line has three cells and the second only two,
        // so the grid is 3 by 2 and the cell missing from the second line is empty.
        QCOMPARE(dialog.gridModel()->columnCount(), 3);
        QCOMPARE(dialog.gridModel()->rowCount(), 2);
        QCOMPARE(cell(dialog, 2, 0), QStringLiteral("z"));
        QCOMPARE(cell(dialog, 2, 1), QString());
        QCOMPARE(headerLabels(dialog, Qt::Horizontal), (QStringList{"1 (64)", "2 (64)", "3 (64)"}));
        QCOMPARE(headerLabels(dialog, Qt::Vertical), (QStringList{"1 (20)", "2 (20)"}));
        QCOMPARE(columnsField(dialog)->value(), 3);
        QCOMPARE(rowsField(dialog)->value(), 2);
    }

    // The grid shrinks to one cell first: no old text survives and the rows and columns
    // after the first come back at their default sizes.
    void importStartsFromAnEmptyGrid()
    {
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b;c\nd;e;f\ng;h;i"));
        // Two different widths, neither of them the default 64, tell apart a column that kept its
        // size from one that was reset. After the second import the first column still has 90,
        // while the 91 of the second must be gone.
        tableGrid(dialog)->setColumnWidth(0, 90);
        tableGrid(dialog)->setColumnWidth(1, 91);
        rowsField(dialog)->setValue(1); // rows 2 and 3 hidden, not yet forgotten
        import(dialog, QStringLiteral("1;2"));
        // Growing back to 3 by 3 brings into view any text still remembered from the first import.
        // Checking only the 2 by 1 result of the second import would not reveal it.
        rowsField(dialog)->setValue(3);
        columnsField(dialog)->setValue(3);
        // Expected are "1" and "2" in the first two cells of the first row and nothing in the
        // other seven.
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                QCOMPARE(cell(dialog, column, row), row == 0 && column < 2 ? QString::number(column + 1) : QString());
        QCOMPARE(headerLabels(dialog, Qt::Horizontal), (QStringList{"1 (90)", "2 (64)", "3 (64)"}));

        import(dialog, QString());
        // Importing empty text leaves one empty cell, not an empty grid; one is also the smallest
        // value the count fields allow.
        QCOMPARE(dialog.gridModel()->columnCount(), 1);
        QCOMPARE(dialog.gridModel()->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, 0), QString());
    }

    void separatorChoice_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        // Only the chosen separator splits, so the semicolon stays in the second cell, while
        // trimming takes away the space after the tab.
        QTest::newRow("Tabulator") << "tabSeparator" << "" << true << "a\t b;c" << QStringList{"a", "b;c"};
        // The separator is matched as a whole string. Were each bar a separator of its own, "a||b"
        // would give three cells with an empty one in the middle.
        QTest::newRow("Inny, two bars") << "otherSeparator" << "||" << true << "a||b" << QStringList{"a", "b"};
        // An empty separator splits nothing, and the whole line becomes one cell.
        QTest::newRow("Inny, empty") << "otherSeparator" << "" << true << "a||b" << QStringList{"a||b"};
        QTest::newRow("Średnik, trimmed") << "semicolonSeparator" << "" << true << " a ; b " << QStringList{"a", "b"};
        QTest::newRow("Średnik, kept") << "semicolonSeparator" << "" << false << " a ; b " << QStringList{" a ", " b "};
        // A decimal comma gets no special treatment: "1,5;2" is cut after the 1.
        QTest::newRow("Przecinek") << "commaSeparator" << "" << true << "1,5;2" << QStringList{"1", "5;2"};
    }
    void separatorChoice()
    {
        QFETCH(QString, radio);
        QFETCH(QString, other);
        QFETCH(bool, trim);
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        TableDialog dialog;
        dialog.findChild<QRadioButton *>(radio)->setChecked(true);
        otherSeparatorField(dialog)->setText(other);
        trimSpacesBox(dialog)->setChecked(trim);
        importText(dialog)->setPlainText(line);
        importButton(dialog)->click();
        QStringList imported;
        // Collects as many cells as the grid has columns, so a surplus or missing column fails the
        // comparison as surely as a wrong text does.
        for (int column = 0; column < dialog.gridModel()->columnCount(); ++column)
            imported << cell(dialog, column, 0);
        QCOMPARE(imported, cells);
    }

    void otherSeparatorFieldAndItsRadio()
    {
        TableDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        otherSeparatorField(dialog)->setText(QStringLiteral("||"));
        // Choosing "Inny" takes the keyboard to the separator, all of it selected.
        otherSeparator(dialog)->click();
        QVERIFY(QTest::qWaitFor([&]() { return otherSeparatorField(dialog)->hasFocus(); }));
        QCOMPARE(otherSeparatorField(dialog)->selectedText(), QStringLiteral("||"));
        // Entering the separator field chooses "Inny".
        semicolonSeparator(dialog)->setChecked(true);
        // The separator field still has the focus from the step above, and choosing a radio button
        // from code does not move it. Without leaving the field first, setting the focus there
        // again would be no entry and would not choose "Inny".
        importText(dialog)->setFocus();
        QVERIFY(QTest::qWaitFor([&]() { return importText(dialog)->hasFocus(); }));
        otherSeparatorField(dialog)->setFocus();
        QVERIFY(QTest::qWaitFor([&]() { return otherSeparatorField(dialog)->hasFocus(); }));
        QVERIFY(otherSeparator(dialog)->isChecked());
    }

    void fillerFieldFollowsItsCheckBox()
    {
        TableDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        fillEmptyBox(dialog)->click();
        QVERIFY(fillerField(dialog)->isEnabled());
        // Ticking the box both enables the field and moves the keyboard into it with the old
        // filler selected, so that typing replaces it.
        QVERIFY(QTest::qWaitFor([&]() { return fillerField(dialog)->hasFocus(); }));
        QCOMPARE(fillerField(dialog)->selectedText(), QStringLiteral("&nbsp;"));
        fillEmptyBox(dialog)->click();
        QVERIFY(!fillerField(dialog)->isEnabled());
    }

    void countFieldsAndGridInStep()
    {
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b\nc;d"));
        // Typing a count resizes the grid at once; new rows go after the last one.
        rowsField(dialog)->selectAll();
        // The digits arrive one by one, so the field reads 1 before it reads 12. The second row is
        // taken away and brought back on the way, and the "d" checked below is there only because
        // texts of removed rows are remembered.
        QTest::keyClicks(rowsField(dialog), QStringLiteral("12"));
        QCOMPARE(dialog.gridModel()->rowCount(), 12);
        QCOMPARE(headerLabels(dialog, Qt::Vertical).last(), QStringLiteral("12 (20)"));
        QCOMPARE(cell(dialog, 1, 1), QStringLiteral("d"));
        // An emptied count is 1, shown as such on leaving the field.
        rowsField(dialog)->selectAll();
        // Backspace removes the selected digits and leaves the field empty. The grid goes to one
        // row at once, although the field does not show a number yet.
        QTest::keyClick(rowsField(dialog), Qt::Key_Backspace);
        QCOMPARE(dialog.gridModel()->rowCount(), 1);
        // The event is sent directly to the field, so the test does not depend on the window being
        // active.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(rowsField(dialog), &leave);
        QCOMPARE(rowsField(dialog)->text(), QStringLiteral("1"));
        // Texts of rows taken away come back when the count goes up again.
        rowsField(dialog)->setValue(2);
        QCOMPARE(cell(dialog, 1, 1), QStringLiteral("d"));
        columnsField(dialog)->setValue(4);
        QCOMPARE(dialog.gridModel()->columnCount(), 4);
        // Operations that change the grid's size write the counts back.
        transposeButton(dialog)->click();
        // The grid was 4 columns by 2 rows before transposing, so the fields must now show 2 and
        // 4.
        QCOMPARE(columnsField(dialog)->value(), 2);
        QCOMPARE(rowsField(dialog)->value(), 4);
    }

    void reversingAndTransposing()
    {
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b;c"));
        tableGrid(dialog)->setColumnWidth(0, 100);
        reverseColumnsButton(dialog)->click();
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("c"));
        QCOMPARE(cell(dialog, 2, 0), QStringLiteral("a"));
        // Only texts move; the sizes stay where they are.
        QCOMPARE(tableGrid(dialog)->columnWidth(0), 100);
        reverseColumnsButton(dialog)->click();
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("a"));
        transposeButton(dialog)->click();
        // The single row of three becomes a single column of three: "c" goes from column 2, row 0
        // to column 0, row 2.
        QCOMPARE(dialog.gridModel()->columnCount(), 1);
        QCOMPARE(dialog.gridModel()->rowCount(), 3);
        QCOMPARE(cell(dialog, 0, 2), QStringLiteral("c"));
        reverseRowsButton(dialog)->click();
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("c"));
        clearTableButton(dialog)->click();
        QCOMPARE(cell(dialog, 0, 0), QString());
        // Clearing empties the texts and keeps the size, unlike an import of empty text, which
        // shrinks the grid to one cell.
        QCOMPARE(dialog.gridModel()->rowCount(), 3);
    }

    void contextMenuSetsSizesOfTheSelection_data()
    {
        QTest::addColumn<bool>("columns");
        // The optional string is what the scripted input prompt returns. No value stands for a
        // cancelled prompt, which is not the same as an empty text.
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<int>("expected"); // -1: nothing changes
        QTest::newRow("width 100") << true << std::optional<QString>(QStringLiteral("100")) << 100;
        QTest::newRow("width: letters") << true << std::optional<QString>(QStringLiteral("sto")) << -1;
        QTest::newRow("width: -1") << true << std::optional<QString>(QStringLiteral("-1")) << -1;
        QTest::newRow("width: cancelled") << true << std::optional<QString>() << -1;
        // Spaces around the number are accepted, whereas any other character in it, as in "3x"
        // below, makes the whole input count for nothing.
        QTest::newRow("height 33") << false << std::optional<QString>(QStringLiteral(" 33 ")) << 33;
        QTest::newRow("height: letters") << false << std::optional<QString>(QStringLiteral("3x")) << -1;
    }
    void contextMenuSetsSizesOfTheSelection()
    {
        QFETCH(bool, columns);
        QFETCH(std::optional<QString>, typed);
        QFETCH(int, expected);
        // Declared before the dialog and therefore destroyed after it, so the scripted answers are
        // there for as long as the dialog can ask.
        ScriptedPrompts prompts;
        TableDialog dialog;
        dialog.show();
        // Five columns and five rows leave one unselected at each end, which shows that the new
        // size does not spill over to the neighbours.
        columnsField(dialog)->setValue(5);
        rowsField(dialog)->setValue(5);
        // Columns (rows) 2 to 4, as the user selects them.
        if (columns)
            selectRange(dialog, 1, 2, 3, 3);
        else
            selectRange(dialog, 2, 1, 3, 3);
        // The selections above cover only some cells of each column or row. The size still applies
        // to whole columns or rows, and to all of those the selection touches.
        prompts.inputs.push_back(typed);
        (columns ? setWidthAction(dialog) : setHeightAction(dialog))->trigger();
        // A prompt is recorded as its title, its question and the value it offers. The offered
        // value, 64 or 20, equals the size the selected columns or rows still have.
        QCOMPARE(prompts.askedTexts,
                 QStringList{columns ? QStringLiteral("Wpisz wartość|Podaj nową szerokość kolumn(y):|64")
                                     : QStringLiteral("Wpisz wartość|Podaj nową wysokość wierszy (wiersza):|20")});
        const QStringList labels = headerLabels(dialog, columns ? Qt::Horizontal : Qt::Vertical);
        const int unchanged = columns ? 64 : 20;
        // A rejected or cancelled input must leave all five labels alike. With 100 typed the
        // widths read 64, 100, 100, 100, 64.
        const int size = expected == -1 ? unchanged : expected;
        QCOMPARE(labels, (QStringList{QStringLiteral("1 (%1)").arg(unchanged), QStringLiteral("2 (%1)").arg(size),
                                      QStringLiteral("3 (%1)").arg(size), QStringLiteral("4 (%1)").arg(size),
                                      QStringLiteral("5 (%1)").arg(unchanged)}));
    }

    // Thousands of rows get their height in one pass: the headers are relabelled once.
    void settingTheHeightOfManyRows()
    {
        ScriptedPrompts prompts;
        TableDialog dialog;
        dialog.show();
        constexpr int rows = 3000;
        rowsField(dialog)->setValue(rows);
        // Rows are 0-based here, so this selects 2999 of the 3000 and leaves the last one out as
        // the row that must keep its height.
        selectRange(dialog, 0, 0, 0, rows - 2);
        // The spy is made after the grid has grown and the cells are selected, so it counts only
        // the signals that setting the height sends out.
        QSignalSpy relabelled(dialog.gridModel(), &TableGridModel::headerDataChanged);
        prompts.inputs.push_back(QStringLiteral("33"));
        setHeightAction(dialog)->trigger();
        // Relabelling row by row would give 2999 signals. The bound of two leaves some room
        // without letting the cost grow with the number of rows.
        QVERIFY2(relabelled.count() <= 2, qPrintable(QString::number(relabelled.count())));
        const QList<int> heights = tableGrid(dialog)->rowHeights();
        QCOMPARE(heights.count(33), rows - 1);
        QCOMPARE(heights.last(), 20);
        const QStringList labels = headerLabels(dialog, Qt::Vertical);
        QCOMPARE(labels.at(rows - 2), QStringLiteral("%1 (33)").arg(rows - 1));
        QCOMPARE(labels.last(), QStringLiteral("%1 (20)").arg(rows));
    }

    // Dragging a row or column by its header takes its texts and size along; the headers
    // are numbered by place again.
    void movedSectionsKeepTheirCellsAndSize()
    {
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b;c\nd;e;f"));
        tableGrid(dialog)->setColumnWidth(0, 90);
        QHeaderView *columns = tableGrid(dialog)->horizontalHeader();
        // Moves the section at place 0 to place 2: the first row goes from a, b, c to b, c, a, the
        // second from d, e, f to e, f, d, and the widths from 90, 64, 64 to 64, 64, 90.
        columns->moveSection(0, 2);
        QCOMPARE(cell(dialog, 2, 0), QStringLiteral("a"));
        QCOMPARE(cell(dialog, 0, 1), QStringLiteral("e"));
        QCOMPARE(headerLabels(dialog, Qt::Horizontal), (QStringList{"1 (64)", "2 (64)", "3 (90)"}));
        // The header's own reordering is undone once the texts have been moved in the model. If it
        // were left in place, the column seen on screen and the column number used for cells and
        // code would no longer agree.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(columns->logicalIndex(i), i);
        tableGrid(dialog)->setRowHeight(1, 40);
        // Moves the second row, by now e, f, d, above the first. Its height of 40 goes with it,
        // and the generated code below must list it in this order.
        tableGrid(dialog)->verticalHeader()->moveSection(1, 0);
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("e"));
        QCOMPARE(headerLabels(dialog, Qt::Vertical), (QStringList{"1 (40)", "2 (20)"}));
        // The code follows the new order.
        tabs(dialog)->setCurrentIndex(1);
        QVERIFY(codeView(dialog)->code().contains(QStringLiteral("<TD>e</TD><TD>f</TD><TD>d</TD>")));
    }

    // A grid can be 32,000 by 32,000 cells, which costs nothing while they are empty; moving
    // texts across all of them or making their code is refused with a message.
    void hugeGridsAreRefusedWithAMessage()
    {
        ScriptedPrompts prompts;
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b"));
        // Growing the grid is allowed at any size the fields accept. With 100 rows this makes
        // 32000 × 100 = 3,200,000 cells, the number the messages must quote.
        columnsField(dialog)->setValue(32000);
        rowsField(dialog)->setValue(100);
        reverseColumnsButton(dialog)->click();
        transposeButton(dialog)->click();
        // A refused move must also be taken back in the header, which has already moved the
        // section by then; the logical index checked below shows that the first column is in its
        // place again.
        tableGrid(dialog)->horizontalHeader()->moveSection(0, 5);
        insertButton(dialog)->click();
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("a"));
        QCOMPARE(cell(dialog, 1, 0), QStringLiteral("b"));
        QCOMPARE(tableGrid(dialog)->horizontalHeader()->logicalIndex(0), 0);
        QCOMPARE(dialog.gridModel()->columnCount(), 32000);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
        // Four operations were tried, reversing, transposing, moving and inserting, and each is
        // answered by exactly one message.
        QCOMPARE(prompts.toldTexts.size(), 4);
        // The number is formatted by the current locale, digit grouping included, so the expected
        // text is built the same way and not written out.
        for (const QString &told : std::as_const(prompts.toldTexts))
            QVERIFY2(told.startsWith(QStringLiteral("Uwaga|Tabela ma %1 komórek").arg(QLocale().toString(3200000))),
                     qPrintable(told));
        // Within the limit the same operations work.
        rowsField(dialog)->setValue(2);
        // Two rows bring the grid down to 64,000 cells. Reversing then carries "a" from the first
        // column to the last, index 31999, and the message count checked at the end stays at four.
        reverseColumnsButton(dialog)->click();
        QCOMPARE(cell(dialog, 31999, 0), QStringLiteral("a"));
        insertButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.toldTexts.size(), 4);
    }

    // The grid is kept as a sheet: typing edits the current cell, Enter keeps the text and
    // goes down, Tab goes right; a double-click edits too. None of it inserts the table.
    void gridEditsAsASheet()
    {
        TableDialog dialog;
        showWithDesign(dialog);
        TableGridView *grid = tableGrid(dialog);
        // Typing on a cell replaces its text: the result is "xy", not "axy". No key is needed to
        // open the editor first.
        type(QStringLiteral("xy"));
        QVERIFY(editing(grid));
        press(Qt::Key_Return);
        QVERIFY(!editing(grid));
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("xy"));
        // index() takes the row first, so this is the second row of the first column: Enter kept
        // the text and moved down.
        QCOMPARE(grid->currentIndex(), dialog.gridModel()->index(1, 0));
        type(QStringLiteral("Laka"));
        press(Qt::Key_Tab);
        QCOMPARE(cell(dialog, 0, 1), QStringLiteral("Laka"));
        // Tab ends on the neighbour to the right without opening its editor, as the next check
        // shows.
        QCOMPARE(grid->currentIndex(), dialog.gridModel()->index(1, 1));
        QVERIFY(!editing(grid));
        // Enter on a cell not being edited goes down as well (here the last row: it stays).
        grid->setCurrentIndex(dialog.gridModel()->index(0, 1));
        // The keypad's Enter is a different key from Return, so both are pressed, each on a cell
        // that is not being edited.
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(grid->currentIndex(), dialog.gridModel()->index(1, 1));
        press(Qt::Key_Return);
        QCOMPARE(grid->currentIndex(), dialog.gridModel()->index(1, 1));

        doubleClick(grid->viewport(), cellCentre(dialog, 1, 0));
        QVERIFY(editing(grid));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // A double-click opens the editor on the existing text, so "b" is selected first for "z"
        // to replace it.
        editor->selectAll();
        type(QStringLiteral("z"));
        press(Qt::Key_Return);
        QCOMPARE(cell(dialog, 1, 0), QStringLiteral("z"));
        QCOMPARE(cell(dialog, 1, 1), QStringLiteral("d"));
        QVERIFY(dialog.isVisible());
        // A dialog that was rejected also has the result 0, so this shows only that it was not
        // accepted; the visibility check above shows that it was not closed.
        QCOMPARE(dialog.result(), 0);
    }

    // Enter confirms the field it is typed in and nothing more.
    void enterConfirmsOnlyItsField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("grid cell") << "tableGrid";
        QTest::newRow("Wiersze") << "rowsField";
        QTest::newRow("Kolumny") << "columnsField";
        QTest::newRow("Ramka") << "borderField";
        QTest::newRow("Inny separator") << "otherSeparatorField";
        QTest::newRow("filler") << "fillerField";
    }
    void enterConfirmsOnlyItsField()
    {
        QFETCH(QString, field);
        TableDialog dialog;
        // The filler field is disabled until this box is ticked, and a disabled widget cannot take
        // the focus the test waits for.
        fillEmptyBox(dialog)->setChecked(true);
        showWithDesign(dialog);
        auto *widget = dialog.findChild<QWidget *>(field);
        widget->setFocus();
        QVERIFY(QTest::qWaitFor([&]() { return widget->hasFocus(); }));
        // Selecting the old content makes the typed "3" replace it instead of being added to it.
        // The grid needs no such step, since typing on a cell starts afresh.
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->selectAll();
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->selectAll();
        type(QStringLiteral("3"));
        press(Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        // Number fields are read as spin boxes, the two text fields as line edits, and what
        // remains is the grid, where Enter must have put the text into the first cell.
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            QCOMPARE(spin->value(), 3);
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            QCOMPARE(line->text(), QStringLiteral("3"));
        else
            QCOMPARE(cell(dialog, 0, 0), QStringLiteral("3"));
        if (field == QStringLiteral("rowsField"))
            QCOMPARE(dialog.gridModel()->rowCount(), 3);
        // The import in showWithDesign() had chosen the semicolon, so "Inny" can be chosen here
        // only because the keyboard entered the separator field.
        if (field == QStringLiteral("otherSeparatorField"))
            QVERIFY(otherSeparator(dialog)->isChecked());
    }

    // "Wstaw tabelę" inserts the table, by a click, its mnemonic or Ctrl+Enter, with the
    // text of a cell still being typed.
    void insertingTakesTheCellBeingTyped_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Key 0 stands for the mouse click, which needs no key or modifiers.
        QTest::newRow("click") << 0 << 0;
        QTest::newRow("Alt+W") << int(Qt::Key_W) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier);
    }
    void insertingTakesTheCellBeingTyped()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TableDialog dialog;
        showWithDesign(dialog);
        // Made before the key or click, so an acceptance that happens at once is counted too. The
        // wait below then applies only to one that comes later.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // No Enter follows: the editor is still open when the table is inserted, and "xy" has to
        // reach the code in place of "a".
        type(QStringLiteral("xy"));
        QVERIFY(editing(tableGrid(dialog)));
        if (key == 0)
            QTest::mouseClick(insertButton(dialog), Qt::LeftButton);
        else
            press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The mnemonic clicks the button after a moment, as the button shows itself pressed.
        QVERIFY(accepted.count() == 1 || accepted.wait());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(dialog.tableCode().contains(QStringLiteral("<TR><TD>xy</TD><TD>b</TD></TR>")), qPrintable(dialog.tableCode()));
    }

    void selectAllKeysInBothTextFields()
    {
        TableDialog dialog;
        importText(dialog)->setPlainText(QStringLiteral("pierwsza\ndruga"));
        // Ctrl+Shift+A comes first, while nothing is selected yet. After Ctrl+A the selection
        // would already be there and the check would say nothing.
        QTest::keyClick(importText(dialog), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!importText(dialog)->textCursor().hasSelection());
        QTest::keyClick(importText(dialog), Qt::Key_A, Qt::ControlModifier);
        // Qt's text cursor gives a line break inside a selection as the paragraph separator U+2029
        // and not as a newline.
        QCOMPARE(importText(dialog)->textCursor().selectedText(), QStringLiteral("pierwsza\u2029druga"));

        // The keyboard gives a control character as the text of Ctrl+A, with or without Shift.
        codeView(dialog)->setCode(QStringLiteral("pierwsza\r\ndruga"));
        const QString ctrlA(QChar(1));
        QTest::sendKeyEvent(QTest::Click, codeView(dialog), Qt::Key_A, ctrlA, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!codeView(dialog)->hasSelectedText());
        QTest::sendKeyEvent(QTest::Click, codeView(dialog), Qt::Key_A, ctrlA, Qt::ControlModifier);
        QCOMPARE(codeView(dialog)->selectedText(), QStringLiteral("pierwsza\r\ndruga"));
        // Tab types a tab in both.
        importText(dialog)->moveCursor(QTextCursor::End);
        // Line and column count from 0: this is the second line, after the five letters of
        // "druga", so the tab lands at the very end as it does in the import field.
        codeView(dialog)->setCursorPosition(1, 5);
        QTest::keyClick(importText(dialog), Qt::Key_Tab);
        QTest::keyClick(codeView(dialog), Qt::Key_Tab);
        QCOMPARE(importText(dialog)->toPlainText(), QStringLiteral("pierwsza\ndruga\t"));
        QCOMPARE(codeView(dialog)->code(), QStringLiteral("pierwsza\r\ndruga\t"));
    }

    void pastingAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("after");
        // NoButton means that no question is expected, since an empty field has nothing to lose.
        QTest::newRow("empty field: no question") << "" << QMessageBox::NoButton << "1;2";
        QTest::newRow("Tak replaces") << "ab" << QMessageBox::Yes << "1;2";
        QTest::newRow("Nie inserts at the caret") << "ab" << QMessageBox::No << "a1;2b";
    }
    void pastingAsksBeforeReplacing()
    {
        QFETCH(QString, before);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, after);
        ScriptedPrompts prompts;
        TableDialog dialog;
        QApplication::clipboard()->setText(QStringLiteral("1;2"));
        importText(dialog)->setPlainText(before);
        QTextCursor caret = importText(dialog)->textCursor();
        // Puts the caret between "a" and "b", so that inserting gives "a1;2b". In the empty field
        // the smaller value, 0, is the only position there is.
        caret.setPosition(qMin<int>(1, before.size()));
        importText(dialog)->setTextCursor(caret);
        // An answer is queued only where a question is expected, and a prompt that was not
        // foreseen shows up in the check at the end.
        if (answer != QMessageBox::NoButton)
            prompts.answers.push_back(answer);
        pasteButton(dialog)->click();
        QCOMPARE(importText(dialog)->toPlainText(), after);
        QCOMPARE(prompts.askedTexts, answer == QMessageBox::NoButton
                                         ? QStringList()
                                         : QStringList{QStringLiteral("Wklejanie|Zastąpić istniejącą zawartość?")});
        QVERIFY(prompts.unexpected.isEmpty());
    }

    void clearButtonEmptiesTheImportField()
    {
        TableDialog dialog;
        importText(dialog)->setPlainText(QStringLiteral("a;b"));
        clearImportButton(dialog)->click();
        QVERIFY(importText(dialog)->toPlainText().isEmpty());
    }

    void loadingAndSavingTheImportField()
    {
        ScriptedPrompts prompts;
        QTemporaryDir folder;
        TableDialog dialog;
        const QString source = folder.filePath(QStringLiteral("dane.csv"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A hex escape in C++ runs on for as long as hex digits follow. The "d" and the digits 234
        // are therefore written as escapes too; written plainly, they would be read as part of the
        // escape before them. The "s" is not a hex digit and can stand as it is.
        file.write("Gda\xF1sk;\xA3\xF3\x64\x9F\r\n1\xA0\x32\x33\x34;5\r\n"); // Windows-1250, a no-break space
        file.close();
        prompts.openNames.push_back(source);
        loadButton(dialog)->click();
        // Only the first line is compared here. toPlainText() gives a no-break space as a plain
        // one, so the second line is checked below, in the bytes of the saved file.
        QCOMPARE(importText(dialog)->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Gdańsk;Łódź"));
        QCOMPARE(prompts.openRequests.size(), 1);
        QCOMPARE(qtFilterList(prompts.openRequests[0].filter), QStringList{"Wszystkie pliki (*)"});

        const QString target = folder.filePath(QStringLiteral("kopia.txt"));
        prompts.saveNames.push_back(target);
        saveButton(dialog)->click();
        QCOMPARE(prompts.saveRequests[0].defaultSuffix, QStringLiteral("txt"));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Whatever the code page of the loaded file, the saved one is UTF-8 without a byte order
        // mark, with CR LF line ends and the no-break space kept.
        QCOMPARE(saved.readAll(), QByteArray("Gdańsk;Łódź\r\n1\u00a0234;5\r\n"));
        QVERIFY(prompts.toldTexts.isEmpty());
    }

    // "Wczytaj dane" reads the code page of the file as it is, whatever it is.
    void loadingReadsEveryEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // All five rows hold the same text in different bytes, so the test compares them with one
        // expected result. The first two differ only in the letters that the two code pages place
        // differently.
        QTest::newRow("ISO-8859-2") << QByteArray("\xA3\xF3\x64\xBC;\xB1\xB6\xA6\r\n");
        QTest::newRow("Windows-1250") << QByteArray("\xA3\xF3\x64\x9F;\xB9\x9C\x8C\r\n");
        QTest::newRow("UTF-8") << QByteArray("Łódź;ąśŚ\r\n");
        // The length is given because the data contains zero bytes, at which a plain C string
        // would end. It is 2 bytes of byte order mark and 10 characters of 2 bytes each, 22 in
        // all; the next row counts the same.
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\x41\x01\xF3\x00\x64\x00\x7A\x01;\x00"
                                                 "\x05\x01\x5B\x01\x5A\x01\r\x00\n\x00", 22);
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\x01\x41\x00\xF3\x00\x64\x01\x7A\x00;"
                                                 "\x01\x05\x01\x5B\x01\x5A\x00\r\x00\n", 22);
    }
    void loadingReadsEveryEncoding()
    {
        QFETCH(QByteArray, bytes);
        ScriptedPrompts prompts;
        QTemporaryDir folder;
        TableDialog dialog;
        const QString source = folder.filePath(QStringLiteral("dane.csv"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        prompts.openNames.push_back(source);
        loadButton(dialog)->click();
        QVERIFY(prompts.toldTexts.isEmpty());
        // CR LF in the file becomes a single newline in the field, and the byte order mark of the
        // UTF-16 rows leaves no character behind.
        QCOMPARE(importText(dialog)->toPlainText(), QStringLiteral("Łódź;ąśŚ\n"));
        semicolonSeparator(dialog)->setChecked(true);
        importButton(dialog)->click();
        QCOMPARE(cell(dialog, 0, 0), QStringLiteral("Łódź"));
        QCOMPARE(cell(dialog, 1, 0), QStringLiteral("ąśŚ"));
    }

    void fileFaultsAreReportedAndKeepTheField()
    {
        ScriptedPrompts prompts;
        QTemporaryDir folder;
        TableDialog dialog;
        importText(dialog)->setPlainText(QStringLiteral("zostaje"));
        const QString missing = folder.filePath(QStringLiteral("brak.csv"));
        prompts.openNames.push_back(missing);
        loadButton(dialog)->click();
        QCOMPARE(importText(dialog)->toPlainText(), QStringLiteral("zostaje"));
        QCOMPARE(prompts.toldTexts.size(), 1);
        QVERIFY(prompts.toldTexts[0].startsWith(QStringLiteral("Błąd odczytu|Nie udało się wczytać wskazanego pliku!")));
        QVERIFY(prompts.toldTexts[0].contains(missing));

        // The folder "brak" does not exist inside the temporary one, so the file cannot be created
        // there.
        const QString unwritable = folder.filePath(QStringLiteral("brak/dane.txt"));
        prompts.saveNames.push_back(unwritable);
        saveButton(dialog)->click();
        QCOMPARE(prompts.toldTexts.size(), 2);
        QVERIFY(prompts.toldTexts[1].startsWith(QStringLiteral("Błąd zapisu|Nie udało się poprawnie zapisać pliku!")));
        QVERIFY(prompts.toldTexts[1].contains(unwritable));
        // Neither a failed load nor a failed save touches the text in the field.
        QCOMPARE(importText(dialog)->toPlainText(), QStringLiteral("zostaje"));
    }

    // While the code page is shown, every change of what the code is made from shows at
    // once the code that "Wstaw tabelę" inserts.
    void codePageFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("import") << "import";
        QTest::newRow("reversed rows") << "reverse";
        QTest::newRow("emptied cells") << "empty";
        QTest::newRow("rows") << "rows";
        QTest::newRow("border") << "border";
        QTest::newRow("merge") << "merge";
        QTest::newRow("cell lines") << "cellLines";
        QTest::newRow("filler") << "filler";
        QTest::newRow("sizes") << "sizes";
    }
    void codePageFollowsEveryChange()
    {
        QFETCH(QString, change);
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b\nc;"));
        // Ticked for every row, so that the filler field is enabled and the empty fourth cell
        // shows its filler in the code. The same empty cell gives the merge row something to
        // merge.
        fillEmptyBox(dialog)->setChecked(true);
        tabs(dialog)->setCurrentIndex(1);
        const QString before = codeView(dialog)->code();
        if (change == QStringLiteral("import")) {
            // The semicolon is still chosen from the import above, so this gives one row of three
            // cells.
            importText(dialog)->setPlainText(QStringLiteral("x;y;z"));
            QTest::mouseClick(importButton(dialog), Qt::LeftButton);
        } else if (change == QStringLiteral("reverse")) {
            QTest::mouseClick(reverseRowsButton(dialog), Qt::LeftButton);
        } else if (change == QStringLiteral("empty")) {
            QTest::mouseClick(clearTableButton(dialog), Qt::LeftButton);
        } else if (change == QStringLiteral("rows")) {
            rowsField(dialog)->setFocus();
            rowsField(dialog)->selectAll();
            QTest::keyClicks(rowsField(dialog), QStringLiteral("4"));
        } else if (change == QStringLiteral("border")) {
            borderField(dialog)->selectAll();
            QTest::keyClicks(borderField(dialog), QStringLiteral("7"));
        } else if (change == QStringLiteral("merge")) {
            QTest::mouseClick(mergeEmptyBox(dialog), Qt::LeftButton);
        } else if (change == QStringLiteral("cellLines")) {
            QTest::mouseClick(cellLinesBox(dialog), Qt::LeftButton);
        } else if (change == QStringLiteral("filler")) {
            fillerField(dialog)->selectAll();
            QTest::keyClicks(fillerField(dialog), QStringLiteral("-"));
        } else {
            QTest::mouseClick(useSizesBox(dialog), Qt::LeftButton);
        }
        // Lets an update that was put off to the event loop take place before the code is read.
        QCoreApplication::processEvents();
        const QString shown = codeView(dialog)->code();
        // Without this check a page that never changes could pass, because the code made on
        // inserting replaces whatever is shown.
        QVERIFY(shown != before);
        insertButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The inserted code is the shown code and one closing CR LF, which the page itself does
        // not show.
        QCOMPARE(dialog.tableCode(), shown + QStringLiteral("\r\n"));
    }

    // The code page shows the code of the grid; changing the page or inserting makes it
    // anew, over anything typed there.
    void codeIsGeneratedOnEveryPageChangeAndOnInsert()
    {
        TableDialog dialog;
        dialog.show();
        import(dialog, QStringLiteral("a;b\nc;"));
        // The empty cell after "c" is joined to it, which gives the COLSPAN of 2 in the expected
        // code. The border of 0 is written out as well, not left out.
        mergeEmptyBox(dialog)->setChecked(true);
        borderField(dialog)->setValue(0);
        tabs(dialog)->setCurrentIndex(1);
        const QString code = QStringLiteral("<TABLE BORDER=\"0\">\r\n  <TR><TD>a</TD><TD>b</TD></TR>\r\n"
                                            "  <TR><TD COLSPAN=\"2\">c</TD></TR>\r\n</TABLE>");
        QCOMPARE(codeView(dialog)->code(), code);
        codeView(dialog)->setCode(QStringLiteral("zmienione ręcznie"));
        // Going back to the design page makes the code anew too, although the page that shows it
        // is being left.
        tabs(dialog)->setCurrentIndex(0);
        QCOMPARE(codeView(dialog)->code(), code);
        codeView(dialog)->setCode(QStringLiteral("zmienione ręcznie"));
        // The design page is open at this point, so the insertion itself has to replace the text
        // put into the code view.
        insertButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.tableCode(), code + QStringLiteral("\r\n"));
    }
};

// The test class has Q_OBJECT and is defined in a source file, so the .moc made from this file has
// to be included after it, or its meta-object code would be missing at link time.
VYN_TEST_MAIN(TestTableDialog)
#include "test_tabledialog.moc"
