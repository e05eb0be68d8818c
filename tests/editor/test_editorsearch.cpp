// Search and replace through the real main window: the search commands, the dialogs with
// scripted answers, repeated searches, and the question beside each occurrence.

#include "MainWindowFixture.h"
#include "FindControl.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/IdleUpdates.h"
#include "dialogs/LastSearch.h"
#include "dialogs/ReplaceQuestion.h"
#include "dialogs/ReplaceDialog.h"
#include "dialogs/SearchDialog.h"
#include "editor/EditorWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Sci = QsciScintillaBase;

namespace {

// The order of the members matters, since the tests fill them by position: {text, {}, false, true}
// searches forwards with matching case. What is left out keeps its default, and ok = false presses
// Cancel.
struct DialogSettings {
    QString text;
    QString replacement;
    bool backwards = false;
    bool matchCase = false;
    bool wholeWords = false;
    bool fromCaret = false;
    bool selectionOnly = false;
    bool ok = true;
};

// What a search or replace dialog showed when it opened.
struct DialogSeen {
    QString title;
    QString text;
    bool backwards = false;
    QStringList history;
};

// Fills the search (or replace) dialog as a user would and closes it.
std::function<int(QDialog &)> fillSearchDialog(const DialogSettings &settings, DialogSeen *seen = nullptr)
{
    // The settings are copied into the function, which runs later, when the command opens its
    // dialog. What seen points to is not copied and must still exist then.
    return [settings, seen](QDialog &dialog) {
        auto *search = qobject_cast<SearchDialog *>(&dialog);
        // Another kind of dialog is turned down without touching it, and seen stays as it was.
        if (!search)
            return int(QDialog::Rejected);
        auto *text = findControl<QComboBox>(*search, "searchTextBox");
        // Read before anything is filled in, so it shows what the dialog offered by itself.
        if (seen) {
            seen->title = dialog.windowTitle();
            seen->text = text->currentText();
            seen->backwards = findControl<QRadioButton>(*search, "backwardButton")->isChecked();
            seen->history.clear();
            for (int i = 0; i < text->count(); ++i)
                seen->history << text->itemText(i);
        }
        text->setEditText(settings.text);
        // A replace dialog passes the cast to SearchDialog above as well, so the shared controls
        // are filled the same way for both. For a plain search the replacement is left unused.
        if (auto *replace = qobject_cast<ReplaceDialog *>(&dialog))
            findControl<QComboBox>(*replace, "replaceTextBox")->setEditText(settings.replacement);
        findControl<QRadioButton>(*search, settings.backwards ? "backwardButton" : "forwardButton")->setChecked(true);
        findControl<QCheckBox>(*search, "matchCaseBox")->setChecked(settings.matchCase);
        findControl<QCheckBox>(*search, "wholeWordsBox")->setChecked(settings.wholeWords);
        findControl<QCheckBox>(*search, "fromCursorBox")->setChecked(settings.fromCaret);
        findControl<QCheckBox>(*search, "selectionOnlyBox")->setChecked(settings.selectionOnly);
        // Pressing the real button lets the dialog itself decide what it accepts; the result is
        // read from it afterwards.
        findControl<QPushButton>(*search, settings.ok ? "okButton" : "cancelButton")->click();
        return dialog.result();
    };
}

// One question of a replace run, as the user saw it.
struct Question {
    QString label;
    QString selected;    // the occurrence, selected while asked
    QRect dialog;        // the dialog's frame on the screen, once shown
    QRect placed;        // its inside as placed, before it was shown
    QRect shown;         // its inside once shown
    QSize inside;        // its size inside the frame
    QRect editor;        // the document's area on the screen
    int lineTop = 0;     // screen rows of the occurrence's line
    int lineBottom = 0;
    int x = 0;           // screen x of the occurrence
    bool focusOnYes = false;
};

// Answers one question by pressing the button of that object name and appends what was seen to
// asked. The questions are therefore in the order they were put. Control and asked must outlive
// the run.
std::function<int(QDialog &)> answer(const QString &button, EditorWidget *control, QList<Question> *asked)
{
    return [button, control, asked](QDialog &dialog) {
        Question q;
        q.label = dialog.findChild<QLabel *>(QStringLiteral("questionLabel"))->text();
        // Taken while the question is open, as the selection is what marks the occurrence for the
        // user.
        q.selected = control->selectedText();
        q.focusOnYes = dialog.focusWidget() == dialog.findChild<QPushButton *>(QStringLiteral("replaceButton"));
        // Shown as the modal run shows it, which must not move it.
        q.placed = dialog.geometry();
        // Shown without a loop of its own, so that the measurements below can be made before a
        // button is pressed.
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("the question was not shown");
        // The frame around the window is only certain once it is on the screen; before that
        // frameGeometry may leave it out.
        q.dialog = dialog.frameGeometry();
        q.shown = dialog.geometry();
        q.inside = dialog.size();
        // The area is that of the widget holding the control, not of the control alone, turned
        // into screen coordinates to compare with the dialog.
        QWidget *form = control->parentWidget();
        q.editor = QRect(form->mapToGlobal(QPoint(0, 0)), form->size());
        // With an occurrence selected, the selection starts where the occurrence does, whichever
        // end the caret is at.
        const long start = control->SendScintilla(Sci::SCI_GETSELECTIONSTART);
        // Scintilla gives points relative to the viewport, hence the mapping through it. These
        // messages take the position as the second argument and ignore the first.
        const QPoint at = control->viewport()->mapToGlobal(
            QPoint(int(control->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, start)),
                   int(control->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, start))));
        const long line = control->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
        q.x = at.x();
        q.lineTop = at.y();
        // Top plus height is the first row below the line, not its last row; the distances in
        // questionBesideTheOccurrence count on that.
        q.lineBottom = at.y() + int(control->SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
        asked->append(q);
        // A click focuses the button, as a user's would.
        QPushButton *pressed = dialog.findChild<QPushButton *>(button);
        pressed->setFocus();
        pressed->click();
        return dialog.result();
    };
}

