// Search and replace on a bare editor control in UTF-8 mode with CR LF line ends.
#include "TestMain.h"

#include "editor/SearchEngine.h"

#include <Qsci/qsciscintilla.h>
#include <QSignalSpy>

#include <memory>

using Sci = QsciScintillaBase;
// Drives searchReplace and collapseSelection on real controls and compares the resulting text,
// selection and count with expected values. A test builds its control with makeEditor, places the
// caret or selection with selectChars, runs the search and reads the outcome through textOf and
// selectionChars. Where the run asks before replacing, ScriptedAnswers plays the user and records
// the questions. Expected offsets count characters while the control counts UTF-8 bytes, so the
// helpers convert between them. The metatype declaration lets SearchOptions be a test table
// column.
Q_DECLARE_METATYPE(SearchOptions)

namespace {

// Returns a control without a parent, owned by the caller, with the caret at the start and nothing
// to undo. The line end mode governs new line ends only, so the texts spell out their own CR LF.
std::unique_ptr<QsciScintilla> makeEditor(const QString &text)
{
    auto editor = std::make_unique<QsciScintilla>();
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolWindows);
    const QByteArray bytes = text.toUtf8();
    editor->SendScintilla(Sci::SCI_SETTEXT, 0UL, bytes.constData());
    // Loading the text would otherwise count as an undoable step, and the tests that undo once and
    // then expect no further undo would fail.
    editor->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    editor->SendScintilla(Sci::SCI_GOTOPOS, 0L);
    return editor;
}

QString textOf(QsciScintilla &editor)
{
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    // The pointer leads into the control's own buffer and holds only until the control is used
    // again, so the bytes are converted to a QString at once.
    const char *bytes = static_cast<const char *>(editor.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(bytes, length);
}

// Byte position of the character offset `chars` of `text`.
long bytePos(const QString &text, int chars) { return text.left(chars).toUtf8().size(); }

// Selects characters [start, end) of the editor's text, caret at `end`.
void selectChars(QsciScintilla &editor, int start, int end)
{
    const QString text = textOf(editor);
    // The first position becomes the anchor and the second the caret, so passing the larger offset
    // first selects backwards. In "zażółć foo" character 7 is byte 11, because four of the letters
    // before it take two bytes.
    editor.SendScintilla(Sci::SCI_SETSEL, bytePos(text, start), bytePos(text, end));
}

// The selection as character offsets: {anchor, caret}.
QPair<int, int> selectionChars(QsciScintilla &editor)
{
    const QString text = textOf(editor);
    // Cuts the UTF-8 bytes at the position and counts the characters decoded from the part before
    // it, the reverse of bytePos.
    auto chars = [&](long bytes) { return int(QString::fromUtf8(text.toUtf8().left(bytes)).size()); };
    return {chars(editor.SendScintilla(Sci::SCI_GETANCHOR)), chars(editor.SendScintilla(Sci::SCI_GETCURRENTPOS))};
}

QString selectedText(QsciScintilla &editor)
{
    int lineFrom, indexFrom, lineTo, indexTo;
    editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    return editor.selectedText();
}

// Replaces without asking, over the whole text whatever the caret position. Together with
// SelectionOnly the scope becomes the whole selection.
constexpr SearchOptions ReplaceEverything = SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::EntireScope;
// The same run with a question at each occurrence, so a confirmation has to be passed along with
// it.
constexpr SearchOptions AskEverything = ReplaceEverything | SearchOption::Prompt;

struct Asked {
    // The selected text is read while the question is open, since the run moves the selection on
    // afterwards.
    QString search, replacement, selected;
    int line, column;
};

// Answers in order; records each question and what was selected when it was asked.
struct ScriptedAnswers {
    // Not owned; it must point to the control being searched, because the confirmation reads its
    // selection.
    QsciScintilla *editor = nullptr;
    // Taken from the front as questions come. A list that is empty afterwards shows that the run
    // asked at least as often as the test planned.
    QList<ReplaceAnswer> answers;
    QList<Asked> asked;
    ReplaceConfirmation confirmation()
    {
        // The callback captures this, so the struct has to stay alive and in place until
        // searchReplace returns.
        return [this](const QString &search, const QString &replacement, int line, int column) {
            // Recorded before the check for a missing answer, so an unplanned question still shows
            // in the number asked.
            asked.append({search, replacement, editor->selectedText(), line, column});
            if (answers.isEmpty()) {
                qWarning("question without a scripted answer");
                // Cancelling ends the run; taking from an empty list is not allowed, and another
                // answer could keep a faulty run going.
                return ReplaceAnswer::Cancel;
            }
            return answers.takeFirst();
        };
    }
};

} // namespace

