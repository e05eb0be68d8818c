// The search, replace and confirmation dialogs: their controls, how they load and store the
// shared settings, the history update on OK, and where the confirmation is placed.
#include "FindControl.h"
#include "TestMain.h"

#include "dialogs/ConfirmReplacePlacement.h"
#include "dialogs/LastSearch.h"
#include "dialogs/SearchHistory.h"
#include "dialogs/ReplaceQuestion.h"
#include "dialogs/ReplaceDialog.h"
#include "dialogs/SearchDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Labels, buttons and group boxes keep their caption in different properties, so the cast picks
// the getter. QAbstractButton covers push buttons, check boxes and radio buttons alike, which lets
// controls() compare every kind of widget with one call.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    // The marker makes a widget of an unexpected kind fail the comparison with a readable
    // difference.
    return QStringLiteral("<no text>");
}

// Gives the drop-down entries from top to bottom; the text in the edit field is not part of them.
QStringList items(const QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// One use of the dialog: loaded from `state`, text typed, closed with OK or Cancel, and read
// back only when confirmed (as the editor does).
void useSearchDialog(LastSearch &state, const QString &typed, bool confirm)
{
    // A new dialog for each use means that whatever reaches the next call has travelled through
    // `state`.
    SearchDialog dialog;
    dialog.loadFrom(state);
    // Setting the edit text leaves the list of entries as it was loaded.
    findControl<QComboBox>(dialog, "searchTextBox")->setEditText(typed);
    findControl<QPushButton>(dialog, confirm ? "okButton" : "cancelButton")->click();
    // A failed QCOMPARE returns from this helper only, so the calling test runs on, although it is
    // already recorded as failed.
    QCOMPARE(dialog.result(), confirm ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (dialog.result() == QDialog::Accepted)
        dialog.storeInto(state);
}

// Always presses OK and then stores, so it covers the confirmed path alone; cancelling is
// exercised through useSearchDialog.
void useReplaceDialog(LastSearch &state, const QString &search, const QString &replacement)
{
    ReplaceDialog dialog;
    dialog.loadFrom(state);
    findControl<QComboBox>(dialog, "searchTextBox")->setEditText(search);
    findControl<QComboBox>(dialog, "replaceTextBox")->setEditText(replacement);
    findControl<QPushButton>(dialog, "okButton")->click();
    dialog.storeInto(state);
}

} // namespace

// Each slot builds its own LastSearch and dialogs, so slots can run alone or in any order. A slot
// ending in _data fills a table, and Qt Test runs the slot of the same name once per row. Controls
// are found by object name, so renaming one in a dialog means changing the strings here.
class TestSearchDialogs : public QObject {
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The replace dialog must offer every control of the search dialog plus its own label: 9
        // rows for the first round and 10 for the second.
        for (bool replace : {false, true}) {
            const char *kind = replace ? "replace: " : "search: ";
            // The prefix keeps row names apart, as in "search: okButton" and "replace: okButton".
            // The captions hold Polish letters and need UTF-8; the object names are plain ASCII.
            auto row = [&](const char *name, const char *text) {
                QTest::newRow((QByteArray(kind) + name).constData()) << replace << QString::fromLatin1(name)
                                                                     << QString::fromUtf8(text);
            };
            row("searchTextLabel", "&Znajdź:");
            row("optionsGroup", "Ustawienia");
            row("matchCaseBox", "Wielkość &liter");
            row("wholeWordsBox", "Tylko &całe słowa");
            row("fromCursorBox", "Od pozycji &kursora");
            row("selectionOnlyBox", "&Tylko zaznaczenie");
            row("directionGroup", "Kierunek");
            row("okButton", "OK");
            row("cancelButton", "Anuluj");
            if (replace)
                row("replaceTextLabel", "Za&stąp:");
        }
    }
    void controls()
    {
        QFETCH(bool, replace);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // ReplaceDialog derives from SearchDialog, so one base pointer serves both cases and the
        // checks below need no branch.
        std::unique_ptr<SearchDialog> dialog(replace ? new ReplaceDialog : new SearchDialog);
        // findChild gives null for an unknown name, and the next check then reports that name
        // instead of a puzzling caption mismatch.
        auto *widget = dialog->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(textOf(widget), text);
    }

    void dialogShape()
    {
        SearchDialog search;
        ReplaceDialog replace;
        QCOMPARE(search.windowTitle(), QStringLiteral("Znajdź tekst"));
        QCOMPARE(replace.windowTitle(), QStringLiteral("Znajdź i zastąp tekst"));
        QVERIFY(!search.findChild<QComboBox *>(QStringLiteral("replaceTextBox")));
        for (SearchDialog *dialog : {static_cast<SearchDialog *>(&search), static_cast<SearchDialog *>(&replace)}) {
            // Positions are read further down, and showing the dialog first lets its geometry
            // settle.
            dialog->show();
            auto *text = findControl<QComboBox>(*dialog, "searchTextBox");
            QVERIFY(text->isEditable());
            QVERIFY(findControl<QPushButton>(*dialog, "okButton")->isDefault());
            // The buddy is the widget that takes the focus when the label's mnemonic is pressed,
            // here the one marked by & in "&Znajdź:".
            QCOMPARE(findControl<QLabel>(*dialog, "searchTextLabel")->buddy(), text);
            // Fixed size: the window cannot be resized.
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            // Direction items in their order.
            auto radios = findControl<QGroupBox>(*dialog, "directionGroup")->findChildren<QRadioButton *>();
            // The count guards against a third direction; the two buttons are then looked up by
            // name, so the order of findChildren does not matter.
            QCOMPARE(radios.size(), 2);
            auto *forward = findControl<QRadioButton>(*dialog, "forwardButton");
            auto *backward = findControl<QRadioButton>(*dialog, "backwardButton");
            QCOMPARE(forward->text(), QStringLiteral("&Naprzód"));
            QCOMPARE(backward->text(), QStringLiteral("&Wstecz"));
            QVERIFY(forward->y() < backward->y());
            dialog->hide();
        }
        // The replacement row sits below the search text; the options moved down for it.
        auto *replacement = findControl<QComboBox>(replace, "replaceTextBox");
        // y() is relative to the parent widget. Mapping the box's own origin to the dialog gives a
        // height that can be compared wherever the box is nested.
        const int replacementY = replacement->mapTo(&replace, QPoint()).y();
        QCOMPARE(findControl<QLabel>(replace, "replaceTextLabel")->buddy(), replacement);
        QVERIFY(replacement->isEditable());
        QVERIFY(replacementY > findControl<QComboBox>(replace, "searchTextBox")->mapTo(&replace, QPoint()).y());
        QVERIFY(findControl<QGroupBox>(replace, "optionsGroup")->y() > replacementY);
        QVERIFY(findControl<QGroupBox>(replace, "optionsGroup")->y() > findControl<QGroupBox>(search, "optionsGroup")->y());
    }

    void loadAndStoreEverySetting_data()
    {
        QTest::addColumn<int>("flags");
        // 0 and 31 switch everything off and on, the single bits would expose two settings that
        // are swapped, and 21 and 10 alternate them. Row names are binary, so 21 appears as
        // "10101".
        for (int flags : {0, 1, 2, 4, 8, 16, 31, 0b10101, 0b01010})
            QTest::newRow(qPrintable(QString::number(flags, 2))) << flags;
    }
    void loadAndStoreEverySetting()
    {
        QFETCH(int, flags);
        LastSearch in;
        // Each setting owns one bit. With flags = 21 (10101) backwards, fromCaret and wholeWords
        // are true, and matchCase and selectionOnly are false.
        in.backwards = flags & 1;
        in.matchCase = flags & 2;
        in.fromCaret = flags & 4;
        in.selectionOnly = flags & 8;
        in.wholeWords = flags & 16;
        // The text equals the first history entry, and so does the replacement below. Storing
        // therefore moves an entry to the place it already has, and both histories can be expected
        // back unchanged.
        in.text = QStringLiteral("<td>");
        in.textHistory = QStringLiteral("<td>\r\nŁódź\r\nabc");
        in.replacement = QStringLiteral("<TD>");
        in.replacementHistory = QStringLiteral("<TD>\r\nx");

        ReplaceDialog dialog;
        dialog.loadFrom(in);
        QCOMPARE(findControl<QRadioButton>(dialog, "backwardButton")->isChecked(), in.backwards);
        // Checked as the opposite of the backward button, so that one direction, and only one, is
        // chosen.
        QCOMPARE(findControl<QRadioButton>(dialog, "forwardButton")->isChecked(), !in.backwards);
        QCOMPARE(findControl<QCheckBox>(dialog, "matchCaseBox")->isChecked(), in.matchCase);
        QCOMPARE(findControl<QCheckBox>(dialog, "fromCursorBox")->isChecked(), in.fromCaret);
        QCOMPARE(findControl<QCheckBox>(dialog, "selectionOnlyBox")->isChecked(), in.selectionOnly);
        QCOMPARE(findControl<QCheckBox>(dialog, "wholeWordsBox")->isChecked(), in.wholeWords);
        QCOMPARE(findControl<QComboBox>(dialog, "searchTextBox")->currentText(), in.text);
        QCOMPARE(items(findControl<QComboBox>(dialog, "searchTextBox")), (QStringList{"<td>", "Łódź", "abc"}));
        QCOMPARE(findControl<QComboBox>(dialog, "replaceTextBox")->currentText(), in.replacement);
        QCOMPARE(items(findControl<QComboBox>(dialog, "replaceTextBox")), (QStringList{"<TD>", "x"}));

        // A separate object receives the values, so nothing is compared with itself. OK is not
        // pressed here: storeInto reads the controls at any time, and looking at result() first is
        // up to the caller.
        LastSearch out;
        dialog.storeInto(out);
        QCOMPARE(out.backwards, in.backwards);
        QCOMPARE(out.matchCase, in.matchCase);
        QCOMPARE(out.fromCaret, in.fromCaret);
        QCOMPARE(out.selectionOnly, in.selectionOnly);
        QCOMPARE(out.wholeWords, in.wholeWords);
        QCOMPARE(out.text, in.text);
        QCOMPARE(out.textHistory, in.textHistory);
        QCOMPARE(out.replacement, in.replacement);
        QCOMPARE(out.replacementHistory, in.replacementHistory);
    }

    void historyAfterOk()
    {
        LastSearch state;
        useSearchDialog(state, QStringLiteral("XYZ"), true);
        useSearchDialog(state, QStringLiteral("abc"), true);
        // The history goes from "XYZ" to "abc, XYZ". The third text equals XYZ apart from letter
        // case, so it replaces that entry and moves to the top instead of becoming a third one.
        useSearchDialog(state, QStringLiteral("xyz"), true);
        QCOMPARE(state.text, QStringLiteral("xyz"));
        QCOMPARE(state.textHistory, QStringLiteral("xyz\r\nabc"));

        // Cancel changes nothing; an empty text stores the options but no history entry.
        useSearchDialog(state, QStringLiteral("never"), false);
        QCOMPARE(state.textHistory, QStringLiteral("xyz\r\nabc"));
        QCOMPARE(state.text, QStringLiteral("xyz"));
        {
            // Written out because the helper cannot tick a check box between loading and OK.
            SearchDialog dialog;
            dialog.loadFrom(state);
            findControl<QComboBox>(dialog, "searchTextBox")->setEditText(QString());
            findControl<QCheckBox>(dialog, "wholeWordsBox")->setChecked(true);
            findControl<QPushButton>(dialog, "okButton")->click();
            dialog.storeInto(state);
        }
        // The last text does become empty, although the history below keeps its two entries.
        QCOMPARE(state.text, QString());
        QVERIFY(state.wholeWords);
        QCOMPARE(state.textHistory, QStringLiteral("xyz\r\nabc"));
    }

    void elevenSearchesKeepTen()
    {
        LastSearch state;
        // The limit is reached through the dialog itself, one load and store per text, so the
        // trimmed list also has to survive being joined and split each time.
        for (int i = 1; i <= 11; ++i)
            useSearchDialog(state, QStringLiteral("text %1").arg(i), true);
        const QStringList history = SearchHistory::split(state.textHistory);
        QCOMPARE(history.size(), 10);
        QCOMPARE(history.first(), QStringLiteral("text 11"));
        QCOMPARE(history.last(), QStringLiteral("text 2"));
        // QStringList::contains compares whole entries, so "text 10" and "text 11" do not count as
        // "text 1".
        QVERIFY(!history.contains(QStringLiteral("text 1")));
    }

    void replacementHistory()
    {
        LastSearch state;
        useReplaceDialog(state, QStringLiteral("a"), QStringLiteral("Żółw"));
        // An empty replacement is a valid answer: it becomes the current value but gets no history
        // entry, while the search text "b" is still recorded.
        useReplaceDialog(state, QStringLiteral("b"), QString());
        QCOMPARE(state.replacement, QString());
        QCOMPARE(state.replacementHistory, QStringLiteral("Żółw"));
        QCOMPARE(state.textHistory, QStringLiteral("b\r\na"));
        // Equal to "Żółw" apart from letter case, so the single entry is exchanged for the form
        // typed last, Polish letters included.
        useReplaceDialog(state, QStringLiteral("c"), QStringLiteral("żÓŁW"));
        QCOMPARE(state.replacement, QStringLiteral("żÓŁW"));
        QCOMPARE(state.replacementHistory, QStringLiteral("żÓŁW"));
        // The search dialog leaves the replacement and its history alone.
        useSearchDialog(state, QStringLiteral("d"), true);
        QCOMPARE(state.replacement, QStringLiteral("żÓŁW"));
        QCOMPARE(state.replacementHistory, QStringLiteral("żÓŁW"));
    }

    void typingKeepsLetterCase()
    {
        // Completion from the history must not turn the typed xyz into XYZ.
        LastSearch state;
        // The only entry differs from the typed text just in letter case, which is the match a
        // completer ignoring case would put in its place.
        state.textHistory = QStringLiteral("XYZ");
        SearchDialog dialog;
        dialog.loadFrom(state);
        dialog.show();
        // The focus and the key events below need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        findControl<QComboBox>(dialog, "searchTextBox")->setFocus();
        // Empties the edit field only; the entry XYZ stays in the list, so completion still has
        // something to offer.
        findControl<QComboBox>(dialog, "searchTextBox")->lineEdit()->clear();
        // Sends a press and a release for each letter, so completion gets its chance as with real
        // typing; setEditText would go round it.
        QTest::keyClicks(findControl<QComboBox>(dialog, "searchTextBox"), QStringLiteral("xyz"));
        // Return has to confirm the dialog from inside the edit field, without the text being
        // completed on the way.
        QTest::keyClick(findControl<QComboBox>(dialog, "searchTextBox"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.storeInto(state);
        QCOMPARE(state.text, QStringLiteral("xyz"));
        QCOMPARE(state.textHistory, QStringLiteral("xyz"));
    }

    void confirmationDialog()
    {
        ReplaceQuestion dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Potwierdź zamianę"));
        // The placement rows below use the same 397 x 98 as their dialog size, so a change here
        // concerns them too.
        QCOMPARE(dialog.size(), QSize(397, 98));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(findControl<QPushButton>(dialog, "replaceButton")->text(), QStringLiteral("&Tak"));
        QCOMPARE(findControl<QPushButton>(dialog, "skipButton")->text(), QStringLiteral("&Nie"));
        QCOMPARE(findControl<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("&Anuluj"));
        QCOMPARE(findControl<QPushButton>(dialog, "replaceAllButton")->text(), QStringLiteral("Tak na &wszystkie"));
        QVERIFY(findControl<QPushButton>(dialog, "replaceButton")->isDefault());
        QVERIFY(!findControl<QLabel>(dialog, "iconLabel")->pixmap().isNull());
        QCOMPARE(findControl<QLabel>(dialog, "questionLabel")->size(), QSize(325, 44));
        QVERIFY(findControl<QLabel>(dialog, "questionLabel")->wordWrap());

        // The editor is 800 high, which puts the limit at 533. The line ends at 36, above that, so
        // the dialog goes 4 pixels below it: 36 + 4 = 40.
        dialog.positionNearMatch(QRect(0, 0, 1000, 800), 10, 20, 36, QStringLiteral("<b>Łódź</b>"));
        QCOMPARE(findControl<QLabel>(dialog, "questionLabel")->text(),
                 QStringLiteral("Zastąpić znalezione wystąpienie \"<b>Łódź</b>\"?"));
        // Mark-up in the search text is shown as typed, not rendered.
        QCOMPARE(findControl<QLabel>(dialog, "questionLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.pos(), QPoint(10, 40));
    }

    void confirmationAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << "replaceButton" << int(ReplaceQuestion::Yes);
        QTest::newRow("no") << "skipButton" << int(ReplaceQuestion::No);
        QTest::newRow("cancel") << "cancelButton" << int(ReplaceQuestion::Cancel);
        QTest::newRow("yes to all") << "replaceAllButton" << int(ReplaceQuestion::YesToAll);
        // Escape has to give the same answer as the Cancel button, not a result of its own.
        QTest::newRow("escape") << "" << int(ReplaceQuestion::Cancel);
    }
    void confirmationAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        ReplaceQuestion dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Presetting -1 tells an answer apart from a value that result() held before the button
        // was pressed.
        dialog.setResult(-1);
        // A row without a button name takes the keyboard path, with the key sent to the dialog
        // itself.
        if (button.isEmpty())
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>(button)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("editor");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        QTest::addColumn<QPoint>("expected");

        // The limit is the editor's top plus two thirds of its height. A line whose lower end y2
        // is at or above it gets the dialog at y2 + 4; otherwise the dialog goes to y1 - height -
        // 4.
        const QRect full(0, 0, 1280, 900);  // limit 600
        const QSize box(397, 98);
        QTest::newRow("upper part: below the line") << full << box << 100 << 200 << 216 << QPoint(100, 220);
        QTest::newRow("line ending on the limit: still below") << full << box << 100 << 584 << 600 << QPoint(100, 604);
        QTest::newRow("just past the limit: above") << full << box << 100 << 585 << 601 << QPoint(100, 585 - 98 - 4);
        QTest::newRow("lowest third: above") << full << box << 100 << 850 << 866 << QPoint(100, 748);
        QTest::newRow("near the right edge: clamped") << full << box << 1000 << 10 << 26 << QPoint(1280 - 397, 30);
        // 883 + 397 = 1280 just fits, and 884 in the next row must move back by one.
        // QRect::right() is left + width - 1, so the edge here is left + width.
        QTest::newRow("exactly fitting at the right edge") << full << box << 883 << 10 << 26 << QPoint(883, 30);
        QTest::newRow("one pixel over: moved left") << full << box << 884 << 10 << 26 << QPoint(883, 30);

        const QRect offset(200, 100, 600, 300);  // limit 100 + 200 = 300
        QTest::newRow("offset editor, below") << offset << box << 250 << 280 << 296 << QPoint(250, 300);
        QTest::newRow("offset editor, above") << offset << box << 250 << 290 << 306 << QPoint(250, 188);
        // The editor ends at 200 + 600 = 800, so x may be at most 403. Its left offset has to be
        // counted, or the dialog would be pushed too far left.
        QTest::newRow("offset editor, clamped") << offset << box << 700 << 150 << 166 << QPoint(800 - 397, 170);

        // A dialog at least as wide as the editor is centred on it, whatever x is.
        QTest::newRow("narrow editor: centred") << QRect(100, 0, 300, 600) << box << 150 << 50 << 66
                                                << QPoint(100 - 48, 70);  // (397-300)/2 = 48
        QTest::newRow("equal width: centred at its left") << QRect(40, 0, 397, 600) << box << 300 << 50 << 66
                                                          << QPoint(40, 70);
        QTest::newRow("odd difference rounds toward zero") << QRect(0, 0, 396, 600) << box << 0 << 50 << 66
                                                           << QPoint(0, 70);  // -(1/2) = 0
        // limit = round(100 * 2 / 3) = round(66.67) = 67
        QTest::newRow("limit rounds to nearest: 67 below") << QRect(0, 0, 1000, 100) << box << 0 << 51 << 67
                                                           << QPoint(0, 71);
        // 68 is past the limit of 67, so the dialog goes above, to 52 - 98 - 4 = -50. Only x is
        // kept within the editor; y may leave it.
        QTest::newRow("limit rounds to nearest: 68 above") << QRect(0, 0, 1000, 100) << box << 0 << 52 << 68
                                                           << QPoint(0, 52 - 102);
        // The editor ends at x = -1280 + 1280 = 0, so -300 is clamped to -397. The limit is -50 +
        // 600 = 550, and the dialog goes to 16 + 4 = 20.
        QTest::newRow("negative screen coordinates") << QRect(-1280, -50, 1280, 900) << box << -300 << 0 << 16
                                                     << QPoint(-397, 20);
    }
    void placement()
    {
        QFETCH(QRect, editor);
        QFETCH(QSize, dialog);
        QFETCH(int, x);
        QFETCH(int, y1);
        QFETCH(int, y2);
        QFETCH(QPoint, expected);
        // The position is plain arithmetic on its arguments, so it can be tested without a window.
        QCOMPARE(confirmReplacePosition(editor, dialog, x, y1, y2), expected);
    }

    void positionNearMatchMovesTheWindow()
    {
        ReplaceQuestion dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect editor(0, 0, 1200, 900);
        dialog.positionNearMatch(editor, 1100, 700, 716, QStringLiteral("x"));
        // On screen the window manager may add a title bar and borders, so the expected position
        // uses the frame size, not 397 x 98.
        const QSize frame = dialog.frameGeometry().size();
        QCOMPARE(dialog.pos(), QPoint(1200 - frame.width(), 700 - frame.height() - 4));
        QCOMPARE(dialog.size(), QSize(397, 98));
        // The same dialog is placed again, now below the line: 116 is within the limit of 600,
        // giving 116 + 4 = 120. Nothing of the first placement may linger.
        dialog.positionNearMatch(editor, 30, 100, 116, QStringLiteral("x"));
        QCOMPARE(dialog.pos(), QPoint(30, 120));
    }
};

VYN_TEST_MAIN(TestSearchDialogs)
#include "test_searchdialogs.moc"