// Selection of a document in characters: {start, end, caret}.
struct Selection {
    // The caret is kept apart from the ends because its side tells the direction: a match found
    // forwards has it at the end, one found backwards at the start.
    qint64 start, end, caret;
    bool operator==(const Selection &o) const { return start == o.start && end == o.end && caret == o.caret; }
};
// QCOMPARE finds this overload by the type of its argument and prints the values with it when two
// selections differ. The test library frees the returned text.
char *toString(const Selection &s)
{
    return QTest::toString(QStringLiteral("[%1, %2) caret %3").arg(s.start).arg(s.end).arg(s.caret));
}

Selection selectionOf(DocumentView *form)
{
    const SciText text = form->text();
    // Scintilla counts the caret in bytes. It is turned into characters like the two ends, or the
    // three would disagree after a letter such as "ż".
    return {text.selectionStart(), text.selectionEnd(),
            text.offsetFromPosition(form->editorWidget()->SendScintilla(Sci::SCI_GETCURRENTPOS))};
}

// Start and end are character offsets. The end is set last and the caret is then there:
// select(form, 1, 2) reads back as {1, 2, 2}. Equal offsets just place the caret.
void select(DocumentView *form, qint64 start, qint64 end)
{
    form->text().setSelectionStart(start);
    form->text().setSelectionEnd(end);
}

} // namespace