class TestSearchEngine : public QObject {
    Q_OBJECT
private slots:
    void forwardSearchSelectsAndContinues()
    {
        const QString text = QStringLiteral("zażółć foo\r\nfoo bar\r\nfoo");
        auto editor = makeEditor(text);
        // Entire scope starts at the beginning wherever the caret is.
        selectChars(*editor, 20, 20);
        // The caret stands past the first two occurrences, yet the one in the first line is found.
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::EntireScope), 1);
        // Anchor 7 and caret 10: a forward find leaves the caret behind the match, which is where
        // the next search goes on.
        QCOMPARE(selectionChars(*editor), qMakePair(7, 10));   // caret after it
        // From the caret the same search finds the next one, not the same one.
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, {}), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(12, 15));
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, {}), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(21, 24));
        // No further occurrence: 0, and neither the text nor the selection changes.
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, {}), 0);
        QCOMPARE(selectionChars(*editor), qMakePair(21, 24));
        QCOMPARE(textOf(*editor), text);
    }

    void backwardSearchSelectsAndContinues()
    {
        auto editor = makeEditor(QStringLiteral("foo ą foo ę foo"));
        // The caret is at 0 after makeEditor, so finding the last occurrence shows that a backward
        // search over the entire scope begins at the end of the text.
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::Backwards | SearchOption::EntireScope), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(15, 12));  // caret before it
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::Backwards), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(9, 6));
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::Backwards), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(3, 0));
        // The caret is now at 0 and nothing lies before it; the search does not wrap round to the
        // end.
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::Backwards), 0);
    }

    void directionChangeSkipsTheSelectedOccurrence()
    {
        // After a forward find, a backward search from the caret must not stop at the
        // occurrence that is already selected, nor a forward one after a backward find.
        auto editor = makeEditor(QStringLiteral("foo foo foo"));
        selectChars(*editor, 4, 4);
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, {}), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(4, 7));
        // The caret is at 7, right behind the selected occurrence at 4 to 7. Looking back from the
        // caret alone would find that one again instead of the one at 0.
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::Backwards), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(3, 0));
        // Anchor 7 and caret 4: the selected occurrence now lies ahead of the caret, and the
        // forward search has to pass it and reach 8 to 11.
        selectChars(*editor, 7, 4);  // the middle one, selected backwards
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, {}), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(8, 11));
    }

    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<SearchOptions>("options");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("replaced");   // every occurrence replaced by "#"

        const SearchOptions none;
        const SearchOptions matchCase = SearchOption::MatchCase;
        const SearchOptions whole = SearchOption::WholeWord;
        // Case is folded for Polish letters too, but accents still count: "łodz" differs from
        // "łódź" and stays.
        QTest::newRow("Polish letters ignoring case") << "Łódź łódź ŁÓDŹ łodz" << "łódź" << none << 3 << "# # # łodz";
        QTest::newRow("Polish letters, match case") << "Łódź łódź ŁÓDŹ" << "łódź" << matchCase << 1 << "Łódź # ŁÓDŹ";
        QTest::newRow("Polish capitals, match case") << "Łódź łódź ŁÓDŹ" << "ŁÓDŹ" << matchCase << 1 << "Łódź łódź #";
        QTest::newRow("part of words") << "foo food xfoo foo_" << "foo" << none << 4 << "# #d x# #_";
        // The underscore belongs to the word, so "foo_" is left alone, while brackets end a word
        // and "(foo)" matches.
        QTest::newRow("whole words") << "foo food xfoo foo_ (foo) foo" << "foo" << whole << 3 << "# food xfoo foo_ (#) #";
        QTest::newRow("Polish letters are word letters") << "żółw żółwie pożółw żółw." << "żółw" << whole << 2
                                                         << "# żółwie pożółw #.";
        QTest::newRow("whole words and case") << "Ala ala ALA alan" << "ala" << (whole | matchCase) << 1 << "Ala # ALA alan";
        QTest::newRow("across lines") << "a<br>\r\n<BR>b\r\n<br>" << "<br>" << none << 3 << "a#\r\n#b\r\n#";
        QTest::newRow("nothing there") << "abc\r\ndef" << "xyz" << none << 0 << "abc\r\ndef";
        // An empty search text counts as not found rather than matching at every position.
        QTest::newRow("empty search text") << "abc" << "" << none << 0 << "abc";
        // After a match the search resumes behind it: 0 to 2 and 2 to 4 are replaced and the fifth
        // letter is left over.
        QTest::newRow("overlapping: leftmost first") << "aaaaa" << "aa" << none << 2 << "##a";
        // The second "<b" begins a word while a letter stands before it. Once the first has become
        // "#", punctuation meets punctuation, no word starts there and it stays. The same happens
        // after the space, which makes two replacements out of four candidates.
        QTest::newRow("adjacent occurrences judged after each replacement")
            << "<b<b <B<b" << "<b" << whole << 2 << "#<b #<b";
        QTest::newRow("adjacent occurrences, match case") << "<b<b <b<b" << "<b" << (whole | matchCase) << 2
                                                          << "#<b #<b";
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(SearchOptions, options);
        QFETCH(int, found);
        QFETCH(QString, replaced);

        auto editor = makeEditor(text);
        QCOMPARE(searchReplace(*editor, search, QStringLiteral("#"), options | ReplaceEverything), found);
        QCOMPARE(textOf(*editor), replaced);

        // A plain search agrees: it finds the first of those occurrences, or nothing.
        auto fresh = makeEditor(text);
        // A plain search stops at the first hit, so it returns 1 however many occurrences the
        // replace run counted.
        QCOMPARE(searchReplace(*fresh, search, {}, options | SearchOption::EntireScope), found > 0 ? 1 : 0);
        // The selection holds the letters as the text has them, so unless case matters it is
        // compared with the search text ignoring case.
        if (found > 0)
            QCOMPARE(selectedText(*fresh).compare(search, options.testFlag(SearchOption::MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive), 0);
    }

    void selectionOnly()
    {
        const QString text = QStringLiteral("foo ą foo ę foo ó foo");
        auto editor = makeEditor(text);
        selectChars(*editor, 3, 16);  // " ą foo ę foo " : two occurrences inside
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), QStringLiteral("X"),
                               ReplaceEverything | SearchOption::SelectionOnly), 2);
        QCOMPARE(textOf(*editor), QStringLiteral("foo ą X ę X ó foo"));

        // An occurrence sticking out of the selection is not inside it.
        editor = makeEditor(text);
        // Characters 1 to 8 hold "oo ą fo": the first occurrence begins before the selection and
        // the second ends at 9, after it.
        selectChars(*editor, 1, 8);
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {}, SearchOption::SelectionOnly | SearchOption::EntireScope), 0);

        // Backwards inside the selection finds its last occurrence.
        selectChars(*editor, 0, 14);
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), {},
                               SearchOption::SelectionOnly | SearchOption::EntireScope | SearchOption::Backwards), 1);
        QCOMPARE(selectionChars(*editor), qMakePair(9, 6));

        // Without a selection the option has no effect.
        editor = makeEditor(text);
        // With anchor and caret both at 5 there is nothing to limit the run to, and all four
        // occurrences are replaced.
        selectChars(*editor, 5, 5);
        QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), QStringLiteral("X"),
                               ReplaceEverything | SearchOption::SelectionOnly), 4);
        QCOMPARE(textOf(*editor), QStringLiteral("X ą X ę X ó X"));
    }

    void replaceFromTheCaret()
    {
        // Without entire scope a replace run covers the text after the caret (forwards) or
        // before it (backwards).
        auto editor = makeEditor(QStringLiteral("a x b x c x"));
        // The caret is before "b": the occurrences at 6 and 10 lie after it and the one at 2
        // before it, so the forward run changes two and the backward run one.
        selectChars(*editor, 4, 4);
        QCOMPARE(searchReplace(*editor, QStringLiteral("x"), QStringLiteral("yy"),
                               SearchOption::Replace | SearchOption::ReplaceAll), 2);
        QCOMPARE(textOf(*editor), QStringLiteral("a x b yy c yy"));
        selectChars(*editor, 4, 4);
        QCOMPARE(searchReplace(*editor, QStringLiteral("x"), QStringLiteral("z"),
                               SearchOption::Replace | SearchOption::ReplaceAll | SearchOption::Backwards), 1);
        QCOMPARE(textOf(*editor), QStringLiteral("a z b yy c yy"));
    }

    void scriptedAnswers_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QList<ReplaceAnswer>>("answers");
        // Occurrences the run reached, whether they were replaced, skipped or the one it was
        // cancelled at.
        QTest::addColumn<int>("found");
        // May be lower than the number found, as nothing is asked after a yes to all.
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("expected");
        // Source: "x1 x2\r\nx3 x4"; "x" becomes "Ż".
        QTest::newRow("yes to every one") << false << QList<ReplaceAnswer>{ReplaceAnswer::Replace, ReplaceAnswer::Replace, ReplaceAnswer::Replace, ReplaceAnswer::Replace}
                                          << 4 << 4 << "Ż1 Ż2\r\nŻ3 Ż4";
        // The first is replaced and the second skipped; the third answer covers the third and the
        // fourth occurrence, giving four found with three questions.
        QTest::newRow("yes, no, yes to all") << false << QList<ReplaceAnswer>{ReplaceAnswer::Replace, ReplaceAnswer::Skip, ReplaceAnswer::ReplaceAll}
                                             << 4 << 3 << "Ż1 x2\r\nŻ3 Ż4";
        QTest::newRow("yes to all at once") << false << QList<ReplaceAnswer>{ReplaceAnswer::ReplaceAll} << 4 << 1 << "Ż1 Ż2\r\nŻ3 Ż4";
        // The occurrence asked about when cancelling is counted but not changed, hence three
        // found, and the earlier replacement stays.
        QTest::newRow("no, yes, cancel keeps the replacement") << false << QList<ReplaceAnswer>{ReplaceAnswer::Skip, ReplaceAnswer::Replace, ReplaceAnswer::Cancel}
                                                               << 3 << 3 << "x1 Ż2\r\nx3 x4";
        QTest::newRow("cancel at once") << false << QList<ReplaceAnswer>{ReplaceAnswer::Cancel} << 1 << 1 << "x1 x2\r\nx3 x4";
        QTest::newRow("no to every one") << false << QList<ReplaceAnswer>{ReplaceAnswer::Skip, ReplaceAnswer::Skip, ReplaceAnswer::Skip, ReplaceAnswer::Skip}
                                         << 4 << 4 << "x1 x2\r\nx3 x4";
        // The order of questions is reversed: the fourth is replaced, the third skipped, and yes
        // to all takes the second and the first.
        QTest::newRow("backwards: yes, no, yes to all") << true << QList<ReplaceAnswer>{ReplaceAnswer::Replace, ReplaceAnswer::Skip, ReplaceAnswer::ReplaceAll}
                                                        << 4 << 3 << "Ż1 Ż2\r\nx3 Ż4";
        QTest::newRow("backwards: no, cancel") << true << QList<ReplaceAnswer>{ReplaceAnswer::Skip, ReplaceAnswer::Cancel} << 2 << 2 << "x1 x2\r\nx3 x4";
    }
    void scriptedAnswers()
    {
        QFETCH(bool, backwards);
        QFETCH(QList<ReplaceAnswer>, answers);
        QFETCH(int, found);
        QFETCH(int, questions);
        QFETCH(QString, expected);

        const QString source = QStringLiteral("x1 x2\r\nx3 x4");
        auto editor = makeEditor(source);
        ScriptedAnswers script{editor.get(), answers, {}};
        SearchOptions options = AskEverything;
        if (backwards)
            options |= SearchOption::Backwards;
        // The search text is a capital "X" while the text has small ones, so the checks below can
        // tell the text passed to the question from the text selected in the control.
        QCOMPARE(searchReplace(*editor, QStringLiteral("X"), QStringLiteral("Ż"), options, script.confirmation()), found);
        QCOMPARE(textOf(*editor), expected);
        QCOMPARE(script.asked.size(), questions);
        // No planned answer was left over, so the run did not stop early.
        QVERIFY(script.answers.isEmpty());
        for (const Asked &asked : std::as_const(script.asked)) {
            QCOMPARE(asked.search, QStringLiteral("X"));
            QCOMPARE(asked.replacement, QStringLiteral("Ż"));
            QCOMPARE(asked.selected, QStringLiteral("x"));  // the occurrence is selected when asked
        }
        // Lines and columns of the occurrences asked about, counted from 1.
        const QList<QPair<int, int>> places = backwards ? QList<QPair<int, int>>{{2, 4}, {2, 1}, {1, 4}, {1, 1}}
                                                        : QList<QPair<int, int>>{{1, 1}, {1, 4}, {2, 1}, {2, 4}};
        // Rows that stop early compare just the first places. Replacing "x" by "Ż" keeps the
        // number of characters, so the columns stay the same after earlier replacements in the
        // line.
        for (int i = 0; i < script.asked.size(); ++i)
            QCOMPARE(qMakePair(script.asked[i].line, script.asked[i].column), places[i]);

        // The whole run is one undoable step.
        if (expected != source) {
            // One undo has to bring back the source, with nothing left to undo after it. Rows that
            // change nothing are excluded, as they have no step to undo.
            editor->SendScintilla(Sci::SCI_UNDO);
            QCOMPARE(textOf(*editor), source);
            QVERIFY(!editor->SendScintilla(Sci::SCI_CANUNDO));
        }
    }

    void columnsCountCharacters()
    {
        auto editor = makeEditor(QStringLiteral("abc\r\nzażółć <b> ąę<b>"));
        ScriptedAnswers script{editor.get(), {ReplaceAnswer::Skip, ReplaceAnswer::Skip}, {}};
        QCOMPARE(searchReplace(*editor, QStringLiteral("<b>"), QStringLiteral("<B>"), AskEverything, script.confirmation()), 2);
        QCOMPARE(script.asked.size(), 2);
        // Six letters and a space come before the first "<b>", which makes column 8. Counted in
        // bytes it would be 12, because four of the letters take two bytes.
        QCOMPARE(qMakePair(script.asked[0].line, script.asked[0].column), qMakePair(2, 8));
        QCOMPARE(qMakePair(script.asked[1].line, script.asked[1].column), qMakePair(2, 14));
    }

    void emptyReplacementDeletes()
    {
        auto editor = makeEditor(QStringLiteral("<p>ą</p>\r\n<p>ę</p>"));
        ScriptedAnswers script{editor.get(), {ReplaceAnswer::Replace, ReplaceAnswer::Replace}, {}};
        // The match vanishes instead of being overwritten, and the run must still reach the
        // occurrence in the next line.
        QCOMPARE(searchReplace(*editor, QStringLiteral("<p>"), QString(), AskEverything, script.confirmation()), 2);
        QCOMPARE(textOf(*editor), QStringLiteral("ą</p>\r\nę</p>"));
        QCOMPARE(script.asked.size(), 2);
        // Both deletions were confirmed separately, yet a single undo restores them.
        editor->SendScintilla(Sci::SCI_UNDO);
        QCOMPARE(textOf(*editor), QStringLiteral("<p>ą</p>\r\n<p>ę</p>"));
    }

    void replacementContainingTheSearchText()
    {
        // The run goes on after each replacement: it never finds the text it just put in.
        auto editor = makeEditor(QStringLiteral("a b a"));
        // Each "a" becomes "aa". Resuming at the start of the inserted text instead of behind it
        // would match again and again.
        QCOMPARE(searchReplace(*editor, QStringLiteral("a"), QStringLiteral("aa"), ReplaceEverything), 2);
        QCOMPARE(textOf(*editor), QStringLiteral("aa b aa"));
        editor = makeEditor(QStringLiteral("a b a"));
        // Backwards the run has to go on before the inserted text, not at its end.
        QCOMPARE(searchReplace(*editor, QStringLiteral("a"), QStringLiteral("aa"),
                               ReplaceEverything | SearchOption::Backwards), 2);
        QCOMPARE(textOf(*editor), QStringLiteral("aa b aa"));
    }

    void yesToAllEqualsYesForEachOccurrence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<SearchOptions>("options");
        const SearchOptions whole = SearchOption::WholeWord;
        const SearchOptions back = SearchOption::Backwards;
        // Adjacent occurrences whose word boundaries depend on what replaced the one before:
        // "<b" ends in a letter and starts with punctuation, so in "<b<b" both are whole
        // words, but once the first became "<" the second no longer starts a word.
        QTest::newRow("adjacent, whole words") << "<b<b <b<b" << "<b" << "<" << whole;
        QTest::newRow("adjacent, whole words, match case") << "<b<b <b<b" << "<b" << "<" << (whole | SearchOptions(SearchOption::MatchCase));
        // The mirror image of the rows above: replacing the last "b<" by "<" puts punctuation
        // after the "<" of the one before it, which then no longer ends a word.
        QTest::newRow("adjacent, whole words, backwards") << "b<b< b<b<" << "b<" << "<" << (whole | back);
        QTest::newRow("adjacent, whole words, backwards, match case") << "b<b< b<b<" << "b<" << "<" << (whole | back | SearchOptions(SearchOption::MatchCase));
        // Checks the same rule with a letter of two bytes and a second occurrence that differs in
        // case.
        QTest::newRow("Polish adjacent, whole words") << "<ż<Ż" << "<ż" << "<" << whole;
        // Seven letters hold two separate occurrences and one letter over. The replacement is
        // itself an "a", which must not become part of the next match.
        QTest::newRow("overlapping occurrences") << "aaaaaaa" << "aaa" << "a" << SearchOptions();
        QTest::newRow("overlapping occurrences, backwards") << "aaaaaaa" << "aaa" << "b" << back;
        QTest::newRow("Polish, case folded") << "ŻÓŁW żółw Żółw" << "żółw" << "ż" << SearchOptions();
    }
    void yesToAllEqualsYesForEachOccurrence()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(SearchOptions, options);

        auto oneByOne = makeEditor(text);
        // Far more answers than any row has occurrences, so the script does not run out and cancel
        // the run.
        ScriptedAnswers always{oneByOne.get(), QList<ReplaceAnswer>(50, ReplaceAnswer::Replace), {}};
        const int foundOneByOne = searchReplace(*oneByOne, search, replacement, AskEverything | options, always.confirmation());

        auto atOnce = makeEditor(text);
        // A single answer at the first question hands the rest of the run over to replacing
        // without questions.
        ScriptedAnswers first{atOnce.get(), {ReplaceAnswer::ReplaceAll}, {}};
        const int foundAtOnce = searchReplace(*atOnce, search, replacement, AskEverything | options, first.confirmation());

        auto unasked = makeEditor(text);
        // Without Prompt no confirmation is needed, so none is passed.
        const int foundUnasked = searchReplace(*unasked, search, replacement, ReplaceEverything | options);

        // The three runs are compared with each other and not with a fixed result, so they would
        // also agree if none of them found anything.
        QVERIFY(foundOneByOne > 0);
        QCOMPARE(foundAtOnce, foundOneByOne);
        QCOMPARE(foundUnasked, foundOneByOne);
        QCOMPARE(textOf(*atOnce), textOf(*oneByOne));
        QCOMPARE(textOf(*unasked), textOf(*oneByOne));
        QCOMPARE(first.asked.size(), 1);
    }

    void wordsAtTheEdgesOfTheScope_data()
    {
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("backwards");
        // Gives four rows, asked or not in both directions, because the word rule at the edges has
        // to hold in each combination.
        for (bool prompted : {false, true})
            for (bool backwards : {false, true})
                QTest::addRow("%s%s", prompted ? "yes to each" : "replace all", backwards ? ", backwards" : "")
                    << prompted << backwards;
    }
    void wordsAtTheEdgesOfTheScope()
    {
        // The selection cuts words in two: the parts inside it are not whole words.
        QFETCH(bool, prompted);
        QFETCH(bool, backwards);
        auto editor = makeEditor(QStringLiteral("xfoo foo foox"));
        // Selects "foo foo foo" out of "xfoo foo foox". Judged by the selection alone all three
        // would be whole words; the letters just outside it rule out the first and the last.
        selectChars(*editor, 1, 12);
        SearchOptions options = ReplaceEverything | SearchOption::SelectionOnly | SearchOption::WholeWord;
        if (backwards)
            options |= SearchOption::Backwards;
        // More answers than the one expected match needs, so a wrongly accepted edge would be
        // replaced and show up in the text.
        ScriptedAnswers script{editor.get(), QList<ReplaceAnswer>(5, ReplaceAnswer::Replace), {}};
        if (prompted)
            options |= SearchOption::Prompt;
        QCOMPARE(searchReplace(*editor, QStringLiteral("FOO"), QStringLiteral("bar"), options, script.confirmation()), 1);
        QCOMPARE(textOf(*editor), QStringLiteral("xfoo bar foox"));
    }

    void wordCharactersOfTheControl()
    {
        // With "-" made a word character (as mark-up lexers do), "foo" in "a-foo" is no word.
        for (bool prompted : {false, true}) {
            auto editor = makeEditor(QStringLiteral("a-foo foo foo-b"));
            // The message replaces the whole set of word characters, so letters, digits and the
            // underscore are listed again beside the added "-".
            const QByteArray wordChars("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-");
            editor->SendScintilla(Sci::SCI_SETWORDCHARS, 0UL, wordChars.constData());
            // Used up in the prompted pass, where yes to all has to respect the changed word
            // characters just as the unprompted run does.
            ScriptedAnswers script{editor.get(), {ReplaceAnswer::ReplaceAll}, {}};
            const SearchOptions options = (prompted ? AskEverything : ReplaceEverything) | SearchOption::WholeWord;
            QCOMPARE(searchReplace(*editor, QStringLiteral("foo"), QStringLiteral("X"), options, script.confirmation()), 1);
            QCOMPARE(textOf(*editor), QStringLiteral("a-foo X foo-b"));
        }
    }

    void replaceAllAnnouncesTheChange()
    {
        auto editor = makeEditor(QStringLiteral("a x b x\r\nc x"));
        // Marks the text as unmodified, so the signal counted below stands for the change from
        // unmodified to modified.
        editor->SendScintilla(Sci::SCI_SETSAVEPOINT);
        QSignalSpy changed(editor.get(), &QsciScintilla::textChanged);
        QSignalSpy modified(editor.get(), &QsciScintilla::modificationChanged);
        QCOMPARE(searchReplace(*editor, QStringLiteral("x"), QStringLiteral("yy"), ReplaceEverything), 3);
        // The number of text signals is left open; it matters that listeners hear of the change at
        // all.
        QVERIFY(changed.count() >= 1);
        // Three replacements make a single change of the modified state.
        QCOMPARE(modified.count(), 1);
        QVERIFY(editor->isModified());
        // The caret ends after the last replacement, nothing selected.
        QCOMPARE(selectionChars(*editor), qMakePair(15, 15));
        // One undo leads back to the save point, which clears the modified state as well.
        editor->SendScintilla(Sci::SCI_UNDO);
        QVERIFY(!editor->isModified());
    }

    void undoAfterReplaceAll()
    {
        QString text;
        for (int i = 0; i < 500; ++i)
            text += QStringLiteral("wiersz %1 <td>ąę</td>\r\n").arg(i);
        auto editor = makeEditor(text);
        // The capitals match "<td>" ignoring case. The closing "</td>" does not contain the search
        // text, so each of the 500 lines counts once.
        QCOMPARE(searchReplace(*editor, QStringLiteral("<TD>"), QStringLiteral("<th>"), ReplaceEverything), 500);
        QVERIFY(!textOf(*editor).contains(QStringLiteral("<td>")));
        editor->SendScintilla(Sci::SCI_UNDO);
        QCOMPARE(textOf(*editor), text);
        // The step works as a whole in the other direction too: one redo brings back all 500
        // replacements.
        editor->SendScintilla(Sci::SCI_REDO);
        QCOMPARE(textOf(*editor).count(QStringLiteral("<th>")), 500);
    }

    void collapse_data()
    {
        QTest::addColumn<bool>("ontoStart");
        QTest::addColumn<bool>("selectedBackwards");
        // Where anchor and caret must both end up: the lower or the upper edge of the selection,
        // whichever way it was made.
        QTest::addColumn<int>("caret");
        QTest::newRow("onto start") << true << false << 2;
        QTest::newRow("onto end") << false << false << 6;
        QTest::newRow("onto start, selected backwards") << true << true << 2;
        QTest::newRow("onto end, selected backwards") << false << true << 6;
    }
    void collapse()
    {
        QFETCH(bool, ontoStart);
        QFETCH(bool, selectedBackwards);
        QFETCH(int, caret);
        auto editor = makeEditor(QStringLiteral("ąęśćźżół"));
        // Every letter here takes two bytes, so characters 2 and 6 are bytes 4 and 12, and mixing
        // up the two units would show.
        selectedBackwards ? selectChars(*editor, 6, 2) : selectChars(*editor, 2, 6);
        collapseSelection(*editor, ontoStart);
        QCOMPARE(selectionChars(*editor), qMakePair(caret, caret));
    }
};

VYN_TEST_MAIN(TestSearchEngine)
#include "test_searchengine.moc"
