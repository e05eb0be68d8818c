// The code-page command's rules and its dialog "Kodowanie".

#include "encoding/CodePageCommand.h"
#include "dialogs/CodePageDialog.h"

#include "FindControl.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// Checks the rules behind the code-page command and the dialog that feeds them. A document's code
// page becomes an item in the source list, the source item suggests a destination, and the dialog
// turns the chosen items back into code pages. planCodePageChange then decides from the two
// numbers and the check box whether to do nothing, set a new code page or recode the bytes. The
// number 255 stands for undefined and is item 3, which the source list has and the destination
// list lacks. The metatype declarations let the two enums travel through QTest data columns.
Q_DECLARE_METATYPE(CodePageChange::Kind)
Q_DECLARE_METATYPE(ByteRecoding)

class TestCodePageDialog : public QObject {
    Q_OBJECT
private slots:
    void presetsFromCodePage_data();
    void presetsFromCodePage();
    void readsChoiceBack();
    void plansChange_data();
    void plansChange();
    void dialogLayout();
    void buttonsCloseWithTheirResults();
};

void TestCodePageDialog::presetsFromCodePage_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("sourceItem");
    QTest::addColumn<int>("destinationItem");
    QTest::newRow("Windows-1250 proposes ISO-8859-2") << 0 << 0 << 1;
    QTest::newRow("ISO-8859-2 proposes Windows-1250") << 1 << 1 << 0;
    QTest::newRow("UTF-8 proposes ISO-8859-2") << 2 << 2 << 1;
    // Only here do number and item differ: code page 255 is item 3 of the source list.
    QTest::newRow("undefined proposes UTF-8") << 255 << 3 << 2;
}

void TestCodePageDialog::presetsFromCodePage()
{
    QFETCH(int, codePage);
    QFETCH(int, sourceItem);
    QFETCH(int, destinationItem);
    QCOMPARE(sourceItemForCodePage(codePage), sourceItem);
    QCOMPARE(destinationPresetForSourceItem(sourceItem), destinationItem);

    CodePageDialog dialog;
    // The box is cleared first, since a new dialog already has it checked; otherwise the check
    // below would not show that preset sets it.
    findControl<QCheckBox>(dialog, "changeCharsetBox")->setChecked(false);
    dialog.preset(codePage);
    QCOMPARE(findControl<QComboBox>(dialog, "sourceBox")->currentIndex(), sourceItem);
    QCOMPARE(findControl<QComboBox>(dialog, "destinationBox")->currentIndex(), destinationItem);
    QVERIFY(findControl<QCheckBox>(dialog, "changeCharsetBox")->isChecked());
    QCOMPARE(dialog.sourceCodePage(), codePage);
}

void TestCodePageDialog::readsChoiceBack()
{
    QCOMPARE(codePageForSourceItem(3), 255);
    // -1 is the current index of a combo box with nothing selected; it reads as undefined, like
    // item 3.
    QCOMPARE(codePageForSourceItem(-1), 255);
    CodePageDialog dialog;
    dialog.preset(0);
    // The choices are made after preset, so the getters must report what the boxes hold now and
    // not what was preset.
    findControl<QComboBox>(dialog, "sourceBox")->setCurrentIndex(3);
    findControl<QComboBox>(dialog, "destinationBox")->setCurrentIndex(0);
    findControl<QCheckBox>(dialog, "changeCharsetBox")->setChecked(false);
    QCOMPARE(dialog.sourceCodePage(), 255);
    QCOMPARE(dialog.destinationCodePage(), 0);
    QVERIFY(!dialog.changeCharset());
}

