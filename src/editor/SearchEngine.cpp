#include "editor/SearchEngine.h"

#include "editor/FoldedTextSearch.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <optional>

namespace {

using Sci = QsciScintillaBase;

// Everything done while it lives is one undoable step, also when the run is cut short.
class UndoGroup {
public:
    explicit UndoGroup(QsciScintilla &editor) : editor(editor) { editor.SendScintilla(Sci::SCI_BEGINUNDOACTION); }
    ~UndoGroup() { editor.SendScintilla(Sci::SCI_ENDUNDOACTION); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    QsciScintilla &editor;
};

struct Match {
    long start = -1;
    long end = -1;
    bool found() const { return start >= 0; }
};

// Finds occurrences in the control's text. With letter case the control's own search in
// the target does the work; without, the control would fold ASCII letters only, so the
// text is compared with Unicode case folding here. Whole words are judged by the control
// in both cases.
class TargetSearch {
public:
    TargetSearch(QsciScintilla &editor, const QString &searchText, const QString &replacement,
                 bool matchCase, bool wholeWord)
        : editor(editor), needle(searchText.toUtf8()), substitute(replacement.toUtf8()),
          wholeWord(wholeWord)
    {
        int flags = 0;
        if (matchCase)
            flags |= Sci::SCFIND_MATCHCASE;
        if (wholeWord)
            flags |= Sci::SCFIND_WHOLEWORD;
        editor.SendScintilla(Sci::SCI_SETSEARCHFLAGS, flags);
        if (!matchCase)
            folded.emplace(searchText);
    }

    // The first occurrence lying wholly between `from` and `limit`; a limit before `from`
    // searches backwards, giving the occurrence nearest to `from`.
    Match find(long from, long limit) const
    {
        if (folded)
            return findFolded(from, limit);
        editor.SendScintilla(Sci::SCI_SETTARGETRANGE, from, limit);
        const long start = editor.SendScintilla(Sci::SCI_SEARCHINTARGET,
                                                static_cast<unsigned long>(needle.size()),
                                                needle.constData());
        if (start < 0)
            return {};
        return {start, editor.SendScintilla(Sci::SCI_GETTARGETEND)};
    }

    // Replaces `match`; returns the length of what took its place.
    long replace(const Match &match) const
    {
        editor.SendScintilla(Sci::SCI_SETTARGETRANGE, match.start, match.end);
        return editor.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(substitute.size()),
                                    substitute.constData());
    }

private:
    Match findFolded(long from, long limit) const
    {
        const long low = std::min(from, limit);
        const long high = std::max(from, limit);
        if (high <= low)
            return {};
        // The range is read in place. After a replacement the buffer's gap lies at the
        // position the run goes on from, so this moves no text.
        const auto *bytes = reinterpret_cast<const char *>(
            editor.SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(low), high - low));
        if (!bytes)
            return {};
        FoldedTextSearch::Accept accept;
        if (wholeWord) {
            accept = [this, low](qsizetype start, qsizetype end) {
                return editor.SendScintilla(Sci::SCI_ISRANGEWORD, static_cast<unsigned long>(low + start),
                                            long(low + end)) != 0;
            };
        }
        const FoldedTextSearch::Hit hit = limit >= from ? folded->findForward(bytes, high - low, accept)
                                                        : folded->findBackward(bytes, high - low, accept);
        if (!hit.found())
            return {};
        return {long(low + hit.start), long(low + hit.end)};
    }

    QsciScintilla &editor;
    QByteArray needle;
    QByteArray substitute;
    bool wholeWord;
    std::optional<FoldedTextSearch> folded;
};

void selectMatch(QsciScintilla &editor, const Match &match, bool backwards)
{
    // The caret goes to the side the search moves on from.
    if (backwards)
        editor.SendScintilla(Sci::SCI_SETSEL, match.end, match.start);
    else
        editor.SendScintilla(Sci::SCI_SETSEL, match.start, match.end);
}

void placeCaret(QsciScintilla &editor, long position)
{
    editor.SendScintilla(Sci::SCI_GOTOPOS, position);
}

} // namespace

int searchReplace(QsciScintilla &editor, const QString &searchText, const QString &replacement,
                  SearchOptions options, const ReplaceConfirmation &confirm)
{
    if (searchText.isEmpty())
        return 0;

    const bool backwards = options.testFlag(SearchOption::Backwards);
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    const long selectionStart = editor.SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long selectionEnd = editor.SendScintilla(Sci::SCI_GETSELECTIONEND);
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);

    const bool inSelection = options.testFlag(SearchOption::SelectionOnly) && selectionStart < selectionEnd;
    const long scopeStart = inSelection ? selectionStart : 0;
    const long scopeEnd = inSelection ? selectionEnd : length;

    long from;
    if (options.testFlag(SearchOption::EntireScope))
        from = backwards ? scopeEnd : scopeStart;
    else if (inSelection)
        from = std::clamp(caret, scopeStart, scopeEnd);
    else
        from = backwards ? selectionStart : selectionEnd;

    const TargetSearch search(editor, searchText, replacement, options.testFlag(SearchOption::MatchCase),
                              options.testFlag(SearchOption::WholeWord));

    if (!options.testFlag(SearchOption::Replace)) {
        const Match match = search.find(from, backwards ? scopeStart : scopeEnd);
        if (!match.found())
            return 0;
        selectMatch(editor, match, backwards);
        return 1;
    }

    UndoGroup undoGroup(editor);
    const bool everyOccurrence = options.testFlag(SearchOption::ReplaceAll);
    bool ask = options.testFlag(SearchOption::Prompt) && confirm;
    long position = from;                               // where the next search begins
    long limit = backwards ? scopeStart : scopeEnd;     // where the scope ends
    long lastReplacement = -1;                          // caret after the last replacement
    int count = 0;

    for (;;) {
        const Match match = search.find(position, limit);
        if (!match.found())
            break;
        ++count;

        ReplaceAnswer answer = ReplaceAnswer::Replace;
        if (ask) {
            selectMatch(editor, match, backwards);
            const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, match.start);
            const long lineStart = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
            const long column = editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, lineStart, match.start);
            answer = confirm(searchText, replacement, int(line) + 1, int(column) + 1);
        }

        if (answer == ReplaceAnswer::Cancel)
            break;
        if (answer == ReplaceAnswer::Skip) {
            position = backwards ? match.start : match.end;
        } else {
            // From "replace all" on, the rest of the scope is replaced without a question,
            // going on from here: no new search from the start, no selection, no scrolling
            // and no painting until the run is over.
            if (answer == ReplaceAnswer::ReplaceAll)
                ask = false;
            const long replaced = search.replace(match);
            if (backwards) {
                position = match.start;
                lastReplacement = match.start;
            } else {
                limit += replaced - (match.end - match.start);
                position = match.start + replaced;
                lastReplacement = position;
            }
            if (ask)
                placeCaret(editor, lastReplacement);
        }
        if (!everyOccurrence)
            break;
    }

    if (!ask && lastReplacement >= 0)
        placeCaret(editor, lastReplacement);
    return count;
}

void collapseSelection(QsciScintilla &editor, bool ontoStart)
{
    const long point = editor.SendScintilla(ontoStart ? Sci::SCI_GETSELECTIONSTART : Sci::SCI_GETSELECTIONEND);
    placeCaret(editor, point);
}