// Each test builds its own main window and works through its actions. Dialogs are answered by
// functions queued in prompts.dialogs beforehand, in the order they will open, because the action
// does not return until they are closed. Beeps and messages are gathered in prompts as well.
class TestEditorSearch : public QObject {
    Q_OBJECT
private slots:
    void findNextStartsAtTheBeginningOfAFreshDocument()
    {
        MainWindowFixture app;
        // The occurrences are at 0, 8, 16 and 21. The last follows the line break, whose CR and LF
        // count as two characters: 16 + 3 + 2 = 21.
        const QString file = app.writeFile(QStringLiteral("a.html"), "foo bar foo baz foo\r\nfoo");
        QVERIFY(app.window().openDocument(file));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        // Nothing entered yet: repeating is not possible.
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchFindNext")));
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchFindPrev")));
        QVERIFY(app.isEnabled(QStringLiteral("actSearchFind")));

        // A search text entered in another document is the one F3 uses here.
        app.window().documents().lastSearch().text = QStringLiteral("FOO");
        // The match at 0 below shows that this caret is ignored: the first search in a document
        // covers all of it. The upper-case text finds "foo" because matching case is off.
        select(form, 13, 13);  // caret inside "baz"
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(form), (Selection{0, 3, 3}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(form), (Selection{8, 11, 11}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        // The second of these two calls leaves the occurrence at 16 and crosses the line break.
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(form), (Selection{21, 24, 24}));  // on the next line
        QCOMPARE(app.prompts.beeps, 0);
        // Past the last one: a beep, no message, the caret at the end of what was selected.
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(app.prompts.beeps, 1);
        QVERIFY(app.prompts.toldTexts.isEmpty() && app.prompts.askedTexts.isEmpty());
        // The selection {21, 24} is collapsed to its end, the side a forward search was heading
        // for.
        QCOMPARE(selectionOf(form), (Selection{24, 24, 24}));
    }

    void findPreviousAfterAForwardSearch()
    {
        MainWindowFixture app;
        // The tags searched for are at 0, 11 and 22, the middle one in capitals, so all three are
        // found only while case is ignored.
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "<td>a</td> <TD>b</TD> <td>c</td>")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        select(form, 20, 20);

        // Only the text is given: forwards, any case, parts of words, not from the caret. The
        // caret at 20 therefore has no effect on the first search.
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("<td>")}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        // The first search from the dialog covers the whole document.
        QCOMPARE(selectionOf(form), (Selection{0, 4, 4}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(form), (Selection{11, 15, 15}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(form), (Selection{22, 26, 26}));
        // Backwards from there: the one before the selected occurrence, caret before it.
        QVERIFY(app.trigger(QStringLiteral("actSearchFindPrev")));
        QCOMPARE(selectionOf(form), (Selection{11, 15, 11}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindPrev")));
        QCOMPARE(selectionOf(form), (Selection{0, 4, 0}));
        // Nothing before it: a beep, the caret at the start of what was selected.
        QVERIFY(app.trigger(QStringLiteral("actSearchFindPrev")));
        QCOMPARE(app.prompts.beeps, 1);
        QCOMPARE(selectionOf(form), (Selection{0, 0, 0}));

        // The direction stored for the dialog is still forwards.
        QVERIFY(!app.window().documents().lastSearch().backwards);
        DialogSeen seen;
        // The fourth value turns matching case on. The closing tags are at 5, 16 and 27, the one
        // at 16 in capitals.
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("</td>"), {}, false, true}, &seen));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        QCOMPARE(seen.title, QStringLiteral("Znajdź tekst"));
        QVERIFY(!seen.backwards);
        QCOMPARE(seen.text, QStringLiteral("<td>"));
        // The new text is not there yet, as the list was read before it was typed. It joins the
        // history once the search is accepted, as the last check shows.
        QCOMPARE(seen.history, QStringList{QStringLiteral("<td>")});
        // Match case now: "</TD>" is passed over; the caret was at 0, the search goes on from there.
        QCOMPARE(selectionOf(form), (Selection{5, 10, 10}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        // From 10 the search goes past "</TD>" at 16 to the next one in small letters.
        QCOMPARE(selectionOf(form), (Selection{27, 32, 32}));
        // The history is one string, the latest text first, with CR LF between the entries.
        QCOMPARE(app.window().documents().lastSearch().textHistory, QStringLiteral("</td>\r\n<td>"));
    }

    void keysOfTheSearchCommands()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "ab ab ab")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        DialogSeen seen;
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("ab")}, &seen));
        IdleUpdates::runNow();
        // The key goes to the editor control, which has bindings of its own, and has to reach the
        // command of the main window from there.
        QTest::keyClick(form->editorWidget(), Qt::Key_F, Qt::ControlModifier);
        MainWindowFixture::settle();
        QCOMPARE(seen.title, QStringLiteral("Znajdź tekst"));
        QCOMPARE(selectionOf(form), (Selection{0, 2, 2}));
        IdleUpdates::runNow();
        QTest::keyClick(form->editorWidget(), Qt::Key_F3);
        QCOMPARE(selectionOf(form), (Selection{3, 5, 5}));
        IdleUpdates::runNow();
        QTest::keyClick(form->editorWidget(), Qt::Key_F3, Qt::ShiftModifier);
        // Shift+F3 goes back from the occurrence at 3 to the one at 0 and leaves the caret before
        // it.
        QCOMPARE(selectionOf(form), (Selection{0, 2, 0}));
        // None of the keys was taken as typing.
        QCOMPARE(form->text().text(), QStringLiteral("ab ab ab"));
    }

    // Alt+letter or F10 gives the focus to the menu bar: the menu that opens must still
    // offer the search commands for the document being edited.
    void menuOpenedFromTheKeyboardKeepsTheSearchCommands()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "ab ab ab")));
        app.focusDocument(0);
        EditorWidget *control = app.control(0);
        QVERIFY(app.isEnabled(QStringLiteral("actSearchFind")));

        // Sent by hand, since the reason it carries is what matters: for the menu bar the document
        // stays the active one, although its control has lost the focus.
        QFocusEvent toMenuBar(QEvent::FocusOut, Qt::MenuBarFocusReason);
        QCoreApplication::sendEvent(control, &toMenuBar);
        QCOMPARE(app.window().documents().active().get(), static_cast<Document *>(app.document(0)));
        QVERIFY(app.isEnabled(QStringLiteral("actSearchFind")));
        QVERIFY(app.isEnabled(QStringLiteral("actSearchReplace")));

        // The focus moving on to another control does end it.
        QFocusEvent toOtherControl(QEvent::FocusOut, Qt::TabFocusReason);
        // With any document no longer active, the search commands have nothing to work on and are
        // disabled.
        QCoreApplication::sendEvent(control, &toOtherControl);
        QVERIFY(!app.window().documents().active());
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchFind")));
    }

    void nothingFoundCollapsesTheSelection_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("fromDialog");
        QTest::addColumn<Selection>("expected");
        // The selection runs from 4 to 9 in every row. It collapses to the end searched towards: 9
        // forwards, 4 backwards.
        QTest::newRow("find next") << false << false << Selection{9, 9, 9};
        QTest::newRow("find previous") << true << false << Selection{4, 4, 4};
        QTest::newRow("dialog, forwards") << false << true << Selection{9, 9, 9};
        QTest::newRow("dialog, backwards") << true << true << Selection{4, 4, 4};
    }
    void nothingFoundCollapsesTheSelection()
    {
        QFETCH(bool, backwards);
        QFETCH(bool, fromDialog);
        QFETCH(Selection, expected);
        MainWindowFixture app;
        // Many letters here take two bytes in UTF-8, so byte positions passed off as characters
        // would give other numbers than 4 and 9.
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "zażółć gęślą jaźń")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        select(form, 4, 9);
        if (fromDialog) {
            app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("xyz"), {}, backwards}));
            QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        } else {
            // Setting the text is enough for the repeating commands, which bring their direction
            // with them; for the dialog it is part of the settings.
            app.window().documents().lastSearch().text = QStringLiteral("xyz");
            QVERIFY(app.trigger(backwards ? QStringLiteral("actSearchFindPrev") : QStringLiteral("actSearchFindNext")));
        }
        QCOMPARE(app.prompts.beeps, 1);
        QVERIFY(app.prompts.toldTexts.isEmpty() && app.prompts.askedTexts.isEmpty());
        QCOMPARE(selectionOf(form), expected);
        // Looking for a text must not mark the document as changed.
        QVERIFY(!form->editorWidget()->isModified());
    }

    void emptySearchTextStoresTheOptionsOnly()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "abc abc")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        select(form, 1, 2);
        DialogSettings settings;
        // Three options differ from their defaults, so that storing them can be told from leaving
        // them alone.
        settings.wholeWords = true;
        settings.matchCase = true;
        settings.backwards = true;
        app.prompts.dialogs.push_back(fillSearchDialog(settings));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        QVERIFY(app.window().documents().lastSearch().wholeWords && app.window().documents().lastSearch().matchCase && app.window().documents().lastSearch().backwards);
        // The options are kept, but an empty text is neither remembered nor searched for: no beep,
        // the selection as it was, and repeating still not possible.
        QCOMPARE(app.window().documents().lastSearch().text, QString());
        QCOMPARE(app.window().documents().lastSearch().textHistory, QString());
        QCOMPARE(app.prompts.beeps, 0);
        QCOMPARE(selectionOf(form), (Selection{1, 2, 2}));
        QVERIFY(!app.isEnabled(QStringLiteral("actSearchFindNext")));

        // Cancel keeps everything as it was.
        settings.text = QStringLiteral("abc");
        // The text does occur in the document, so a search run in spite of Cancel would show in
        // the selection and in the stored text.
        settings.ok = false;
        app.prompts.dialogs.push_back(fillSearchDialog(settings));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        QCOMPARE(app.window().documents().lastSearch().text, QString());
        QCOMPARE(selectionOf(form), (Selection{1, 2, 2}));
        QVERIFY(app.prompts.unexpected.isEmpty());
    }

    void eachDocumentContinuesOnItsOwn()
    {
        MainWindowFixture app;
        // In both files the "x" is at 0, 3 and 6.
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "x1 x2 x3")));
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("b.html"), "x1 x2 x3")));
        app.focusDocument(0);
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("x")}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(app.form(0)), (Selection{3, 4, 4}));
        // The other document has not been searched: its first search covers all of it,
        // wherever its caret is.
        app.focusDocument(1);
        // The caret is behind the last "x", so going on from it would find nothing. The match at 0
        // shows that the text entered for the first document is shared, but its progress is not.
        select(app.form(1), 7, 7);
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        QCOMPARE(selectionOf(app.form(1)), (Selection{0, 1, 1}));
        QVERIFY(app.trigger(QStringLiteral("actSearchFindNext")));
        // Now that this document has been searched as well, repeating goes on from the match at 0
        // to the one at 3.
        QCOMPARE(selectionOf(app.form(1)), (Selection{3, 4, 4}));
        // From the caret when the dialog says so.
        select(app.form(1), 5, 5);
        DialogSettings fromCaret{QStringLiteral("x")};
        fromCaret.fromCaret = true;
        app.focusDocument(0);
        select(app.form(0), 0, 0);
        app.form(0)->setSearchContinuesFromCaret(false);
        app.prompts.dialogs.push_back(fillSearchDialog(fromCaret));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        QCOMPARE(selectionOf(app.form(0)), (Selection{0, 1, 1}));
    }

    void selectionOnlyAndWholeWordsFromTheDialog()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "żółw żółwie Żółw żółw")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        // Of the four places where the letters occur, at 0, 5, 12 and 17, the first and the last
        // are outside the selection.
        select(form, 5, 16);  // "żółwie Żółw"
        // Typed in capitals with Polish letters, so ignoring case has to work beyond ASCII. Whole
        // words rule out 5, where the letters only begin a longer word, which leaves 12 to 16.
        DialogSettings settings{QStringLiteral("ŻÓŁW")};
        settings.wholeWords = true;
        settings.selectionOnly = true;
        app.prompts.dialogs.push_back(fillSearchDialog(settings));
        QVERIFY(app.trigger(QStringLiteral("actSearchFind")));
        QCOMPARE(selectionOf(form), (Selection{12, 16, 16}));
    }

    void replaceWithScriptedAnswers_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("expected");
        // "Yes to all" covers the occurrence being asked about and those after it: the first is
        // replaced, the second skipped, the third and fourth replaced together. The skipped one is
        // not visited again.
        QTest::newRow("yes, no, yes to all") << QStringList{"replaceButton", "skipButton", "replaceAllButton"}
                                             << "<th>1</td>\r\n<td>2</td>\r\n<th>3</td>\r\n<th>4</td>";
        // Cancel leaves the third and fourth alone but does not take back the second.
        QTest::newRow("no, yes, cancel keeps what was replaced") << QStringList{"skipButton", "replaceButton", "cancelButton"}
                                                                 << "<td>1</td>\r\n<th>2</td>\r\n<td>3</td>\r\n<td>4</td>";
        QTest::newRow("yes to all at once") << QStringList{"replaceAllButton"}
                                            << "<th>1</td>\r\n<th>2</td>\r\n<th>3</td>\r\n<th>4</td>";
        QTest::newRow("cancel at once") << QStringList{"cancelButton"}
                                        << "<td>1</td>\r\n<td>2</td>\r\n<td>3</td>\r\n<td>4</td>";
    }
    void replaceWithScriptedAnswers()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, expected);
        const QByteArray source("<td>1</td>\r\n<td>2</td>\r\n<td>3</td>\r\n<td>4</td>");
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), source)));
        app.focusDocument(0);
        DocumentView *form = app.form(0);

        DialogSeen seen;
        // The search text is in capitals and the document is not: the match ignores case, and the
        // replacement goes in exactly as typed.
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("<TD>"), QStringLiteral("<th>")}, &seen));
        QList<Question> asked;
        for (const QString &button : std::as_const(buttons))
            app.prompts.dialogs.push_back(answer(button, form->editorWidget(), &asked));
        QVERIFY(app.trigger(QStringLiteral("actSearchReplace")));
        QCOMPARE(seen.title, QStringLiteral("Znajdź i zastąp tekst"));
        // An empty queue and nothing unexpected mean that exactly as many questions were put as
        // the row has buttons.
        QVERIFY(app.prompts.dialogs.empty());
        QVERIFY(app.prompts.unexpected.isEmpty());
        QCOMPARE(form->text().text(), expected);
        QCOMPARE(asked.size(), buttons.size());
        for (const Question &q : std::as_const(asked)) {
            // The label quotes the text as it was entered, while the selection below holds what
            // the document has.
            QCOMPARE(q.label, QStringLiteral("Zastąpić znalezione wystąpienie \"<TD>\"?"));
            QCOMPARE(q.selected, QStringLiteral("<td>"));
            QVERIFY(q.focusOnYes);
        }
        // The question is gone with the run.
        QVERIFY(app.window().findChildren<ReplaceQuestion *>().isEmpty());
        QCOMPARE(app.window().documents().lastSearch().replacementHistory, QStringLiteral("<th>"));
        QCOMPARE(app.prompts.beeps, 0);

        // The whole run is undone in one step.
        if (expected != QString::fromUtf8(source)) {
            // Skipped for the row that cancels at once, as nothing was changed and there is no
            // step to undo.
            QVERIFY(app.trigger(QStringLiteral("actEditUndo")));
            QCOMPARE(form->text().text(), QString::fromUtf8(source));
        }
    }

    void replacementEqualToTheSearchTextAsksNothing()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "abc ABC abc")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        // No question is queued, so one that opened would count as unexpected. "ABC" matches when
        // case is ignored and would become "abc", yet the run leaves it too.
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("abc"), QStringLiteral("abc")}));
        QVERIFY(app.trigger(QStringLiteral("actSearchReplace")));
        QVERIFY(app.prompts.unexpected.isEmpty());
        QCOMPARE(form->text().text(), QStringLiteral("abc ABC abc"));
        QVERIFY(!form->editorWidget()->isModified());
        QCOMPARE(app.prompts.beeps, 0);
        QVERIFY(app.window().findChildren<ReplaceQuestion *>().isEmpty());
    }

    void emptyReplacementDeletes()
    {
        MainWindowFixture app;
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "<b>ą</b> <b>ę</b>")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("<b>"), QString()}));
        QList<Question> asked;
        app.prompts.dialogs.push_back(answer(QStringLiteral("replaceButton"), form->editorWidget(), &asked));
        app.prompts.dialogs.push_back(answer(QStringLiteral("replaceButton"), form->editorWidget(), &asked));
        QVERIFY(app.trigger(QStringLiteral("actSearchReplace")));
        QCOMPARE(form->text().text(), QStringLiteral("ą</b> ę</b>"));
        // An empty replacement is remembered as the last one but adds no entry to the history; the
        // search text does.
        QCOMPARE(app.window().documents().lastSearch().replacement, QString());
        QCOMPARE(app.window().documents().lastSearch().replacementHistory, QString());
        QCOMPARE(app.window().documents().lastSearch().textHistory, QStringLiteral("<b>"));
    }

    // Occurrences near the top and near the bottom of a window-filling editor; the rows say
    // on which lines (from the top, or counted back from the last visible line) and after
    // how many spaces.
    void questionBesideTheOccurrence_data()
    {
        // The indent moves the occurrence to the right: the columns of lines decide between above
        // and below, the indent whether the dialog must be held back at the right edge.
        QTest::addColumn<QList<int>>("linesFromTop");
        QTest::addColumn<QList<int>>("linesFromBottom");
        QTest::addColumn<int>("indent");
        // The first question of a run, before its window has ever been shown, goes above
        // the line, and against the editor's right edge.
        QTest::newRow("first question above, at the right edge") << QList<int>{} << QList<int>{2} << 100;
        QTest::newRow("below twice, then above") << QList<int>{1, 6} << QList<int>{2} << 4;
    }
    void questionBesideTheOccurrence()
    {
        QFETCH(QList<int>, linesFromTop);
        QFETCH(QList<int>, linesFromBottom);
        QFETCH(int, indent);
        MainWindowFixture app;
        app.window().resize(900, 700);
        QVERIFY(app.window().openDocument(app.writeFile(QStringLiteral("a.html"), "wiersz")));
        app.focusDocument(0);
        DocumentView *form = app.form(0);
        // Measured on the small file opened first, because the lines counted from the bottom
        // depend on how many fit the window.
        const long visible = form->editorWidget()->SendScintilla(Sci::SCI_LINESONSCREEN);
        QVERIFY2(visible > 20, qPrintable(QString::number(visible)));
        QList<int> lines = linesFromTop;
        for (int fromBottom : std::as_const(linesFromBottom))
            lines << int(visible) - fromBottom;
        QString source;
        for (int i = 0; i < 120; ++i)
            source += lines.contains(i) ? QString(indent, u' ') + QStringLiteral("tu <i>kursywa</i>\r\n")
                                        : QStringLiteral("wiersz\r\n");
        form->text().setText(source);
        // Clears the mark left by putting in the text, so that the last check speaks of the
        // replace run alone.
        form->text().setModified(false);
        form->text().setSelectionStart(0);
        // With the first line on top, line numbers are rows on the screen, as the choice of lines
        // assumes.
        form->text().setTopLine(0);

        app.prompts.dialogs.push_back(fillSearchDialog({QStringLiteral("<i>"), QStringLiteral("<em>")}));
        QList<Question> asked;
        // Skipping every occurrence keeps the text, and so the rows, the same from one question to
        // the next.
        for (int i = 0; i < lines.size(); ++i)
            app.prompts.dialogs.push_back(answer(QStringLiteral("skipButton"), form->editorWidget(), &asked));
        QVERIFY(app.trigger(QStringLiteral("actSearchReplace")));
        QCOMPARE(asked.size(), lines.size());
        int above = 0, below = 0;
        for (const Question &q : std::as_const(asked)) {
            // Placed with its frame before it was shown, even the first time: showing it
            // did not move it.
            QCOMPARE(q.shown, q.placed);
            QCOMPARE(q.inside, QSize(397, 98));
            // The line's lower edge against two thirds of the editor's height decides the side.
            // For an editor 600 high starting at row 100 the limit is 500: a line ending at 500
            // gets the dialog below, one ending at 501 above.
            const int limit = q.editor.top() + qRound(q.editor.height() * 2.0 / 3.0);
            if (q.lineBottom > limit) {
                ++above;
                // QRect::bottom() is the last row inside, so 1 is added to reach the first row
                // outside, and 4 rows are left free. A dialog whose bottom is 295 belongs to a
                // line starting at 300.
                QCOMPARE(q.dialog.bottom() + 1 + 4, q.lineTop);
            } else {
                ++below;
                // No 1 is added here, because lineBottom is already the first row under the line.
                QCOMPARE(q.dialog.top(), q.lineBottom + 4);
            }
            // It starts where the occurrence does, unless it would pass the editor's right
            // edge: then it ends there.
            if (q.x + q.dialog.width() > q.editor.right() + 1)
                QCOMPARE(q.dialog.right(), q.editor.right());
            else
                QCOMPARE(q.dialog.left(), q.x);
        }
        // Checks that the rows of the table really led to the sides they were chosen for, and not
        // all to one of them.
        QCOMPARE(below, linesFromTop.size());
        QCOMPARE(above, linesFromBottom.size());
        // Nothing was replaced: the text is as it was.
        QVERIFY(!form->editorWidget()->isModified());
    }
};

VYN_TEST_MAIN(TestEditorSearch)
#include "test_editorsearch.moc"