void TestCodePageDialog::plansChange_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<bool>("changeCharset");
    QTest::addColumn<CodePageChange::Kind>("kind");
    QTest::addColumn<ByteRecoding>("recoding");
    QTest::addColumn<bool>("rewrite");

    using K = CodePageChange::Kind;
    // Equal code pages win over the check box: the declaration is left alone although its change
    // was asked for. In rows whose kind is not RecodeBytes the recoding column is filler and is
    // not compared.
    QTest::newRow("same code page does nothing") << 1 << 1 << true << K::Nothing << ByteRecoding::IsoToWin << false;
    QTest::newRow("0 to 2 with charset") << 0 << 2 << true << K::SetCodePage << ByteRecoding::IsoToWin << true;
    QTest::newRow("2 to 1 without charset") << 2 << 1 << false << K::SetCodePage << ByteRecoding::IsoToWin << false;
    // From an undefined source the bytes themselves are recoded, and the declaration is not
    // rewritten even with the box checked.
    QTest::newRow("undefined to Windows-1250") << 255 << 0 << true << K::RecodeBytes << ByteRecoding::IsoToWin << false;
    QTest::newRow("undefined to ISO-8859-2") << 255 << 1 << true << K::RecodeBytes << ByteRecoding::WinToIso << false;
    // The source bytes are taken as Windows-1250 here, whereas the row for 255 to 0 takes them as
    // ISO-8859-2.
    QTest::newRow("undefined to UTF-8") << 255 << 2 << false << K::RecodeBytes << ByteRecoding::WinToUtf8 << false;
    // Destinations run from 0 to 2; anything beyond must not reach a recoding or a code page
    // change.
    QTest::newRow("destination out of range") << 0 << 3 << true << K::Nothing << ByteRecoding::IsoToWin << false;
}

void TestCodePageDialog::plansChange()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(bool, changeCharset);
    QFETCH(CodePageChange::Kind, kind);
    QFETCH(ByteRecoding, recoding);
    QFETCH(bool, rewrite);

    const CodePageChange change = planCodePageChange(source, destination, changeCharset);
    QCOMPARE(change.kind, kind);
    // The recoding means something only for this kind, and newCodePage below only for SetCodePage,
    // so each is compared in its own case.
    if (kind == CodePageChange::Kind::RecodeBytes)
        QCOMPARE(change.recoding, recoding);
    if (kind == CodePageChange::Kind::SetCodePage)
        QCOMPARE(change.newCodePage, destination);
    QCOMPARE(change.rewriteDeclaration, rewrite);
}

void TestCodePageDialog::dialogLayout()
{
    CodePageDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("codePageDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kodowanie"));
    QCOMPARE(dialog.windowType(), Qt::Tool);
    // A lower bound only, so that fonts and styles may make the dialog larger.
    QVERIFY(dialog.width() >= 222 && dialog.height() >= 188);

    auto items = [](const QComboBox *box) {
        QStringList result;
        for (int i = 0; i < box->count(); ++i)
            result << box->itemText(i);
        return result;
    };
    auto *source = dialog.findChild<QComboBox *>(QStringLiteral("sourceBox"));
    auto *destination = dialog.findChild<QComboBox *>(QStringLiteral("destinationBox"));
    // Checked before use, because findChild returns null for a missing or renamed control.
    QVERIFY(source && destination);
    QVERIFY(!source->isEditable() && !destination->isEditable());
    QCOMPARE(items(source), (QStringList{"Windows-1250", "ISO-8859-2", "UTF-8", "niezdefiniowane"}));
    QCOMPARE(items(destination), (QStringList{"Windows-1250", "ISO-8859-2", "UTF-8"}));

    auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("changeCharsetBox"));
    QVERIFY(check);
    QCOMPARE(check->text(), QStringLiteral("Zmień definicję strony kodowej"));
    QVERIFY(check->isChecked());

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Being the default button is what makes Enter accept the dialog, on which
    // buttonsCloseWithTheirResults relies.
    QVERIFY(ok->isDefault());
    QCOMPARE(cancel->text(), QStringLiteral("Anuluj"));

    QStringList labels;
    // findChildren follows the order of the child objects, so the comparison also fixes the source
    // label before the destination label.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    QCOMPARE(labels, (QStringList{"Kodowanie źródłowe", "Kodowanie docelowe"}));
}

void TestCodePageDialog::buttonsCloseWithTheirResults()
{
    CodePageDialog dialog;
    dialog.show();
    // show() returns before the window is on screen, so the test waits before it sends keys.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Return); // the default button
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    // The same dialog is shown again: closing it only hides it, and it must work a second time.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    findControl<QPushButton>(dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

VYN_TEST_MAIN(TestCodePageDialog)
#include "test_code_page_dialog.moc"
